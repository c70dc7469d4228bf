#include "runtime/world.h"

#include <algorithm>

#include "runtime/context.h"

namespace rt {

World::World(Context& context, TypeRegistry& types) : context_(&context), types_(&types) {}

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
    for (TypeId t : info.lineage) {
        family_[static_cast<std::size_t>(t)].push_back(raw);
        ++family_live_[static_cast<std::size_t>(t)];
    }
    ++live_;
    raw->on_create(*context_);
    return raw;
}

Instance* World::create(std::string_view type_name, double x, double y) {
    return create(lookup(type_name), x, y);
}

TypeId World::lookup(std::string_view type_name) const {
    const TypeId t = types_->find(type_name);
    if (t == kNoType && trace_unknown_names_ && unknown_names_.emplace(type_name).second)
        context_->log("world: no object type \"" + std::string(type_name) + "\"");
    return t;
}

void World::mark_dead(Instance* i) {
    i->alive_ = false;
    any_dead_ = true;
    --live_;
    for (TypeId t : types_->info(i->type_).lineage) {
        --family_live_[static_cast<std::size_t>(t)];
        family_dirty_[static_cast<std::size_t>(t)] = 1;
    }
}

void World::destroy(Instance* instance) {
    if (!instance || !instance->alive_) return;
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
    if (id < kFirstInstanceId) return nullptr;
    // Ids only grow, so creation order is id order.
    auto it = std::lower_bound(all_.begin(), all_.end(), id,
                               [](const std::unique_ptr<Instance>& p, InstanceId v) { return p->id_ < v; });
    if (it == all_.end() || (*it)->id_ != id || !(*it)->alive_) return nullptr;
    return it->get();
}

bool World::exists(Target target) const {
    if (target >= kFirstInstanceId) return find(target) != nullptr;
    if (target <= 0 || !types_->valid(static_cast<TypeId>(target))) return false;
    return count(static_cast<TypeId>(target)) > 0;
}

int World::count(TypeId family) const {
    if (!types_->valid(family) || static_cast<std::size_t>(family) >= family_live_.size()) return 0;
    return family_live_[static_cast<std::size_t>(family)];
}

Instance* World::first(TypeId family) const {
    if (count(family) == 0) return nullptr;
    for (Instance* i : family_[static_cast<std::size_t>(family)])
        if (i->alive_) return i;
    return nullptr;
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
    for (std::size_t t = 0; t < family_.size(); ++t) {
        if (!family_dirty_[t]) continue;
        auto& m = family_[t];
        m.erase(std::remove_if(m.begin(), m.end(), [](Instance* i) { return !i->alive_; }), m.end());
        family_dirty_[t] = 0;
    }
    all_.erase(std::remove_if(all_.begin(), all_.end(),
                              [](const std::unique_ptr<Instance>& p) { return !p->alive_; }),
               all_.end());
    any_dead_ = false;
}

void World::clear_for_room_change() {
    for (auto& p : all_)
        if (p->alive_ && !p->persistent) remove_silently(p.get());
    collect();
}

} // namespace rt
