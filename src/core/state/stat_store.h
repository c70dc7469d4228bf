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
#include <vector>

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

    void clear();
    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] bool empty() const { return count_ == 0; }

private:
    void put(std::string_view key, Value v);

    // Open addressing with linear probing over a power-of-two table at most half full: a stat is read by
    // its key many times a step. A key is held with its words (base/text_hash.h); up to
    // base::kWholeBytes long, they and the length are the key, so a lookup compares them in the slot it
    // has loaded, without a call.
    struct Slot {
        base::TextWords words;
        std::string key; // empty with `used` false for a free slot
        Value value;
        bool used = false;
    };
    [[nodiscard]] std::size_t slot_of(std::string_view key, const base::TextWords& words) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
