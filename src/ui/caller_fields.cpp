/*
 * Keeps a caller's extra fields in two separate lists of name and value, and lets handlers read
 * any caller by field name. The readers first find the CallerFields side of the instance and then
 * use its virtual lookups, so a widget's own members are found as well as the extras.
 */
#include "ui/caller_fields.h"

#include <algorithm>

#include "base/whole.h"

namespace ui {

// The pointer leads into the list itself, so it should not be kept across a later set_extra_text,
// which may move the strings.
const std::string* CallerFields::text_field(std::string_view name) const {
    for (const auto& [key, value] : extra_text_)
        if (key == name) return &value;
    return nullptr;
}

std::optional<double> CallerFields::number_field(std::string_view name) const {
    for (const auto& [key, value] : extra_number_)
        if (key == name) return value;
    return std::nullopt;
}

void CallerFields::set_extra_text(std::string_view name, std::string value) {
    auto it =
        std::find_if(extra_text_.begin(), extra_text_.end(), [&](const auto& p) { return p.first == name; });
    if (it != extra_text_.end()) {
        // Replacing in place keeps each name unique in the list, so the lookup's first match is
        // the only one.
        it->second = std::move(value);
        return;
    }
    extra_text_.emplace_back(std::string(name), std::move(value));
}

void CallerFields::set_extra_number(std::string_view name, double value) {
    auto it = std::find_if(extra_number_.begin(), extra_number_.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != extra_number_.end()) {
        it->second = value;
        return;
    }
    extra_number_.emplace_back(std::string(name), value);
}

const CallerFields* fields_of(const rt::Instance* caller) {
    // dynamic_cast gives null for a null caller too, which is why the readers below need no check
    // of their own.
    return dynamic_cast<const CallerFields*>(caller);
}

} // namespace ui

std::string caller_text(const rt::Instance* caller, std::string_view name) {
    const ui::CallerFields* f = ui::fields_of(caller);
    if (!f) return {};
    const std::string* v = f->text_field(name);
    return v ? *v : std::string();
}

double caller_number(const rt::Instance* caller, std::string_view name, double missing) {
    const ui::CallerFields* f = ui::fields_of(caller);
    if (!f) return missing;
    return f->number_field(name).value_or(missing);
}

rt::Target caller_target(const rt::Instance* caller, std::string_view name) {
    return base::to_whole(caller_number(caller, name, 0));
}
