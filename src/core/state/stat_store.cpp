#include "core/state/stat_store.h"

#include <cmath>
#include <limits>

#include "base/number.h"

std::size_t StatStore::slot_of(std::string_view key, const base::TextWords& words) const {
    // The slot holding the key, or the free slot where it would go.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = base::hash_words(words, key.size()) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used) return i;
        if (s.key.size() == key.size() && s.words == words &&
            (key.size() <= base::kWholeBytes || s.key == key))
            return i;
    }
}

void StatStore::grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (Slot& s : old) {
        if (!s.used) continue;
        slots_[slot_of(s.key, s.words)] = std::move(s);
    }
}

void StatStore::put(std::string_view key, Value v) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const base::TextWords words = base::text_words(key);
    Slot& s = slots_[slot_of(key, words)];
    // Most writes replace a key the store already holds: no new key text is made for them.
    if (!s.used) {
        s.words = words;
        s.key.assign(key);
        s.used = true;
        ++count_;
    }
    s.value = std::move(v);
}

void StatStore::clear() {
    for (Slot& s : slots_)
        s = Slot{};
    count_ = 0;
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
    if (count_ == 0) return nullptr;
    const Slot& s = slots_[slot_of(key, base::text_words(key))];
    return s.used ? &s.value : nullptr;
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
