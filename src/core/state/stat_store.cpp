#include "core/state/stat_store.h"

#include <cmath>
#include <limits>

#include "base/number.h"

void StatStore::put(std::string_view key, Value v) {
    // Most writes replace a key the store already holds: no new key text is made for them.
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(v);
    else
        values_.emplace(std::string(key), std::move(v));
}

void StatStore::set_text(std::string_view key, std::string_view text) {
    put(key, Value{std::string(text), base::to_number(text), true});
}

void StatStore::set_number(std::string_view key, double number) {
    // Readers get the same kind of number a server text gives them: never a NaN or an infinity, even
    // when a client-side sum or product ran out of range.
    if (std::isnan(number))
        number = 0;
    else if (std::isinf(number))
        number = std::copysign(std::numeric_limits<double>::max(), number);
    put(key, Value{{}, number, false});
}

bool StatStore::add_text_if_absent(std::string_view key, std::string_view text) {
    if (has(key)) return false;
    set_text(key, text);
    return true;
}

const StatStore::Value* StatStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

double StatStore::number(std::string_view key) const {
    const Value* v = find(key);
    return v ? v->number : 0;
}

std::string StatStore::text(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return {};
    return v->is_text ? v->text : base::format_number(v->number);
}
