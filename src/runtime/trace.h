// The debug output.
//
// One free-text line per event. Lines go to a sink owned by the game context: standard error in the
// desktop build, a buffer in tests so they can read what was traced. Nothing is written to a log file.
// Every control byte of a text (zero bytes and line feeds included) is written as "\xNN", so one call
// is always one line and text from outside cannot forge a line of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Trace {
public:
    void line(std::string_view text);
    // A text as one trace line: control bytes (below 0x20, and 0x7F) as "\xNN" with two hex digits.
    [[nodiscard]] static std::string escape(std::string_view text);
    // Keep the last `keep` lines in memory (tests); 0 keeps none.
    void set_capture(std::size_t keep) { keep_ = keep; }
    void set_echo(bool echo) { echo_ = echo; }
    // True when a line would go anywhere: callers skip building a costly line (a whole received batch)
    // that nobody reads.
    [[nodiscard]] bool active() const { return echo_ || keep_ > 0; }
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::size_t keep_ = 0;
    bool echo_ = false;
};

} // namespace rt
