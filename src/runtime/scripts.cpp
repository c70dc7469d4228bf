/*
 * Keeps scripts in an owning map and in a probed slot array whose names view the map's keys, so an
 * add writes the map first.
 */
#include "runtime/scripts.h"

namespace rt {

void ScriptTable::add(std::string_view name, Script script) {
    const auto [it, inserted] = table_.insert_or_assign(std::string(name), script);
    // The 257th name doubles 512 slots to 1024; grow places the new entry too.
    if (inserted && (table_.size() * 2 > slots_.size())) {
        grow();
        return;
    }
    place(it->first, script);
}

void ScriptTable::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 512 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (const auto& [name, script] : table_)
        place(name, script);
}

void ScriptTable::place(std::string_view name, Script script) {
    const base::TextWords w = base::text_words(name);
    // Ends because at least half the slots are free.
    for (std::size_t i = base::hash_words(w, name.size()) & mask_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.name.data() == nullptr || s.name == name) {
            s = {w, name, script};
            return;
        }
    }
}

} // namespace rt
