// The armed timers of a world, keyed by the step each fires in.
//
// A step's timer phase takes only the timers due in it. The next 64 steps have a list each; timers armed
// further ahead wait in a heap and move to their step's list as it comes near. An entry is a record that
// a timer was armed for a step, not a promise: the timer may have been armed again, switched off or its
// instance destroyed since, and whoever takes an entry checks it against the instance.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/types.h"

namespace rt {

class TimerSchedule {
public:
    struct Entry {
        long long at = 0;      // the step the timer was armed to fire in
        std::uint64_t key = 0; // the instance's id times 16, plus the timer's number
        [[nodiscard]] InstanceId id() const { return static_cast<InstanceId>(key >> 4); }
        [[nodiscard]] int timer() const { return static_cast<int>(key & 15); }
    };

    void add(long long at, InstanceId id, int timer);
    // Replaces `due` with every entry due by step `now`, taken off the schedule: oldest instance first
    // (ids grow with creation), then ascending timer. The lists' storage is passed back and forth.
    void take_due(long long now, std::vector<Entry>& due);
    // Entries armed more than the near steps ahead.
    [[nodiscard]] std::size_t far_size() const { return far_.size(); }
    // Drops the far entries for which `gone` is true.
    template <class Gone> void sweep_far(Gone&& gone) {
        std::erase_if(far_, gone);
        make_far_heap();
    }

private:
    static constexpr long long kNear = 64;
    std::array<std::vector<Entry>, kNear> near_;
    std::vector<Entry> far_; // a heap, soonest on top
    long long base_ = 0;     // the near lists hold the steps base_ to base_ + kNear - 1

    [[nodiscard]] static std::size_t slot(long long at) { return static_cast<std::size_t>(at & (kNear - 1)); }
    void push_far(const Entry& e);
    void make_far_heap();
    void rebase(long long now);
};

} // namespace rt
