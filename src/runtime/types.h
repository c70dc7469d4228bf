// Object types and their families.
//
// Every object type of the game has a descriptor: its name, its parent and a bitset of its ancestors
// (itself included), so "is this instance in that family" is one bit test. Subsystems declare the types
// they own by name, parent and default depth, and the declaration is the only place that states them. A
// type is "built" by defining it with its C++ class (`define<T>()`, the name taken from `T::kTypeName`),
// which adds behaviour and restates nothing. A declared type without a class of its own makes instances
// of its nearest built ancestor's class, keeping its own id, name and depth, so it behaves as its family
// does from the day it is declared; a type with no built ancestor makes plain instances. `finalize()`
// settles all of it and reports a built type that was never declared, and a built class that does not
// derive from the class of its nearest built ancestor.
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/name_map.h"

namespace rt {

class Instance;

using TypeId = int;
using InstanceId = long long;
// A target names an instance (its id), every instance of a type family (the type's id), nobody (0) or an
// unset entry (-1). Type ids are below kFirstInstanceId, so one number says which it is.
using Target = long long;

inline constexpr TypeId kNoType = -1;
inline constexpr Target kNoone = 0;
inline constexpr Target kUnset = -1;
inline constexpr InstanceId kFirstInstanceId = 100001;
inline constexpr int kMaxTypes = 1024;

using Factory = std::unique_ptr<Instance> (*)();
// Whether an instance is of a built type's class (or a class derived from it).
using ClassTest = bool (*)(const Instance&);

struct TypeInfo {
    std::string name;
    std::string parent_name; // empty for a root type
    TypeId id = kNoType;
    TypeId parent = kNoType;
    std::bitset<kMaxTypes> ancestors; // bit i set when type i is this type or one of its ancestors
    std::vector<TypeId> lineage;      // this type first, then its parent, up to the root
    int default_depth = 0;
    // What instances are made with: the type's own class, else its nearest built ancestor's, else plain.
    Factory factory = nullptr;
    ClassTest is_class = nullptr; // set for built types only
    // The type whose class the instances have (this type when built); kNoType for plain instances.
    TypeId class_type = kNoType;
    bool built = false;    // defined with its own class
    bool declared = false; // declared by its subsystem
};

class TypeRegistry {
public:
    TypeRegistry();

    // Declares a type owned by a subsystem, with its parent and default depth. Declaring a name again only
    // fills what was missing.
    TypeId declare(std::string_view name, std::string_view parent = {}, int default_depth = 0);

    // Builds the declared type `T::kTypeName` with its class T (default-constructible).
    template <class T> TypeId define() { return define_as<T>(T::kTypeName); }
    // Builds the type `name` with class T: for one class serving under several names (the tests' probe
    // types). Game types are built with define<T>(), so that the name is the class's own.
    template <class T> TypeId define_as(std::string_view name) {
        return build(
            name, [] { return std::unique_ptr<Instance>(new T()); },
            [](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; });
    }

    // Resolves parents, ancestor sets and the class each type's instances have. Returns the problems found
    // (unknown parent, cycle, a built type never declared, a class outside its built ancestor's); an empty
    // list means the registry is usable. Types declared or built after finalize() need another finalize().
    [[nodiscard]] std::vector<std::string> finalize();

    [[nodiscard]] TypeId find(std::string_view name) const;
    [[nodiscard]] const TypeInfo& info(TypeId id) const { return types_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] bool valid(TypeId id) const {
        return id > 0 && static_cast<std::size_t>(id) < types_.size();
    }
    [[nodiscard]] bool is_a(TypeId type, TypeId family) const;
    // Number of slots, including the unused slot 0 (type ids start at 1).
    [[nodiscard]] std::size_t size() const { return types_.size(); }
    [[nodiscard]] const std::vector<TypeInfo>& all() const { return types_; }

private:
    std::vector<TypeInfo> types_;
    NameMap<TypeId> by_name_;

    TypeId slot(std::string_view name);
    TypeId build(std::string_view name, Factory factory, ClassTest is_class);
    void resolve_classes(std::vector<std::string>& problems);
};

} // namespace rt
