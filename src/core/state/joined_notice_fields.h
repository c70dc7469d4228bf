// The fields of the "joined" notice, and the name it is made by, for the ships' commands.
//
// The notice (`obj_player_joined_alert`, in `battle/level/hud/`) tells who just came into the game: a
// partner, or the AI fighter that the ships' fighter command brings. The ships may not include a level
// type, so the notice inherits these fields next to its runtime base and takes its type name from here.
#pragma once

#include <string>

inline constexpr const char* kJoinedNoticeType = "obj_player_joined_alert";

class JoinedNoticeFields {
public:
    virtual ~JoinedNoticeFields() = default;
    std::string player_name;
    int joined = 1; // 1: "<name> joined!"; 0: "Playing with: " and the name on the next line
};
