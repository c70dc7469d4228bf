/*
 * Turns the argument list into an Options value in one left-to-right pass, and holds the usage
 * text. The pass stops at the first mistake and leaves a message in `error`, so a caller checks
 * that field before using the others. Nothing is printed and no file is opened here; acting on the
 * values is left to the caller.
 */
#include "app/options.h"

#include "base/size_text.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

bool parse_whole(const std::string& s, long long& out) {
    // from_chars stops at the first character that is no digit, so the end pointer must also reach
    // the end of the text: "12x" fails although 12 was read. Empty text, a leading space or plus
    // sign, and a number too big for long long fail too.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

} // namespace

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    // Moves `i` on to the value, so the loop does not read it again as a flag. The next argument
    // is taken whatever it looks like, even if it starts with dashes.
    auto need = [&](std::size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--speed") {
            const std::string* v = need(i, a);
            if (!v) break;
            char* end = nullptr;
            const double s = std::strtod(v->c_str(), &end);
            // Both end checks are needed: the first rejects text with no number, the second a tail
            // such as "2x". 1000 itself is still accepted.
            if (end == v->c_str() || *end != '\0' || !std::isfinite(s) || s <= 0 || s > 1000)
                o.error = "--speed takes a number above 0";
            else
                o.speed = s;
        } else if (a == "--steps") {
            const std::string* v = need(i, a);
            if (!v) break;
            if (!parse_whole(*v, o.steps) || o.steps < 0) o.error = "--steps takes a whole number";
        } else if (a == "--screen") {
            const std::string* v = need(i, a);
            if (!v) break;
            if (!base::parse_size(*v))
                o.error = "--screen takes WIDTHxHEIGHT, such as 1080x1920";
            else
                o.screen = *v;
        } else if (a == "--screenshot") {
            const std::string* v = need(i, a);
            if (!v) break;
            const auto colon = v->find(':');
            Screenshot s;
            // The first colon splits the value, so "90:a:b.png" means step 90 and file "a:b.png",
            // while "90:" fails for its empty file name.
            if (colon == std::string::npos || !parse_whole(v->substr(0, colon), s.step) || s.step < 0 ||
                colon + 1 >= v->size())
                o.error = "--screenshot takes STEP:FILE.png";
            else {
                s.file = v->substr(colon + 1);
                o.screenshots.push_back(s);
            }
        } else if (a == "--set") {
            const std::string* v = need(i, a);
            if (!v) break;
            // An empty value has no '=' and stops at the first test, so front() is not called on
            // an empty string. "KEY=" passes, with nothing after the sign.
            if (v->find('=') == std::string::npos || v->front() == '=')
                o.error = "--set takes KEY=VALUE";
            else
                o.sets.push_back(*v);
        } else if (a == "--config") {
            const std::string* v = need(i, a);
            if (!v) break;
            o.config = *v;
        } else {
            o.error = "unknown flag: " + a;
        }
    }
    return o;
}

std::string usage() {
    return "usage: tapbrevix [flags]\n"
           "  --headless            run without a window or sound\n"
           "  --fast                no frame pacing: run steps as fast as possible\n"
           "  --speed X             run at X times 30 steps a second\n"
           "  --steps N             exit 0 after N steps\n"
           "  --screen WxH          window size (desktop) or display size (phones), read at step 2\n"
           "  --screenshot STEP:F   write the view of step STEP to the PNG file F (repeatable)\n"
           "  --set KEY=VALUE       override a setting (repeatable)\n"
           "  --config FILE         settings file (default: tapbrevix.cfg in the current folder, if "
           "present)\n"
           "  --help                this text\n";
}

} // namespace app
