/*
 * Parses a transcript into instructions and plays them against the messages of a connected client.
 * parse_transcript makes the list that a TranscriptRun walks with next_. advance runs sends and
 * rules until an expectation has to wait, and on_message stores each new message, counts
 * keep-alives and calls advance again. Unmet expectations search the stored messages through
 * try_expect, which also decides when the wait is over. Texts to send are returned to the caller,
 * while log lines gather until take_report.
 */
#include "transcript.h"

#include <charconv>
#include <sstream>

#include "game_session.h"

namespace localserver {

namespace {

std::string_view trimmed(std::string_view s) {
    // A carriage return counts as blank, so a script with Windows line ends parses the same. The
    // result points into the caller's text and must not outlive it.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string closed(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '#') out += '#';
    return out;
}

bool is_keep_alive(std::string_view message) {
    // The comma is part of the test so that a longer name that merely begins with "ka" is not
    // counted.
    return message == "ka" || message.substr(0, 3) == "ka,";
}

std::string describe(const TranscriptLine& l) {
    switch (l.kind) {
    case TranscriptLine::Kind::Send:
        return "send " + l.text;
    case TranscriptLine::Kind::Expect:
        return "expect " + l.pattern + " within " + std::to_string(l.steps);
    case TranscriptLine::Kind::On:
        return "on " + l.pattern + " send " + l.text;
    }
    return {};
}

// One instruction, or nullopt when the line is none.
std::optional<TranscriptLine> parse_line(std::string_view line) {
    // A new line has the kind Send, which is why the "send" branch sets just the text.
    TranscriptLine l;
    if (line.substr(0, 5) == "send ") {
        l.text = std::string(trimmed(line.substr(5)));
        if (l.text.empty()) return std::nullopt;
        return l;
    }
    if (line.substr(0, 7) == "expect ") {
        const std::string_view rest = line.substr(7);
        // The last " within " splits the line, so a pattern may hold that word itself: "expect a
        // within b within 3" gives the pattern "a within b" and 3 steps.
        const std::size_t at = rest.rfind(" within ");
        if (at == std::string_view::npos) return std::nullopt;
        const std::string_view count = trimmed(rest.substr(at + 8));
        const auto r = std::from_chars(count.data(), count.data() + count.size(), l.steps);
        l.kind = TranscriptLine::Kind::Expect;
        l.pattern = std::string(trimmed(rest.substr(0, at)));
        // The number must use up the whole text, so "3x" is refused, and so is 0.
        if (r.ec != std::errc{} || r.ptr != count.data() + count.size() || l.steps < 1 || l.pattern.empty())
            return std::nullopt;
        return l;
    }
    if (line.substr(0, 3) == "on ") {
        const std::string_view rest = line.substr(3);
        // Here the first " send " splits the line, so the text to send may contain that word but
        // the pattern may not.
        const std::size_t at = rest.find(" send ");
        if (at == std::string_view::npos) return std::nullopt;
        l.kind = TranscriptLine::Kind::On;
        l.pattern = std::string(trimmed(rest.substr(0, at)));
        l.text = std::string(trimmed(rest.substr(at + 6)));
        if (l.pattern.empty() || l.text.empty()) return std::nullopt;
        return l;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<TranscriptLine>> parse_transcript(std::string_view text, std::string& error) {
    std::vector<TranscriptLine> out;
    std::istringstream in{std::string(text)};
    std::string raw;
    // Blank and comment lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.substr(0, 2) == "//") continue;
        std::optional<TranscriptLine> l = parse_line(line);
        if (!l) {
            error = "line " + std::to_string(number) + ": not an instruction: \"" + std::string(line) + "\"";
            // One bad line rejects the whole script, and the lines already parsed are dropped.
            return std::nullopt;
        }
        l->number = number;
        out.push_back(std::move(*l));
    }
    return out;
}

bool glob_match(std::string_view pattern, std::string_view text) {
    // Iterative, with one back-track point: the last "*" seen.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes in one more character and the rest of the pattern
            // starts over. With "a*c" against "abcc" the star grows from nothing to "b" and then
            // to "bc", and the final "c" matches.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end can stand for nothing, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

TranscriptRun::TranscriptRun(std::vector<TranscriptLine> lines) : lines_(std::move(lines)) {}

std::vector<std::string> TranscriptRun::advance() {
    std::vector<std::string> out;
    while (!finished()) {
        const TranscriptLine& l = lines_[next_];
        if (l.kind == TranscriptLine::Kind::Expect) {
            // False means that the expectation still waits or has just failed. Either way next_
            // stays on its line and nothing after it runs.
            if (!try_expect()) break;
            continue;
        }
        if (l.kind == TranscriptLine::Kind::Send) out.push_back(closed(l.text));
        // The rule is kept as an index into lines_, which does not change during the run.
        if (l.kind == TranscriptLine::Kind::On) rules_.push_back(next_);
        report_.push_back("ran line " + std::to_string(l.number) + ": " + describe(l));
        ++next_;
        // Keep-alives from before an expectation is reached must not use up its allowance.
        keep_alives_ = 0;
    }
    return out;
}

bool TranscriptRun::try_expect() {
    const TranscriptLine& l = lines_[next_];
    for (std::size_t k = 0; k < unread_.size(); ++k) {
        if (!glob_match(l.pattern, unread_[k])) continue;
        report_.push_back("met line " + std::to_string(l.number) + ": " + describe(l) + " (" +
                          masked(unread_[k]) + ")");
        // The match and everything older are dropped, so later expectations see newer messages
        // only: with a, b, c unread, a match on b leaves c.
        unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(k + 1));
        ++next_;
        keep_alives_ = 0;
        return true;
    }
    // The limit is tested after the search, so a match that is already stored wins over a used-up
    // allowance. With "within 3", the third keep-alive without a match fails the line.
    if (keep_alives_ >= l.steps) {
        failed_ = true;
        report_.push_back("FAILED line " + std::to_string(l.number) + ": " + describe(l) + " (" +
                          std::to_string(keep_alives_) + " keep-alives, no match)");
    }
    return false;
}

std::vector<std::string> TranscriptRun::on_message(std::string_view message) {
    if (failed_) return {};
    std::vector<std::string> out;
    // Every matching rule answers, in script order. This comes before advance, so a rule that this
    // message lets the run reach does not answer the same message. Rules go on answering after the
    // last line has run, but not after a failure.
    for (const std::size_t r : rules_)
        if (glob_match(lines_[r].pattern, message)) out.push_back(closed(lines_[r].text));
    // Once the script is through, nothing reads the messages any more, so storing stops.
    if (!finished()) unread_.emplace_back(message);
    // Counting comes before advance, so that try_expect sees this keep-alive in its limit.
    if (!finished() && lines_[next_].kind == TranscriptLine::Kind::Expect && is_keep_alive(message))
        ++keep_alives_;
    for (std::string& s : advance())
        out.push_back(std::move(s));
    return out;
}

void TranscriptRun::on_hang_up() {
    if (finished()) return;
    const TranscriptLine& l = lines_[next_];
    failed_ = true;
    report_.push_back("FAILED line " + std::to_string(l.number) + ": " + describe(l) +
                      " (the client hung up)");
}

std::vector<std::string> TranscriptRun::take_report() {
    std::vector<std::string> out;
    // The swap empties report_, so each line is handed out once.
    out.swap(report_);
    return out;
}

} // namespace localserver
