// A store of player stats or balance values: short keys ("s_lvl", "c_pr", "b_e") to values.
//
// The server sends every value as text, and the client keeps that text exactly as it came, so a name, a
// flag or a digit string ("pr_inv" is read digit by digit) reads back unchanged. The client itself writes
// numbers when it changes its own stats before the server confirms them. Readers ask for either form:
// the number of a text is base::to_number of it (worked out once, when it is stored), and the text of a
// number is the message number text ("15", "2.50"). A key the store does not hold reads as 0 and as the
// empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text_hash.h"

class StatStore {
public:
    // One stored value: the server's text, or a number the client wrote.
    struct Value {
        std::string text;  // the received text; empty for a client-written number
        double number = 0; // the number it reads as
        bool is_text = false;
    };

    void set_text(std::string_view key, std::string_view text);
    void set_number(std::string_view key, double number);
    // Stores the text only when the key has no value yet; true when it did.
    bool add_text_if_absent(std::string_view key, std::string_view text);

    [[nodiscard]] bool has(std::string_view key) const { return find(key) != nullptr; }
    [[nodiscard]] const Value* find(std::string_view key) const;
    // The value as a number; 0 for a missing key.
    [[nodiscard]] double number(std::string_view key) const;
    // The value as text; the empty text for a missing key.
    [[nodiscard]] std::string text(std::string_view key) const;

    void clear() { values_.clear(); }
    [[nodiscard]] std::size_t size() const { return values_.size(); }
    [[nodiscard]] bool empty() const { return values_.empty(); }

private:
    void put(std::string_view key, Value v);

    struct Hash {
        using is_transparent = void;
        // Keys are a few bytes long: read as words, not byte by byte.
        [[nodiscard]] std::size_t operator()(std::string_view s) const { return base::text_hash(s); }
    };
    struct Equal {
        using is_transparent = void;
        // Up to base::kWholeBytes long a key's words are its bytes, so no comparison call is made.
        [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const {
            if (a.size() != b.size()) return false;
            return a.size() <= base::kWholeBytes ? base::text_words(a) == base::text_words(b) : a == b;
        }
    };
    std::unordered_map<std::string, Value, Hash, Equal> values_;
};
