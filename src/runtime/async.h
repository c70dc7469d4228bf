// Asynchronous results delivered between steps.
//
// Socket data, HTTP replies, store callbacks, ad results and the phone extensions' events all arrive
// while the game is between steps. Backends queue them as events; at the start of the next step the
// runtime hands each one to every live instance that takes async events, oldest instance first.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace rt {

enum class AsyncKind {
    Networking, // socket connect results and received data
    Http,       // HTTP replies
    Social,     // events of the phone extensions (networking, ads, keyboard kit, Android billing details)
    Iap,        // store callbacks
    System,     // other platform notices
};

struct AsyncEvent {
    AsyncKind kind = AsyncKind::Networking;
    // Some platform events come without their map; code must test for it.
    std::optional<std::map<std::string, std::string>> map;

    // A value of the map, or the empty text when the map or the key is missing.
    [[nodiscard]] const std::string& value(const std::string& key) const;
    [[nodiscard]] bool has(const std::string& key) const { return map && map->count(key) != 0; }
};

} // namespace rt
