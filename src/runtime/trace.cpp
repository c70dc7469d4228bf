#include "runtime/trace.h"

#include <cstdio>

namespace rt {

void Trace::line(std::string_view text) {
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (keep_ == 0) return;
    if (lines_.size() >= keep_) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(keep_ / 2));
    lines_.emplace_back(text);
}

bool Trace::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace rt
