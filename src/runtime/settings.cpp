/*
 * Keeps the configuration as text, one string value per key. The constructor fills in the defaults
 * and every later write goes through set(), so the last write of a key wins. apply_text() hands
 * each line to apply_override(), and a value is parsed as a number only when get_int() reads it.
 */
#include "runtime/settings.h"

#include "base/number.h"
#include "base/whole.h"

namespace rt {

namespace {
// The result is a view into the same characters, so it is valid only as long as the text behind s.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is cut at the back only, where a CR LF line keeps it after the split at
    // the line feed.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
} // namespace

Settings::Settings() {
    values_ = {
        {"production_host", "play.tapbrevix.example"},
        {"development_host", "dev.tapbrevix.example"},
        {"local_host", "127.0.0.1"},
        {"socket_port", "8080"},
        {"tunnel_port", "80"},
        {"local_tunnel_port", "8020"},
        {"crash_host", "crashes.tapbrevix.example"},
        {"crash_port", "80"},
        {"license_url", "https://tapbrevix.example/license"},
        {"privacy_url", "https://tapbrevix.example/privacy"},
        {"chat_invite_url", "https://tapbrevix.example/chat"},
        {"ads_game_id_android", "3000001"},
        {"ads_game_id_ios", "3000002"},
        {"display_name", "Tap Brevix"},
        {"platform", "desktop"},
        {"test_purchase_token", "desktop_test_token"},
        {"test_purchase_signature", "desktop_test_signature"},
        {"test_purchase_order", "desktop_test_order"},
        {"data_dir", ""},
        {"working_dir", ""},
        {"ios_test_host", "127.0.0.1"},
        {"test_identity_a", "bluejay_ruck_a"},
        {"test_identity_b", "bluejay_ruck_b"},
        {"test_identity_c", "bluejay_ruck_c"},
        {"test_identity_d", "bluejay_ruck_d"},
        {"test_identity_e", "bluejay_ruck_e"},
        {"test_identity_f", "bluejay_ruck_f"},
        {"test_identity_g", "bluejay_ruck_g"},
    };
}

const std::string& Settings::get(std::string_view key) const {
    // A reference is returned, so a missing key needs a string that outlives the call. It reads
    // like a key with an empty value; has() tells the two apart.
    static const std::string empty; // immutable
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

int Settings::get_int(std::string_view key, int fallback) const {
    const std::string& v = get(key);
    if (!base::is_number(v)) return fallback;
    return base::to_int(base::to_number(v));
}

void Settings::set(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::vector<int> Settings::apply_text(std::string_view text) {
    std::vector<int> bad;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        if (!apply_override(line)) bad.push_back(number);
    }
    return bad;
}

bool Settings::apply_override(std::string_view assignment) {
    // The first "=" splits, so "k=a=b" gives the key "k" and the value "a=b".
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = trim(assignment.substr(0, eq));
    if (key.empty()) return false;
    set(key, trim(assignment.substr(eq + 1)));
    return true;
}

} // namespace rt
