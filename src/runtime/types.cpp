/*
 * Registers object types by name and works out their families and the class each one is made with.
 * declare() and build() may come in either order for a name, since both go through slot(), which
 * makes the entry on first use. The type's id is its index in types_. finalize() then links
 * parents, walks each lineage and picks the factories, and it recomputes these results on every
 * call, so it can run again after more types are added.
 */
#include "runtime/types.h"

#include "runtime/instance.h"

namespace rt {

namespace {
std::unique_ptr<Instance> make_plain() {
    return std::make_unique<Instance>();
}
} // namespace

TypeRegistry::TypeRegistry() {
    // Slot 0 is never a type: 0 means "no instance" wherever a target is expected.
    types_.emplace_back();
}

TypeId TypeRegistry::slot(std::string_view name) {
    if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
    TypeInfo t;
    t.name = std::string(name);
    // The next free index becomes the id, so entries must never be removed or reordered.
    t.id = static_cast<TypeId>(types_.size());
    t.factory = &make_plain;
    by_name_.emplace(t.name, t.id);
    types_.push_back(std::move(t));
    return types_.back().id;
}

TypeId TypeRegistry::declare(std::string_view name, std::string_view parent, int default_depth) {
    const TypeId id = slot(name);
    // The reference is taken after slot(), which may grow types_ and move its entries.
    TypeInfo& t = types_[static_cast<std::size_t>(id)];
    if (!t.declared) {
        t.parent_name = std::string(parent);
        t.default_depth = default_depth;
        t.declared = true;
        return id;
    }
    // An empty parent and a depth of 0 count as not given: after a first depth of 0 a later 5 is
    // taken, but a 7 after that changes nothing.
    if (t.parent_name.empty()) t.parent_name = std::string(parent);
    if (t.default_depth == 0) t.default_depth = default_depth;
    return id;
}

TypeId TypeRegistry::build(std::string_view name, Factory factory, ClassTest is_class) {
    const TypeId id = slot(name);
    TypeInfo& t = types_[static_cast<std::size_t>(id)];
    t.factory = factory;
    t.is_class = is_class;
    t.built = true;
    return id;
}

std::vector<std::string> TypeRegistry::finalize() {
    std::vector<std::string> problems;
    // The ancestor bitset has kMaxTypes bits and an id past them would make test() throw, so this
    // check comes before any walk. Slot 0 uses one, which leaves room for 1023 types.
    if (types_.size() > kMaxTypes) {
        problems.push_back("too many object types: " + std::to_string(types_.size() - 1));
        return problems;
    }
    for (std::size_t i = 1; i < types_.size(); ++i) {
        TypeInfo& t = types_[i];
        if (!t.declared) problems.push_back("type " + t.name + " is built but never declared");
        t.parent = kNoType;
        if (!t.parent_name.empty()) {
            const TypeId p = find(t.parent_name);
            if (p == kNoType) problems.push_back("type " + t.name + " has unknown parent " + t.parent_name);
            t.parent = p;
        }
    }
    // A second pass, because a parent may have a higher id than its child and every parent link
    // must be set before a lineage is followed.
    for (std::size_t i = 1; i < types_.size(); ++i) {
        TypeInfo& t = types_[i];
        t.ancestors.reset();
        t.lineage.clear();
        TypeId cur = t.id;
        while (cur != kNoType) {
            // A bit already set means the walk has come back to a type it passed, as when A names
            // B and B names A; without the break it would never end.
            if (t.ancestors.test(static_cast<std::size_t>(cur))) {
                problems.push_back("type " + t.name + " is its own ancestor");
                break;
            }
            t.ancestors.set(static_cast<std::size_t>(cur));
            t.lineage.push_back(cur);
            cur = types_[static_cast<std::size_t>(cur)].parent;
        }
    }
    resolve_classes(problems);
    return problems;
}

// Every type takes the class of the first built type of its lineage; a built type's class must be one of
// its nearest built ancestor's, or a family test and a cast to the family's class would disagree.
void TypeRegistry::resolve_classes(std::vector<std::string>& problems) {
    for (std::size_t i = 1; i < types_.size(); ++i) {
        TypeInfo& t = types_[i];
        t.class_type = kNoType;
        for (TypeId l : t.lineage) {
            if (types_[static_cast<std::size_t>(l)].built) {
                t.class_type = l;
                break;
            }
        }
        // The class type is a built one, and built types keep their factory in this loop, so the
        // order of the types does not matter.
        if (!t.built) t.factory = t.class_type == kNoType ? &make_plain : info(t.class_type).factory;
    }
    for (std::size_t i = 1; i < types_.size(); ++i) {
        const TypeInfo& t = types_[i];
        if (!t.built || t.parent == kNoType) continue;
        const TypeId above = info(t.parent).class_type;
        if (above == kNoType) continue;
        // The class test needs an object to look at, so finalize() makes a throwaway instance of
        // the built type; its constructor runs, but it never joins a world.
        const std::unique_ptr<Instance> sample = t.factory();
        if (!info(above).is_class(*sample))
            problems.push_back("type " + t.name +
                               " is built with a class that does not derive from the class of " +
                               info(above).name);
    }
}

TypeId TypeRegistry::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? kNoType : it->second;
}

bool TypeRegistry::is_a(TypeId type, TypeId family) const {
    if (!valid(type) || !valid(family)) return false;
    return info(type).ancestors.test(static_cast<std::size_t>(family));
}

} // namespace rt
