#include "runtime/timer_schedule.h"

#include <algorithm>
#include <iterator>

namespace rt {

namespace {

using Entry = TimerSchedule::Entry;

bool later(const Entry& a, const Entry& b) {
    return a.at > b.at;
}

bool before(const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.at < b.at;
}

// Where the ascending run that starts at `from` ends.
std::size_t run_end(const std::vector<Entry>& v, std::size_t from) {
    std::size_t k = from + 1;
    while (k < v.size() && !before(v[k], v[k - 1]))
        ++k;
    return k;
}

// Sorts a list made of a few ascending runs (each step that armed timers for this one added a run, in
// the order of its instances) by merging neighbouring runs until one is left.
void merge_runs(std::vector<Entry>& v) {
    thread_local std::vector<Entry> merged; // its storage lasts from step to step
    for (bool one_run = v.empty(); !one_run;) {
        merged.clear();
        std::size_t runs = 0;
        for (std::size_t at = 0; at < v.size(); ++runs) {
            const std::size_t mid = run_end(v, at);
            const std::size_t end = mid < v.size() ? run_end(v, mid) : mid;
            const auto base = v.begin();
            std::merge(base + static_cast<std::ptrdiff_t>(at), base + static_cast<std::ptrdiff_t>(mid),
                       base + static_cast<std::ptrdiff_t>(mid), base + static_cast<std::ptrdiff_t>(end),
                       std::back_inserter(merged), before);
            at = end;
        }
        v.swap(merged);
        one_run = runs <= 1;
    }
}

} // namespace

void TimerSchedule::add(long long at, InstanceId id, int timer) {
    const Entry e{at, (static_cast<std::uint64_t>(id) << 4) | static_cast<std::uint64_t>(timer & 15)};
    if (at >= base_ && at < base_ + kNear)
        near_[slot(at)].push_back(e);
    else
        push_far(e);
}

void TimerSchedule::push_far(const Entry& e) {
    far_.push_back(e);
    std::push_heap(far_.begin(), far_.end(), later);
}

void TimerSchedule::make_far_heap() {
    std::make_heap(far_.begin(), far_.end(), later);
}

void TimerSchedule::rebase(long long now) {
    // The step numbers jumped (a new start): every entry goes by its step again.
    for (auto& list : near_) {
        far_.insert(far_.end(), list.begin(), list.end());
        list.clear();
    }
    make_far_heap();
    base_ = now;
}

void TimerSchedule::take_due(long long now, std::vector<Entry>& due) {
    if (now != base_) rebase(now);
    due.clear();
    due.swap(near_[slot(now)]);
    while (!far_.empty() && far_.front().at <= now) {
        std::pop_heap(far_.begin(), far_.end(), later);
        due.push_back(far_.back());
        far_.pop_back();
    }
    base_ = now + 1;
    while (!far_.empty() && far_.front().at < base_ + kNear) {
        std::pop_heap(far_.begin(), far_.end(), later);
        near_[slot(far_.back().at)].push_back(far_.back());
        far_.pop_back();
    }
    merge_runs(due);
}

} // namespace rt
