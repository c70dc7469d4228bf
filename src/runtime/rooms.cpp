/*
 * Stores room definitions in declaration order with an index by name. Each definition has its own
 * heap allocation, so references handed out stay valid while the list grows.
 */
#include "runtime/rooms.h"

namespace rt {

RoomDef& RoomRegistry::declare(std::string_view name) {
    if (RoomDef* r = find(name)) return *r;
    auto def = std::make_unique<RoomDef>();
    def->name = std::string(name);
    // Taken before the move, which leaves def null; the index needs the address.
    RoomDef* raw = def.get();
    rooms_.push_back(std::move(def));
    by_name_.emplace(raw->name, raw);
    return *raw;
}

RoomDef* RoomRegistry::find(std::string_view name) {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

const RoomDef* RoomRegistry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

std::vector<RoomDef*> RoomRegistry::all() {
    std::vector<RoomDef*> out;
    out.reserve(rooms_.size());
    for (auto& r : rooms_)
        out.push_back(r.get());
    return out;
}

} // namespace rt
