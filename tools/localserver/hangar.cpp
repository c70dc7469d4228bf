/*
 * Answers the client's hangar messages from eight slots held in memory. A slot's code drives it:
 * "0" is idle, "7" a fighter out in the level, and other codes a harvest. The messages move slots
 * between these codes, and the replies are built from the fields that result. An empty answer
 * means the message was taken and nothing goes back, while nullopt leaves it to the caller.
 */
#include "hangar.h"

#include <algorithm>
#include <charconv>

namespace localserver {

namespace {

constexpr long long kHarvestMs = 3600000;

// The whole text must be a number from 0 to 7: "3" passes, while "3x", "-1", "8" and an empty
// field give nullopt. What passes is a valid index into the slots.
std::optional<int> slot_of(std::string_view text) {
    int slot = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    if (error != std::errc() || end != text.data() + text.size() || slot < 0 || slot > 7) return std::nullopt;
    return slot;
}

long long number_of(std::string_view text) {
    // The amount comes back in the client's compact form (" 1.5K", "25.0K", "250").
    std::string digits;
    // " 1.5K" leaves the digits "1.5" and the scale 1000, which makes 1500; the blank is dropped.
    double scale = 1;
    for (const char ch : text) {
        if ((ch >= '0' && ch <= '9') || ch == '.') digits += ch;
        if (ch == 'K') scale = 1e3;
        if (ch == 'M') scale = 1e6;
    }
    try {
        return static_cast<long long>(std::stod(digits.empty() ? "0" : digits) * scale);
    } catch (...) {
        // stod throws on digits without a number, such as a lone ".", which counts as 0.
        return 0;
    }
}

} // namespace

Hangar::Hangar() {
    const int types[] = {1, 3, 2, 4};
    for (int j = 0; j < 4; ++j)
        slots_[static_cast<std::size_t>(j)].type = types[j];
    slots_[2].code = "6";
    slots_[2].ms = -1;
    slots_[2].amount = 250;
    slots_[1].code = "1";
    slots_[1].ms = 5400000;
    slots_[1].amount = 3;
}

std::string Hangar::slot_records() const {
    std::string out;
    for (const Slot& s : slots_) {
        if (!out.empty()) out += "@";
        out += s.fuel + "?" + s.code + "?" + std::to_string(s.ms) + "?" + std::to_string(s.amount);
    }
    return out;
}

std::optional<std::string> Hangar::answer(std::string_view name, const std::vector<std::string_view>& f,
                                          std::vector<std::string>& notes) {
    if (name == "sm_getFS") return "bhv_fData," + slot_records() + "#";
    if (name == "sm_getfCs") return std::string("bhv_fChps,c12-1500-1-0-2-0-3-3@c4-250-0-1-0-0-0-2@x@x@x#");
    const int j = f.size() >= 3 ? slot_of(f[1]).value_or(-1) : -1;
    const bool slot = j >= 0;
    if (name == "sm_getFR" && slot && f.size() >= 4) {
        Slot& s = slots_[static_cast<std::size_t>(j)];
        // Nothing to collect here, so a repeated request gets no second result and burns no more
        // fuel.
        if (s.code == "0" || s.code == "7") return std::string();
        // Kept before the reset, since the reply names the harvest that ended.
        const std::string code = s.code;
        s.code = "0";
        s.ms = 0;
        // Fuel starts as "3" and is replaced only through to_string, so stoi finds a number.
        s.fuel = std::to_string(std::max(0, std::stoi(s.fuel) - 1));
        notes.push_back("harvest of slot " + std::to_string(j) + " returned");
        return "bhv_fRes," + std::to_string(j) + "," + code + "," + std::to_string(number_of(f[2])) + "#";
    }
    if (name == "sm_startHarvest" && slot && f.size() >= 4) {
        Slot& s = slots_[static_cast<std::size_t>(j)];
        s.code = std::string(f[2]);
        s.ms = kHarvestMs;
        s.amount = s.code == "6" ? 2500 : 3;
        return "bhv_fDataOne," + std::to_string(j) + "," + s.fuel + "," + s.code + "," +
               std::to_string(s.ms) + "," + std::to_string(s.amount) + "#";
    }
    if (name == "sm_rf" && slot) {
        Slot& s = slots_[static_cast<std::size_t>(j)];
        if (s.type == 0) return std::string();
        s.code = "7";
        return "bhv_lf,1,0," + std::to_string(s.type) + ",12#";
    }
    if (name == "sm_fleave") {
        for (Slot& s : slots_)
            if (s.code == "7") s.code = "0";
        return std::string();
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> hangar_stats() {
    std::vector<std::pair<std::string, std::string>> stats{{"f_cmp", "1"}, {"f_lvl", "3"}};
    for (int j = 0; j < 8; ++j) {
        stats.emplace_back("f_flvl" + std::to_string(j), j <= 6 ? "1" : "0");
        // Must match the types the constructor gives slots 0 to 3, which "sm_rf" reports.
        const int types[] = {1, 3, 2, 4};
        stats.emplace_back("f_type" + std::to_string(j), j < 4 ? std::to_string(types[j]) : "0");
    }
    return stats;
}

} // namespace localserver
