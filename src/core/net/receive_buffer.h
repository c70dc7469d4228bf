// The text received from the game server that has not run yet.
//
// Deliveries arrive in socket-sized pieces and a batch runs once the text ends a command with "#". The
// pieces are kept end to end in one growing text, so the batch needs no joining, and handing it over
// trades storage with the batch that ran before: once both have grown to a batch's worth, receiving
// allocates nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ReceiveBuffer {
public:
    // Adds a delivery's text after what is already waiting (named as a queue's, since a piece is added).
    void push_back(std::string_view piece) { text_.append(piece); }
    [[nodiscard]] bool empty() const { return text_.empty(); }
    [[nodiscard]] std::size_t size() const { return text_.size(); }
    // True when the waiting text ends a command, so it can run as one batch.
    [[nodiscard]] bool ends_command() const { return !text_.empty() && text_.back() == '#'; }
    // The waiting text; the view lasts until the next change.
    [[nodiscard]] std::string_view text() const { return text_; }
    // Moves the waiting text into `batch` and keeps batch's storage (emptied) for the next pieces.
    void take(std::string& batch) {
        batch.swap(text_);
        text_.clear();
    }
    // Keeps the storage.
    void clear() { text_.clear(); }

private:
    std::string text_;
};
