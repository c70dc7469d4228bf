// Settings: host names, web addresses, the build's display name, the platform and the folders.
//
// Read from a settings file of "key=value" lines ("#" starts a comment line), each key overridable by
// --set KEY=VALUE. Every key has a default, so a missing settings file is not an error; a key that no
// part of the client knows is kept and ignored.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Settings {
public:
    // The defaults of every key the client reads.
    Settings();

    [[nodiscard]] const std::string& get(std::string_view key) const;
    [[nodiscard]] int get_int(std::string_view key, int fallback) const;
    void set(std::string_view key, std::string_view value);
    [[nodiscard]] bool has(std::string_view key) const;

    // Applies "key=value" lines. Returns the lines that were not of that form (1-based numbers).
    std::vector<int> apply_text(std::string_view text);
    // Applies one "KEY=VALUE" override; false when it has no "=" or an empty key.
    bool apply_override(std::string_view assignment);

    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace rt
