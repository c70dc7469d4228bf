// The messages queued for the game server until the next flush.
//
// Every part of the game queues its messages here, many a step; the queue keeps them end to end in one
// text, so queueing and flushing cost no allocation once the text has grown to a step's worth.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class MessageQueue {
public:
    void push_back(std::string_view message) {
        text_.append(message);
        ends_.push_back(text_.size());
    }
    void emplace_back(std::string_view message) { push_back(message); }
    [[nodiscard]] bool empty() const { return head_ == ends_.size(); }
    [[nodiscard]] std::size_t size() const { return ends_.size() - head_; }
    // The oldest and the newest message ("" when the queue is empty). A view lasts until the next change.
    [[nodiscard]] std::string_view front() const { return empty() ? std::string_view{} : at(head_); }
    [[nodiscard]] std::string_view back() const {
        return empty() ? std::string_view{} : at(ends_.size() - 1);
    }
    void pop_front() {
        if (empty()) return;
        if (++head_ == ends_.size()) clear();
    }
    // Keeps the storage for the next messages.
    void clear() {
        text_.clear();
        ends_.clear();
        head_ = 0;
    }

private:
    std::string text_;
    std::vector<std::size_t> ends_; // where each message ends in text_
    std::size_t head_ = 0;          // the oldest message not yet taken

    [[nodiscard]] std::string_view at(std::size_t k) const {
        const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(text_).substr(begin, ends_[k] - begin);
    }
};
