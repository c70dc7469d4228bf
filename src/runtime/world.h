// The world: every live instance, in creation order, with families kept per type.
//
// Creation runs the new instance's set-up before the creator continues. Destruction runs the destroy
// handler at once, makes the instance absent from lookups, family tests and counts straight away, and
// removes it at the end of the step. Each type keeps the list of its members and descendants in creation
// order, so "every instance of this family, oldest first", "any" and "count" need no scan of the world.
//
// Every armed timer is also on the world's schedule, keyed by the step it fires in, so a step's timer
// phase looks only at the timers due in it. The schedule may hold entries that no longer hold (a timer
// re-armed or switched off, an instance gone): each is checked against its instance when it comes due,
// and the schedule is swept of them when they outnumber the timers that can be armed.
//
// Lookups take a type id or a type name; the typed helpers (`create<T>`, `first_as<T>`, `find_as<T>`,
// `destroy_all<T>`) name the type through `T::kTypeName`. A name that is no type finds nothing; in test
// and debug builds it is also traced, once per name, so that a misspelt name shows in a failing test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/instance.h"
#include "runtime/timer_schedule.h"
#include "runtime/types.h"

namespace rt {

class Context;

namespace detail {
// Each class named by the typed helpers gets a small number of its own, once per process, under which
// every world keeps the type id of its name.
std::size_t next_typed_slot();
template <class T> std::size_t typed_slot() {
    static const std::size_t slot = next_typed_slot();
    return slot;
}
} // namespace detail

class World {
public:
    World(Context& context, TypeRegistry& types);

    // Makes an instance of a type at (x, y) and runs its set-up. Returns null for an unknown type.
    Instance* create(TypeId type, double x, double y);
    Instance* create(std::string_view type_name, double x, double y);
    // Typed creation: null unless the type's instances have class T (its own class or a built
    // ancestor's).
    template <class T> T* create_as(std::string_view type_name, double x, double y) {
        return dynamic_cast<T*>(create(type_name, x, y));
    }
    template <class T> T* create(double x, double y) { return dynamic_cast<T*>(create(type_of<T>(), x, y)); }

    // Runs the destroy handler (once) and marks the instance dead.
    void destroy(Instance* instance);
    void destroy(Target target); // an instance, or every instance of a family
    void destroy_all(std::string_view family);
    template <class T> void destroy_all() {
        if (const TypeId t = type_of<T>(); t != kNoType) destroy(static_cast<Target>(t));
    }
    // Marks dead without the destroy handler (room changes).
    void remove_silently(Instance* instance);

    [[nodiscard]] Instance* find(InstanceId id) const;
    template <class T> [[nodiscard]] T* find_as(InstanceId id) const { return dynamic_cast<T*>(find(id)); }
    // True when the target is an existing instance or a type with at least one live instance; 0 and -1
    // are never present.
    [[nodiscard]] bool exists(Target target) const;
    [[nodiscard]] int count(TypeId family) const {
        // The member lists cover registered types only, so a type past them (or kNoType) has none.
        const auto f = static_cast<std::size_t>(family);
        return f < family_live_.size() ? family_live_[f] : 0;
    }
    [[nodiscard]] Instance* first(TypeId family) const { // oldest live member
        if (count(family) == 0) return nullptr;
        for (Instance* i : family_[static_cast<std::size_t>(family)])
            if (i->alive()) return i;
        return nullptr;
    }
    [[nodiscard]] Instance* first(std::string_view family) const;
    // The oldest live member of T's family, as a T. The answer is kept until an instance is made or
    // destroyed, so asking again (the senders ask for the network controller with every message) costs
    // a comparison.
    template <class T> [[nodiscard]] T* first_as() const {
        const std::size_t slot = detail::typed_slot<T>();
        if (slot < first_known_.size() && first_known_[slot].generation == generation_)
            return static_cast<T*>(first_known_[slot].instance);
        T* const found = dynamic_cast<T*>(first(type_of<T>()));
        remember_first(slot, found);
        return found;
    }
    [[nodiscard]] bool any(std::string_view family) const;
    [[nodiscard]] int count(std::string_view family) const;

