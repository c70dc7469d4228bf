#include "runtime/scripts.h"

#include <cstring>

namespace rt {

namespace {

std::uint64_t load(const char* p, std::size_t bytes) noexcept {
    std::uint64_t v = 0;
    std::memcpy(&v, p, bytes);
    return v;
}

} // namespace

std::uint64_t ScriptTable::hash_name(std::string_view name) noexcept {
    const char* const p = name.data();
    const std::size_t n = name.size();
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t m = 0;
    if (n >= 8) {
        a = load(p, 8);
        b = load(p + n - 8, 8);
        if (n > 16) m = load(p + n / 2 - 4, 8);
    } else if (n >= 4) {
        a = load(p, 4);
        b = load(p + n - 4, 4);
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    std::uint64_t h = (a ^ n) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 32) ^ b) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 29) ^ m) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
}

void ScriptTable::add(std::string_view name, Script script) {
    const auto [it, inserted] = table_.insert_or_assign(std::string(name), script);
    if (inserted && (table_.size() * 2 > slots_.size())) {
        grow();
        return;
    }
    place(it->first, script);
}

void ScriptTable::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 512 : old.size() * 2, Slot{});
    for (const auto& [name, script] : table_)
        place(name, script);
}

void ScriptTable::place(std::string_view name, Script script) {
    const std::uint64_t h = hash_name(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.name.data() == nullptr || (s.hash == h && s.name == name)) {
            s = {h, name, script};
            return;
        }
    }
}

Script ScriptTable::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t h = hash_name(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.name.data() == nullptr) return nullptr;
        if (s.hash == h && s.name == name) return s.script;
    }
}

} // namespace rt
