// Reading the fields a caller carries for its target.
//
// A button or a dialog knows nothing of what it does: it runs its target's action handler with itself
// as the caller, and the target reads whatever the creator put on it (`action`, `uiTextValue`,
// `menu_to_open`, `product_id` ...). Widgets that are callers implement CallerFields, answering by name
// from their own members; fields a creator invents for one target ride along in a small side list.
// Handlers read through caller_text / caller_number / caller_target, where a field the caller lacks
// (or a caller that carries no fields at all) reads as "" or 0, so a handler never has to know which
// kind of widget called it.
//
// Each class lists the members it shows once, in a table of TB_CALLER_FIELD entries (the member's own
// identifier makes the field's name, so the two cannot drift apart), and answers text_field and
// number_field from that table before its parent's. A text member is a text field; a numeric one
// (targets and pictures included) a number field.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/instance.h"
#include "runtime/types.h"

namespace ui {

class CallerFields {
public:
    CallerFields() = default;
    CallerFields(const CallerFields&) = delete;
    CallerFields& operator=(const CallerFields&) = delete;
    virtual ~CallerFields() = default;

    // The text field of that name; null when the caller has none. Overrides answer their own members
    // and fall back to the base, which answers the extra fields.
    [[nodiscard]] virtual const std::string* text_field(std::string_view name) const;
    // The numeric field of that name (targets and pictures included); nullopt when there is none.
    [[nodiscard]] virtual std::optional<double> number_field(std::string_view name) const;

    // Fields for a target that the caller's own type does not know. Setting a name again replaces it.
    void set_extra_text(std::string_view name, std::string value);
    void set_extra_number(std::string_view name, double value);

private:
    std::vector<std::pair<std::string, std::string>> extra_text_;
    std::vector<std::pair<std::string, double>> extra_number_;
};

// The caller's fields, or null when it carries none.
[[nodiscard]] const CallerFields* fields_of(const rt::Instance* caller);

// One member of class T that callers show, under its name.
template <class T> struct CallerField {
    std::string_view name;
    const std::string T::*text = nullptr; // a text field
    double (*number)(const T&) = nullptr; // or a number field
};

template <class T, auto Member> constexpr CallerField<T> caller_field(std::string_view name) {
    using M = std::remove_cvref_t<decltype(std::declval<const T&>().*Member)>;
    if constexpr (std::is_same_v<M, std::string>) {
        return {name, Member, nullptr};
    } else {
        static_assert(std::is_arithmetic_v<M>, "a caller field is text or a number");
        return {name, nullptr, [](const T& self) -> double { return self.*Member; }};
    }
}

// The text field of that name in a class's table; null when it lists none.
template <class T, std::size_t N>
[[nodiscard]] const std::string* text_in(const std::array<CallerField<T>, N>& fields, const T& self,
                                         std::string_view name) {
    for (const CallerField<T>& f : fields)
        if (f.text && f.name == name) return &(self.*f.text);
    return nullptr;
}

// The number field of that name in a class's table; nullopt when it lists none.
template <class T, std::size_t N>
[[nodiscard]] std::optional<double> number_in(const std::array<CallerField<T>, N>& fields, const T& self,
                                              std::string_view name) {
    for (const CallerField<T>& f : fields)
        if (f.number && f.name == name) return f.number(self);
    return std::nullopt;
}

} // namespace ui

// An entry of a class's table of caller fields: the member, under its own identifier.
#define TB_CALLER_FIELD(Class, member) ::ui::caller_field<Class, &Class::member>(#member)

// A text field of the caller; "" when there is no caller or it has no such field.
[[nodiscard]] std::string caller_text(const rt::Instance* caller, std::string_view name);
// A numeric field of the caller; `missing` when there is no caller or it has no such field.
[[nodiscard]] double caller_number(const rt::Instance* caller, std::string_view name, double missing = 0);
// A target field of the caller (an instance or a type); 0 (nobody) when absent.
[[nodiscard]] rt::Target caller_target(const rt::Instance* caller, std::string_view name);
