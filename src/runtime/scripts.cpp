#include "runtime/scripts.h"

namespace rt {

void ScriptTable::add(std::string_view name, Script script) {
    table_[std::string(name)] = script;
    recent_.fill({}); // a name may now have another script
}

Script ScriptTable::find(std::string_view name) const {
    Recent& r = recent_[NameHash{}(name) % kRecent];
    if (r.script && r.name == name) return r.script;
    const auto it = table_.find(name);
    if (it == table_.end()) return nullptr;
    r = {it->first, it->second};
    return it->second;
}

} // namespace rt
