#include "runtime/async.h"

namespace rt {

const std::string& AsyncEvent::value(const std::string& key) const {
    static const std::string empty; // immutable: shared safely by every context
    if (!map) return empty;
    auto it = map->find(key);
    return it == map->end() ? empty : it->second;
}

} // namespace rt
