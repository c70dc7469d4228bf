// Scripts the server can name.
//
// Every server command is a script registered by name in one table, so the dispatcher can tell a known
// name from an unknown one. A script gets its arguments as text; an argument past the ones the server
// sent reads as the empty text. Subsystems add their scripts from a table of TB_SCRIPT entries, which
// take the name from the function itself, so the two cannot differ.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_hash.h"
#include "runtime/name_map.h"

namespace rt {

class Context;

inline constexpr std::size_t kMaxScriptArgs = 5;

class ScriptArgs {
public:
    ScriptArgs() = default;
    // The first kMaxScriptArgs of `args`.
    explicit ScriptArgs(std::span<const std::string_view> args)
        : count_(args.size() < kMaxScriptArgs ? args.size() : kMaxScriptArgs) {
        for (std::size_t i = 0; i < count_; ++i)
            args_[i] = args[i];
    }
    void push(std::string_view a) {
        if (count_ < kMaxScriptArgs) args_[count_++] = a;
    }
    // Argument i, or "" past the end. Views stay valid only during the call.
    [[nodiscard]] std::string_view operator[](std::size_t i) const {
        return i < count_ ? args_[i] : std::string_view{};
    }
    [[nodiscard]] std::size_t size() const { return count_; }

private:
    std::array<std::string_view, kMaxScriptArgs> args_{};
    std::size_t count_ = 0;
};

using Script = void (*)(Context&, const ScriptArgs&);

// One line of a subsystem's script table; written as TB_SCRIPT(name).
struct ScriptEntry {
    std::string_view name;
    Script script;
};

class ScriptTable {
public:
    // Registers a script; registering a name again replaces it (a subsystem building a name that was
    // only accepted so far).
    void add(std::string_view name, Script script);
    void add(std::span<const ScriptEntry> entries) {
        for (const ScriptEntry& e : entries)
            add(e.name, e.script);
    }
    // Defined in this header, so the dispatcher's lookup of every command's name is inlined.
    [[nodiscard]] Script find(std::string_view name) const;
    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }
    [[nodiscard]] std::size_t size() const { return table_.size(); }
    // Every registered name, in no particular order.
    [[nodiscard]] std::vector<std::string_view> names() const {
        std::vector<std::string_view> out;
        out.reserve(table_.size());
        for (const auto& [name, script] : table_)
            out.push_back(name);
        return out;
    }

private:
    // A name's slot in slots_. A name is held as its words (base/text_hash.h): up to kWholeBytes long,
    // they and the length are the name, so a lookup compares them in the slot it has already loaded,
    // without reading the stored name.
    struct Slot {
        base::TextWords words;
        std::string_view name; // views its key in table_, whose nodes never move; empty data() is free
        Script script = nullptr;
    };
    void place(std::string_view name, Script script);
    void grow();

    NameMap<Script> table_; // owns the names
    // Open addressing with linear probing over a power-of-two table at most half full: every server
    // command looks its name up here, without building a string.
    std::vector<Slot> slots_;
    std::size_t mask_ = 0; // slots_.size() - 1
};

inline Script ScriptTable::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const base::TextWords w = base::text_words(name);
    const std::size_t n = name.size();
    for (std::size_t i = base::hash_words(w, n) & mask_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.name.data() == nullptr) return nullptr;
        if (s.name.size() == n && s.words == w && (n <= base::kWholeBytes || s.name == name)) return s.script;
    }
}

} // namespace rt

// A script table entry named as its function: TB_SCRIPT(bhv_sps) is {"bhv_sps", &bhv_sps}.
#define TB_SCRIPT(function)                                                                                  \
    ::rt::ScriptEntry {                                                                                      \
#function, &function                                                                                 \
    }
