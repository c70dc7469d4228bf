// The local game server's transcript mode: a script of what to send and what the client must answer.
//
// One instruction a line ("//" at the start of a line makes a comment, blank lines are skipped):
//   send <text>                         send the text to the client ("#" added when it lacks one)
//   expect <pattern> within <steps>     wait for a client message that matches the pattern
//   on <pattern> send <text>            from here on, answer every matching client message with the text
// The lines run in order. A pattern is matched against a whole client message without its closing "#"
// (so "sm_ui,d,beta"); "*" stands for any run of characters, "?" for one, everything else for itself.
// Expectations are met in order: an "expect" looks at the messages that came after the one the previous
// "expect" matched, also those that came before the line was reached.
//
// Steps are the client's keep-alives: the client sends "ka" every 30 of its steps while it is connected,
// so "within 3" allows the client about 90 steps, however fast or slow it runs. An expectation fails when
// that many keep-alives have come after the line was reached with no match, or when the client hangs up
// first. The first failure ends the run; the program's exit status says whether every line held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

struct TranscriptLine {
    enum class Kind { Send, Expect, On };
    Kind kind = Kind::Send;
    std::string pattern;
    std::string text; // what to send (Send, On)
    int steps = 0;    // keep-alives allowed (Expect)
    int number = 0;   // the line in the file, from 1
};

[[nodiscard]] std::optional<std::vector<TranscriptLine>> parse_transcript(std::string_view text,
                                                                          std::string& error);
[[nodiscard]] bool glob_match(std::string_view pattern, std::string_view text);

class TranscriptRun {
public:
    explicit TranscriptRun(std::vector<TranscriptLine> lines);

    // Runs the lines that need no client message: sends and rules, up to the next expectation that the
    // messages so far do not meet. Returns the texts to send, in order.
    [[nodiscard]] std::vector<std::string> advance();
    // One client message (its text without "#"): the rules' answers, then the lines it lets run.
    [[nodiscard]] std::vector<std::string> on_message(std::string_view message);
    // The client hung up: an expectation still waiting fails.
    void on_hang_up();

    [[nodiscard]] bool finished() const { return next_ >= lines_.size() || failed_; }
    [[nodiscard]] bool failed() const { return failed_; }
    // What happened so far, one line each ("met line 4: ..." or "FAILED line 4: ..."); taken by the caller.
    [[nodiscard]] std::vector<std::string> take_report();

private:
    [[nodiscard]] bool try_expect();

    std::vector<TranscriptLine> lines_;
    std::size_t next_ = 0;
    std::vector<std::size_t> rules_;  // indexes of the "on" lines reached
    std::vector<std::string> unread_; // messages after the last one an expectation matched
    int keep_alives_ = 0;             // since the waiting expectation was reached
    bool failed_ = false;
    std::vector<std::string> report_;
};

} // namespace localserver