    // Visits the target: one instance, or the family alive at the call, oldest first, skipping any that
    // die meanwhile. Instances made during the visit are not visited.
    template <class F> void for_each(Target target, F&& f) {
        if (target >= kFirstInstanceId) {
            if (Instance* i = find(target)) f(*i);
            return;
        }
        // A type nobody has made an instance of yet may have no member list at all.
        if (target <= 0 || static_cast<std::size_t>(target) >= family_.size()) return;
        auto& members = family_[static_cast<std::size_t>(target)];
        const std::size_t n = members.size();
        for (std::size_t k = 0; k < n; ++k) {
            Instance* i = members[k];
            if (i->alive()) f(*i);
        }
    }
    template <class F> void for_each(std::string_view family, F&& f) {
        const TypeId t = lookup(family);
        if (t != kNoType) for_each(static_cast<Target>(t), std::forward<F>(f));
    }

    // Calls an operation on a target; a target without instances does nothing.
    void call(Target target, int op, Instance* caller = nullptr);
    void call(std::string_view family, int op, Instance* caller = nullptr);

    // Instances in creation order (dead ones included until the end of the step).
    [[nodiscard]] const std::vector<std::unique_ptr<Instance>>& instances() const { return all_; }
    [[nodiscard]] std::size_t live_count() const { return live_; }

    // Removes the dead instances (end of step).
    void collect();
    // Removes every instance that is not persistent, without destroy handlers (room change).
    void clear_for_room_change();

    // Puts an instance's timer on the schedule (Instance::set_timer, with the step it fires in).
    void schedule_timer(InstanceId id, int timer, long long at);
    // The timer phase of step `now`: fires the timers due, oldest instance first, then ascending timer;
    // a timer an earlier handler of the step switched off or armed again does not fire.
    void run_timers(long long now);

    [[nodiscard]] long long step() const { return step_; }
    void set_step(long long s) { step_ = s; }
    [[nodiscard]] TypeRegistry& types() { return *types_; }

    // The type of a name, or kNoType; with tracing on, an unknown name is traced the first time.
    [[nodiscard]] TypeId lookup(std::string_view type_name) const;
    // The type of T's name, as lookup() gives it; once found, it is kept, so asking again costs no search.
    template <class T> [[nodiscard]] TypeId type_of() const {
        const std::size_t slot = detail::typed_slot<T>();
        if (slot < typed_.size() && typed_[slot] != kNoType) return typed_[slot];
        return remember_type(slot, T::kTypeName);
    }
    // On by default in debug builds; the tests switch it on in every build.
    void set_trace_unknown_names(bool on) { trace_unknown_names_ = on; }

private:
    Context* context_;
    TypeRegistry* types_;
    std::vector<std::unique_ptr<Instance>> all_;
    std::vector<InstanceId> ids_; // all_'s ids, side by side, so a search by id reads one array
    std::vector<std::vector<Instance*>> family_; // per type id: members and descendants, creation order
    std::vector<int> family_live_;
    // Counts the changes of who is alive (every creation and destruction): first_as() answers are kept
    // under the count they were found at.
    std::uint64_t generation_ = 1;
    struct FirstKnown {
        std::uint64_t generation = 0;
        Instance* instance = nullptr;
    };
    mutable std::vector<FirstKnown> first_known_; // per typed slot
    std::vector<char> family_dirty_;
    InstanceId next_id_ = kFirstInstanceId;
    std::size_t live_ = 0;
    bool any_dead_ = false;
    long long step_ = 0;
#ifdef NDEBUG
    bool trace_unknown_names_ = false;
#else
    bool trace_unknown_names_ = true;
#endif
    mutable std::unordered_set<std::string> unknown_names_; // traced already
    TimerSchedule timers_;
    std::vector<TimerSchedule::Entry> due_; // the timer phase's entries, kept for their storage
    mutable std::vector<TypeId> typed_;     // per typed slot: the type id found for its name, or kNoType

    void mark_dead(Instance* i);
    void ensure_family_slots();
    // The instance with an id, searching ids_ from `from` on (which it moves up to the id's place).
    [[nodiscard]] Instance* find_from(InstanceId id, std::size_t& from) const;
    TypeId remember_type(std::size_t slot, std::string_view name) const;
    void remember_first(std::size_t slot, Instance* instance) const;
};

} // namespace rt
