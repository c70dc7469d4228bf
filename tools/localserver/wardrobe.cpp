/*
 * Plays the server's side of the character screens: it lists what the player owns and changes what
 * the player wears, using the equipment table and the profile. Wardrobe::answer picks the case by
 * message name and field count, and leaves the table search to equip. Changes of look go through
 * stat_command, which updates the profile and builds the reply together. An empty text means the
 * message was dealt with without a reply, and nullopt leaves it to other handlers.
 */
#include "wardrobe.h"

#include <algorithm>

#include "game_session.h"

namespace localserver {

namespace {

constexpr std::size_t kLookCol = 2, kSlotCol = 4, kCardCol = 7;
constexpr int kFaces = 8; // the avatar sheet's pictures

// A repeated id is a second copy: the two 3s mean that item 3 is owned twice.
const std::vector<int> kClothes = {1, 2, 3, 3, 5, 7, 11, 13, 16, 20, 21};
const std::vector<int> kDrones = {1, 2, 2, 4};
const std::vector<int> kFighters = {1, 3, 3};

// A stat of the profile as a whole number, `fallback` when it holds none.
int whole_stat(const Profile& p, std::string_view key, int fallback) {
    // The first entry with the key decides, so a value that is no whole number gives the fallback
    // at once.
    for (const auto& [k, v] : p.stats)
        if (k == key) return whole_number(v).value_or(fallback);
    return fallback;
}

// Stores the value and announces the same text, so profile and client cannot drift apart: "avr"
// with "4" gives "bhv_sps,avr,4,setup#".
std::string stat_command(Profile& p, const std::string& key, const std::string& value) {
    set_stat(p, key, value);
    return "bhv_sps," + key + "," + value + ",setup#";
}

// A name the client may send: letters and digits only (it filters them so), 4 to 20 of them.
bool plain_name(std::string_view name) {
    if (name.size() < 4 || name.size() > 20) return false;
    // The ranges are spelled out so that the result does not depend on the locale, as std::isalnum
    // would.
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    });
}

} // namespace

std::optional<std::string> Wardrobe::equip(Profile& profile, std::string_view card,
                                           std::vector<std::string>& notes) const {
    // Row 0 is skipped, and the first row that holds the card is used.
    for (std::size_t row = 1; row < equipment_.rows(); ++row) {
        if (equipment_.at(row, kCardCol) != card) continue;
        const std::string& slot = equipment_.at(row, kSlotCol);
        // The slot comes from the table's row. Anything but "0" and "1" is stored as the paint,
        // "sh_sk".
        const std::string key = slot == "0" ? "a_hat" : slot == "1" ? "a_msk" : "sh_sk";
        notes.push_back("wardrobe: " + masked(card) + " worn as " + key);
        return stat_command(profile, key, equipment_.at(row, kLookCol));
    }
    notes.push_back("wardrobe: no item with the card " + masked(card) + ": nothing worn");
    return std::string();
}

std::optional<std::string> Wardrobe::answer(Profile& profile, const std::vector<std::string_view>& f,
                                            std::vector<std::string>& notes) {
    const std::string_view name = f.empty() ? std::string_view() : f[0];
    // The last field is the player's class; the fields before it are the message's own.
    const std::size_t own = f.empty() ? 0 : f.size() - 1;
    // The count in own includes the name but not the class, so 2 means a message with one
    // argument, such as "sm_ui,h" followed by the class.
    if (name == "sm_ui" && own == 2 && f[1].size() == 1) {
        const char kind = f[1][0];
        if (kind == 'h') return inventory_command('h', kClothes);
        if (kind == 'f') return inventory_command('f', kFighters);
        // Drones kept in the profile take the place of the built-in list, while clothes and
        // fighters are fixed.
        if (kind == 'd') return inventory_command('d', profile.drones.empty() ? kDrones : profile.drones);
        return std::nullopt;
    }
    if (name == "sm_setDisplayName" && own == 2) {
        // A refused name leaves the profile as it was, and the client gets no reply.
        if (!plain_name(f[1])) {
            notes.push_back("wardrobe: the name " + masked(f[1]) + " is refused");
            return std::string();
        }
        profile.name = std::string(f[1]);
        return "bhv_setDisplayName," + profile.name + "," + std::to_string(profile.prestige) + "#";
    }
    if (name == "sm_equip" && own == 3) return equip(profile, f[1], notes);
    if (name == "sm_changeAvatar") {
        // The bare form wraps round: face 7 gives (7 + 1) % 8 = 0. A profile without the stat
        // counts as face 0, so its next is 1. An index that is no number becomes -1 and is dropped
        // by the range check below.
        const int face = own == 2 ? whole_number(f[1]).value_or(-1)
                                  : (whole_stat(profile, "avr", 0) + 1) % kFaces; // the bare form: the next
        if (face < 0 || face >= kFaces) return std::string();
        return stat_command(profile, "avr", std::to_string(face));
    }
    // The look "-1" stands for nothing worn in that slot.
    if (name == "sm_rmCos" && own == 2 && (f[1] == "0" || f[1] == "1"))
        return stat_command(profile, f[1] == "0" ? "a_hat" : "a_msk", "-1");
    if (name == "sm_sAF" && own == 2) {
        const int mode = whole_number(f[1]).value_or(-1);
        if (mode < 1 || mode > 5) return std::string();
        return stat_command(profile, "a_f", std::to_string(mode));
    }
    if (name == "sm_siv" || name == "sm_unequip") {
        std::string what;
        // The loop leaves out the name at 0 and the class at the end, and masks each field before
        // it reaches the log.
        for (std::size_t k = 1; k < own; ++k)
            what += (k > 1 ? "," : "") + masked(f[k]);
        notes.push_back("wardrobe: " + std::string(name) + "," + what);
        return std::string();
    }
    return std::nullopt;
}

base::Table load_equipment_table(const std::filesystem::path& data_dir) {
    // An unreadable table becomes an empty one, in which equip finds no card.
    return base::load_table_file(data_dir / "tables" / "equipment_data.asv", '@').value_or(base::Table{});
}

std::vector<std::pair<std::string, std::string>> wardrobe_stats() {
    // The values are texts because that is how the profile keeps stats, and whole_stat turns them
    // back into numbers. With "avr" at 3, the first bare "sm_changeAvatar" gives face 4.
    return {{"avr", "3"},       {"a_hat", "2"},  {"a_msk", "-1"},  {"sh_sk", "5"},  {"sh_lvl", "2"},
            {"a_f", "3"},       {"af_b", "1"},   {"ad_x", "1.15"}, {"md_x", "1.4"}, {"dd_x", "1.2"},
            {"fd_x", "1.1"},    {"c_ch", "2.5"}, {"m_ch", "4"},    {"b_tr", "2"},   {"mi_r", "1.5"},
            {"g_x", "1.35"},    {"g_pch", "3"},  {"f_b", "5"},     {"pu_gg", "2"},  {"shld_lv", "3"},
            {"shld_rg", "0.5"}, {"b_si", "60"},  {"b_ss", "6"}};
}

} // namespace localserver
