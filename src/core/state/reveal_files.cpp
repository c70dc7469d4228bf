/*
 * Turns a reveal file into one line of text, with zeros sized by the weapon table as the fallback.
 */
#include "core/state/reveal_files.h"

std::string load_reveal_file(const rt::Files& files, std::string_view file_name, const base::Table& weapons) {
    const std::string none(weapons.item_count(), '0');
    if (!files.work_exists(file_name)) {
        files.write_work(file_name, none);
        return none;
    }
    const auto text = files.read_work(file_name);
    if (!text) return none;
    std::string_view line = *text;
    // Without a line end, find gives npos and the whole text stays.
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}
