/*
 * Owns the instances and keeps their ids, family lists and live counts in step with them. create()
 * registers an instance before its handler runs; destruction only marks it dead and lowers the
 * counts, and collect() later frees it. Because of that delay, loops over the lists can run
 * handlers that destroy instances. Creation order is id order throughout, which the search by id
 * depends on. Timers go through the schedule, and run_timers() checks each due entry against its
 * instance before firing it.
 */
#include "runtime/world.h"

#include <algorithm>
#include <atomic>

#include "runtime/context.h"

namespace rt {

std::size_t detail::next_typed_slot() {
    // Shared by all worlds in the process; being atomic, it never gives two classes the same
    // number even when threads ask at once.
    static std::atomic<std::size_t> next{0};
    return next++;
}

World::World(Context& context, TypeRegistry& types) : context_(&context), types_(&types) {}

// Types may be registered after the world is made, so the per-type lists grow to the registry's
// size before a new instance is entered in them.
void World::ensure_family_slots() {
    if (family_.size() < types_->size()) {
        family_.resize(types_->size());
        family_live_.resize(types_->size(), 0);
        family_dirty_.resize(types_->size(), 0);
    }
}

Instance* World::create(TypeId type, double x, double y) {
    if (!types_->valid(type)) return nullptr;
    ensure_family_slots();
    const TypeInfo& info = types_->info(type);
    std::unique_ptr<Instance> inst = info.factory();
    Instance* raw = inst.get();
    raw->id_ = next_id_++;
    raw->type_ = type;
    raw->world_ = this;
    raw->x = raw->xstart = raw->xprevious = x;
    raw->y = raw->ystart = raw->yprevious = y;
    raw->depth = info.default_depth;
    all_.push_back(std::move(inst));
    ids_.push_back(raw->id_);
    // The instance joins the list of its own type and of every ancestor, so a family lookup needs
    // only one list.
    for (TypeId t : info.lineage) {
        family_[static_cast<std::size_t>(t)].push_back(raw);
        ++family_live_[static_cast<std::size_t>(t)];
    }
    ++live_;
    ++generation_;
    // The handler runs last, when the instance is already counted and can be found, and the raised
    // generation_ has made older first_as() answers stale.
    raw->on_create(*context_);
    return raw;
}

Instance* World::create(std::string_view type_name, double x, double y) {
    return create(lookup(type_name), x, y);
}

TypeId World::lookup(std::string_view type_name) const {
    const TypeId t = types_->find(type_name);
    // emplace() reports true only for a name not seen before, which limits the trace to one line
    // per name.
    if (t == kNoType && trace_unknown_names_ && unknown_names_.emplace(type_name).second)
        context_->log("world: no object type \"" + std::string(type_name) + "\"");
    return t;
}

TypeId World::remember_type(std::size_t slot, std::string_view name) const {
    const TypeId t = lookup(name);
    // A name not declared yet may be declared later, so only a type found is kept.
    if (t != kNoType) {
        if (typed_.size() <= slot) typed_.resize(slot + 1, kNoType);
        typed_[slot] = t;
    }
    return t;
}

void World::remember_first(std::size_t slot, Instance* instance) const {
    if (first_known_.size() <= slot) first_known_.resize(slot + 1);
    // A null answer is stored as well, so asking for an absent family is also quick until
    // generation_ changes.
    first_known_[slot] = {generation_, instance};
}

void World::mark_dead(Instance* i) {
    i->alive_ = false;
    any_dead_ = true;
    ++generation_;
    --live_;
    // Only counts and flags change here; the pointers stay in the lists until collect(), so a loop
    // that is visiting them stays valid.
    for (TypeId t : types_->info(i->type_).lineage) {
        --family_live_[static_cast<std::size_t>(t)];
        family_dirty_[static_cast<std::size_t>(t)] = 1;
    }
}

void World::destroy(Instance* instance) {
    if (!instance || !instance->alive_) return;
    // Marked dead before the handler runs, so a handler that destroys its own instance again
    // returns at the check above and is not run twice.
    mark_dead(instance);
    instance->on_destroy(*context_);
}

void World::destroy(Target target) {
    for_each(target, [this](Instance& i) { destroy(&i); });
}

void World::destroy_all(std::string_view family) {
    const TypeId t = lookup(family);
    if (t != kNoType) destroy(static_cast<Target>(t));
}

void World::remove_silently(Instance* instance) {
    if (!instance || !instance->alive_) return;
    mark_dead(instance);
}

Instance* World::find(InstanceId id) const {
    std::size_t from = 0;
    return find_from(id, from);
}

// Callers that reuse `from` must ask in ascending id order, since an id below ids_[from] gives
// null. A dead instance also gives null, though its place is still found.
Instance* World::find_from(InstanceId id, std::size_t& from) const {
    if (id < kFirstInstanceId || from >= ids_.size() || id < ids_[from]) return nullptr;
    // Ids only grow, so creation order is id order; and as ids are never shared, the instance with this
    // id is no further on than its distance in ids. Without removals in between it is exactly there.
    const auto last = static_cast<std::size_t>(std::min<InstanceId>(
        static_cast<InstanceId>(ids_.size()) - 1, static_cast<InstanceId>(from) + (id - ids_[from])));
    std::size_t at = last;
    if (ids_[last] != id) {
        const auto begin = ids_.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = ids_.begin() + static_cast<std::ptrdiff_t>(last) + 1;
        // With ids 100001, 100003, 100004 and a search for 100003 from 0, the distance 2 points at
        // 100004, so the search covers places 0 to 2 and finds place 1.
        at = static_cast<std::size_t>(std::lower_bound(begin, end, id) - ids_.begin());
        // Moved up even when the id is absent, so the next, higher id does not search the same
        // stretch again.
        from = at;
        if (at > last || ids_[at] != id) return nullptr;
    }
    from = at;
    Instance* i = all_[at].get();
    return i->alive_ ? i : nullptr;
}

bool World::exists(Target target) const {
    if (target >= kFirstInstanceId) return find(target) != nullptr;
    if (target <= 0 || !types_->valid(static_cast<TypeId>(target))) return false;
    return count(static_cast<TypeId>(target)) > 0;
}

Instance* World::first(std::string_view family) const {
    return first(lookup(family));
}
bool World::any(std::string_view family) const {
    return count(lookup(family)) > 0;
}
int World::count(std::string_view family) const {
    return count(lookup(family));
}

void World::call(Target target, int op, Instance* caller) {
    if (op < 0 || op > 15) return;
    for_each(target, [&](Instance& i) { i.on_operation(*context_, op, caller); });
}

void World::call(std::string_view family, int op, Instance* caller) {
    const TypeId t = lookup(family);
    if (t != kNoType) call(static_cast<Target>(t), op, caller);
}

void World::collect() {
    if (!any_dead_) return;
    // The family lists are cleaned first, because their test reads instances that all_ still owns
    // and the compaction below frees.
    for (std::size_t t = 0; t < family_.size(); ++t) {
        if (!family_dirty_[t]) continue;
        auto& m = family_[t];
        m.erase(std::remove_if(m.begin(), m.end(), [](Instance* i) { return !i->alive_; }), m.end());
        family_dirty_[t] = 0;
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < all_.size(); ++k) {
        if (!all_[k]->alive_) continue;
        // Live entries slide down in order and ids_ moves along with all_, so both stay sorted by
        // id and the same place means the same instance.
        if (kept != k) {
            all_[kept] = std::move(all_[k]);
            ids_[kept] = ids_[k];
        }
        ++kept;
    }
    all_.resize(kept);
    ids_.resize(kept);
    any_dead_ = false;
}

void World::clear_for_room_change() {
    for (auto& p : all_)
        if (p->alive_ && !p->persistent) remove_silently(p.get());
    // The loop above only marks instances, so all_ keeps its size while it is walked; the removal
    // waits until here.
    collect();
}

void World::schedule_timer(InstanceId id, int timer, long long at) {
    timers_.add(at, id, timer);
    // A live instance has at most twelve entries that hold; the rest are left over from re-arming.
    constexpr std::size_t kSlack = 4096;
    // With 100 live instances the sweep starts above 2400 + 4096 = 6496 far entries. The margin
    // keeps a sweep, which looks up every far entry, from running at each call.
    if (timers_.far_size() > 2 * 12 * live_ + kSlack) {
        timers_.sweep_far([this](const TimerSchedule::Entry& e) {
            const Instance* i = find(e.id());
            return !i || i->timer_at_[static_cast<std::size_t>(e.timer())] != e.at;
        });
    }
}

void World::run_timers(long long now) {
    // Instances made by a timer's handler wait for the next step, as in every phase.
    const InstanceId made_before = next_id_;
    timers_.take_due(now, due_);
    // The due entries come sorted by id, so one position moves forward through ids_ for the whole
    // phase; instances made by handlers are appended behind it.
    std::size_t from = 0;
    for (const TimerSchedule::Entry& e : due_) {
        if (e.id() >= made_before) {
            timers_.add(e.at, e.id(), e.timer());
            continue;
        }
        Instance* i = find_from(e.id(), from);
        if (!i) continue;
        auto& at = i->timer_at_[static_cast<std::size_t>(e.timer())];
        // An earlier handler of this step may have switched the timer off or armed it again.
        if (at != e.at) continue;
        // Cleared before the handler, which may arm the same timer again; clearing it afterwards
        // would wipe out that new step.
        at = 0;
        i->on_timer(*context_, e.timer());
    }
}

} // namespace rt
