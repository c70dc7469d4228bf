#include "runtime/scripts.h"

#include <cstring>

namespace rt {

namespace {

std::uint64_t load(const char* p, std::size_t bytes) noexcept {
    std::uint64_t v = 0;
    std::memcpy(&v, p, bytes);
    return v;
}

} // namespace

// Two words hold all the bytes of a name up to 16 bytes long (the loads overlap), and a third from the
// middle those of one up to kWordBytes.
ScriptTable::Words ScriptTable::words_of(std::string_view name) noexcept {
    const char* const p = name.data();
    const std::size_t n = name.size();
    Words w;
    if (n >= 8) {
        w.a = load(p, 8);
        w.b = load(p + n - 8, 8);
        // Within the name whenever it has eight bytes; kept only when the two ends leave a gap.
        const std::uint64_t middle = load(p + n / 2 - 4, 8);
        w.m = n > 16 ? middle : 0;
    } else if (n >= 4) {
        w.a = load(p, 4);
        w.b = load(p + n - 4, 4);
    } else if (n > 0) {
        w.a = static_cast<unsigned char>(p[0]) |
              static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
              static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    return w;
}

std::uint64_t ScriptTable::hash_words(const Words& w, std::size_t size) noexcept {
    // Three independent multiplications, so they overlap; the shifts bring the high bits down to the
    // slot index.
    const std::uint64_t h =
        (w.a ^ size) * 0x9E3779B97F4A7C15ull + w.b * 0xFF51AFD7ED558CCDull + w.m * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29) ^ (h >> 47);
}

void ScriptTable::add(std::string_view name, Script script) {
    const auto [it, inserted] = table_.insert_or_assign(std::string(name), script);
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
    const auto w = words_of(name);
    for (std::size_t i = hash_words(w, name.size()) & mask_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.name.data() == nullptr || s.name == name) {
            s = {w, name, script};
            return;
        }
    }
}

Script ScriptTable::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const auto w = words_of(name);
    const std::size_t n = name.size();
    for (std::size_t i = hash_words(w, n) & mask_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.name.data() == nullptr) return nullptr;
        if (s.name.size() == n && s.words.a == w.a && s.words.b == w.b && s.words.m == w.m &&
            (n <= kWordBytes || s.name == name))
            return s.script;
    }
}

} // namespace rt
