// Object types and their families.
//
// Every object type of the game has a descriptor: its name, its parent and a bitset of its ancestors
// (itself included), so "is this instance in that family" is one bit test. Subsystems declare the types
// they own by name and parent; a declared type that nobody has built yet still gets instances of the
// plain base class, so code that tests for or calls on it works and does nothing. A type is "built" by
// defining it with its C++ class, which replaces the plain factory.
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

struct TypeInfo {
    std::string name;
    std::string parent_name; // empty for a root type
    TypeId id = kNoType;
    TypeId parent = kNoType;
    std::bitset<kMaxTypes> ancestors; // bit i set when type i is this type or one of its ancestors
    std::vector<TypeId> lineage;      // this type first, then its parent, up to the root
    int default_depth = 0;
    Factory factory = nullptr;
    bool built = false; // defined with its own class, not only declared
};

class TypeRegistry {
public:
    TypeRegistry();

    // Declares a type owned by a subsystem. Declaring a name again only fills what was missing.
    TypeId declare(std::string_view name, std::string_view parent = {}, int default_depth = 0);

    // Defines a type with the class that implements it. T must be default-constructible.
    template <class T>
    TypeId define(std::string_view name, std::string_view parent = {}, int default_depth = 0) {
        return define(name, parent, default_depth, [] { return std::unique_ptr<Instance>(new T()); });
    }
    TypeId define(std::string_view name, std::string_view parent, int default_depth, Factory factory);

    // Resolves parents and ancestor sets. Returns the problems found (unknown parent, cycle); an empty list
    // means the registry is usable. Types declared after finalize() need another finalize().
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
    std::unordered_map<std::string, TypeId> by_name_;
};

} // namespace rt
