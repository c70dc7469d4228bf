/*
 * Turns the server's game list into markers on the map. bhv_map first clears `current` on the
 * standing markers, then passes each usable record to take_record, which updates the marker held
 * under the tag or has make_marker create one; both ways set `current` again, so a marker the list
 * leaves out stays at 0. The shared map_data table links tags to marker ids and outlives a single
 * list.
 */
#include "screens/progression/social/map_list.h"

#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/state/globals.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "ui/ui_look.h"

namespace {

constexpr std::size_t kLevelField = 0, kTagField = 1, kJoinField = 2, kSkinField = 3, kWingField = 4;
constexpr std::size_t kLeastFields = 4;
constexpr std::size_t kFighterTagLength = 3; // a longer tag is a fighter's

struct ListProblems {
    bool short_record = false, too_many = false;
};

void take_figures(obj_map_item& m, const std::vector<std::string>& f) {
    m.game_level = f[kLevelField];
    m.joinable = base::to_number(f[kJoinField]);
    // Undoes the reset bhv_map made before reading the records, so this marker counts as listed.
    m.current = 1;
    m.skin = scr_getSkinFromLetter(f[kSkinField]);
}

void make_marker(rt::Context& c, obj_map& map, const std::vector<std::string>& f, long long level,
                 ListProblems& problems) {
    // The count covers the markers standing in the world, including those this list has not named,
    // so they use up places too.
    if (c.world.count(obj_map_item::kTypeName) >= kMaxMarkers) {
        problems.too_many = true;
        return;
    }
    const int column = map.take_column(c);
    const double px = map.x + 20 + (ui::view_width(c) - 94) / obj_map::kColumns * column;
    const double py = map.y + marker_height(c, level);
    auto* m = c.world.create<obj_map_item>(px, py);
    if (!m) return;
    const std::string& tag = f[kTagField];
    // A three-character tag is a player's game; "ABCD", with four, makes an automatic marker whose
    // ship letter also gives the fighter type.
    m->is_auto = tag.size() > kFighterTagLength ? 1 : 0;
    if (m->is_auto == 1) m->fighter_type = scr_getFighterTypeFromLetter(f[kSkinField]);
    m->game_tag = tag;
    take_figures(*m, f);
    if (f.size() > kWingField) m->wingmate = scr_getSkinFromLetter(f[kWingField]);
    (*c.g->map_data)[tag] = m->id();
    c.log("xy was: " + base::format_number(m->x) + "," + base::format_number(m->y)); // verbatim
}

void take_record(rt::Context& c, obj_map& map, const std::vector<std::string>& f, ListProblems& problems) {
    const long long level = base::to_whole_number(f[kLevelField]).value_or(0);
    auto& table = *c.g->map_data;
    // A tag repeated within one list finds the marker its first record made, so it updates that
    // one and adds no second.
    const auto held = table.find(f[kTagField]);
    if (held == table.end()) {
        make_marker(c, map, f, level, problems);
        return;
    }
    auto* m = c.world.find_as<obj_map_item>(held->second);
    if (!m) {
        table.erase(held); // the next list holding the tag makes it a new marker
        return;
    }
    // Heights grow downwards, so a marker at 500 bound for 440 gets 60 left to climb. Measuring
    // from where it stands now replaces an unfinished climb and does not add to it.
    m->climb_remaining = m->y - (map.y + marker_height(c, level));
    take_figures(*m, f);
    m->wingmate = f.size() > kWingField ? scr_getSkinFromLetter(f[kWingField]) : -1;
}

} // namespace

double marker_height(rt::Context& c, long long level) {
    // Levels up to 99 share one scale of 100 steps, higher ones a scale of 160 starting at 100.
    // Level 25 gives t = 0.75 and 0.7 of the picture height; level 130 gives t = 130/160 and 0.75
    // of it. Level 100 starts again at the bottom, at 0.9.
    const long long divisor = level > 99 ? 160 : 100, start = level > 99 ? 100 : 0;
    const double t = static_cast<double>(divisor - (level - start) % divisor) / static_cast<double>(divisor);
    const double h = map_picture_height(c);
    return (0.1 * h + t * 0.8 * h) * c.g->map_scale_factor;
}

void bhv_map(rt::Context& c, const rt::ScriptArgs& a) {
    obj_map* map = the_map(c);
    if (!map) return;
    remove_map_notices(c);
    map->map_mode = map_mode_normal;
    if (a[0] == "x") return;
    // take_record dereferences the table without a test, so it has to exist before the first
    // record.
    if (!c.g->map_data) c.g->map_data.emplace();
    c.world.for_each(obj_map_item::kTypeName, [](rt::Instance& i) {
        if (auto* m = dynamic_cast<obj_map_item*>(&i)) m->current = 0;
    });
    ListProblems problems;
    for (const std::string& record : base::string_split("-", a[0], true)) {
        const std::vector<std::string> f = base::string_split(".", record, true);
        // The level, tag, joinable and first ship fields are indexed unchecked further on; this
        // test is what keeps those reads in range. The optional fifth is tested where it is read.
        if (f.size() < kLeastFields) {
            problems.short_record = true;
            continue;
        }
        take_record(c, *map, f, problems);
    }
    if (problems.short_record) c.log("map list: a record with fewer than four fields was skipped");
    if (problems.too_many) c.log("map list: more games than the map can show, the rest were left out");
}
