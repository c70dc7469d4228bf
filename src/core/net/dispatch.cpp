#include "core/net/dispatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/number.h"
#include "base/text_hash.h"
#include "core/common/utilities.h"
#include "core/net/obj_network_controller.h"
#include "core/net/relayed_moves.h"
#include "core/net/wire.h"
#include "core/state/globals.h"
#include "core/state/player_classes.h"
#include "core/state/ship_ops.h"

namespace {

void auto_attack(rt::Context& c, std::string_view player_class, const char* critical) {
    rt::ScriptArgs args;
    args.push(player_class);
    if (critical) args.push(critical);
    if (rt::Script s = c.scripts.find("bhv_autoAttackButton")) s(c, args);
}

// The ship in a slot of the partner ships, when the slot text is exactly 0, 1 or 2 and holds a live ship.
rt::Instance* slot_ship(rt::Context& c, std::string_view slot_text) {
    if (slot_text != "0" && slot_text != "1" && slot_text != "2") return nullptr;
    const auto slot = static_cast<std::size_t>(slot_text[0] - '0');
    return c.world.find(c.g->network_ship[slot]);
}

void lane_command(rt::Context& c, char lane, std::string_view slot_text) {
    rt::Instance* ship = slot_ship(c, slot_text);
    if (!ship) return;
    relayed_lane_move(c, *ship, lane == 'l' ? 1 : lane == 'c' ? 2 : 3, false);
}

} // namespace

bool run_script_command(rt::Context& c, std::span<const std::string_view> fields, std::size_t max_args) {
    if (fields.empty()) return true;
    rt::Script s = c.scripts.find(fields[0]);
    if (!s) return false;
    const rt::ScriptArgs args(fields.subspan(1, std::min(fields.size() - 1, max_args)));
    s(c, args);
    return true;
}

bool run_script_command(rt::Context& c, const std::vector<std::string>& fields, std::size_t max_args) {
    // Only the name and the arguments a script can take are looked at; empty fields stay as they are.
    std::array<std::string_view, Fields::kMaxFields> views{};
    const std::size_t n = std::min(fields.size(), views.size());
    for (std::size_t i = 0; i < n; ++i)
        views[i] = fields[i];
    return run_script_command(c, std::span(views.data(), n), max_args);
}

namespace {

// What a batch's commands look up once for the whole batch rather than by name at every command.
class BatchScripts {
public:
    explicit BatchScripts(const rt::ScriptTable& table) : table_(table) {}

    // The script of a name, or null. A batch names a few scripts many times, so the scripts it found
    // are kept in a small table of their own, placed by their last word: up to kWholeBytes long, a
    // name's words and length are the name, and comparing them costs less than a lookup in the whole
    // table.
    rt::Script find(std::string_view name) {
        if (name.size() > base::kWholeBytes) return table_.find(name);
        const base::TextWords words = base::text_words(name);
        Known& known = recent_[(words.b * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
        if (known.script != nullptr && known.size == name.size() && known.words == words) return known.script;
        const rt::Script script = table_.find(name);
        if (script != nullptr) known = {words, name.size(), script};
        return script;
    }
    rt::Script attack() {
        if (!attack_found_) {
            attack_ = table_.find("bhv_autoAttackButton");
            attack_found_ = true;
        }
        return attack_;
    }

private:
    struct Known {
        base::TextWords words;
        std::size_t size = 0;
        rt::Script script = nullptr;
    };
    static constexpr unsigned kRecentBits = 5;
    const rt::ScriptTable& table_;
    std::array<Known, std::size_t{1} << kRecentBits> recent_{};
    rt::Script attack_ = nullptr;
    bool attack_found_ = false;
};

void partner_tap(rt::Context& c, BatchScripts& known, int n) {
    const rt::Script attack = known.attack();
    if (!attack) return;
    rt::ScriptArgs args;
    args.push(kPlayerClasses[static_cast<std::size_t>(n % 3)]);
    args.push(n < 3 ? "0" : "1");
    attack(c, args);
}

// The fields of a command, empty pieces left out: the script name and the arguments it takes. One slot
// more than a command keeps takes the pieces past the kept fields, so keeping a field needs no test of
// room.
using CommandFields = std::array<std::string_view, Fields::kMaxFields + 1>;

// Runs one command of a batch, its `count` fields already cut; false when it names no client script.
bool run_command(rt::Context& c, BatchScripts& known, std::string_view command, const CommandFields& fields,
                 std::size_t count) {
    if (command.size() == 1 && command[0] >= '0' && command[0] <= '5') {
        partner_tap(c, known, command[0] - '0');
        return true;
    }
    if (command == "Ka" || count == 0) return true;
    const std::string_view name = fields[0];
    if (name.size() == 1 && (name[0] == 'l' || name[0] == 'r' || name[0] == 'c')) {
        lane_command(c, name[0], count > 1 ? fields[1] : std::string_view{});
        return true;
    }
    const rt::Script s = known.find(name);
    if (!s) return false;
    s(c, rt::ScriptArgs(std::span(fields.data() + 1, std::min(count - 1, rt::kMaxScriptArgs))));
    return true;
}

// Where "," and "#" are in a block of the batch: bit i of a mask for the block's byte i.
struct Marks {
    std::uint64_t comma = 0;
    std::uint64_t hash = 0;
};

constexpr std::size_t kBlock = 64;

// The marks of the kBlock bytes from p, sixteen bytes a comparison where the processor has them.
Marks block_marks(const char* p) {
    Marks m;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i hash = _mm_set1_epi8('#');
    for (std::size_t k = 0; k < kBlock; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const auto commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma)));
        const auto hashes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, hash)));
        m.comma |= static_cast<std::uint64_t>(commas) << k;
        m.hash |= static_cast<std::uint64_t>(hashes) << k;
    }
#else
    for (std::size_t k = 0; k < kBlock; ++k) {
        m.comma |= static_cast<std::uint64_t>(p[k] == ',') << k;
        m.hash |= static_cast<std::uint64_t>(p[k] == '#') << k;
    }
#endif
    return m;
}

// The marks of the block at `at`; a last, shorter block is read from a copy padded with zero bytes.
Marks marks_at(std::string_view batch, std::size_t at) {
    if (batch.size() - at >= kBlock) return block_marks(batch.data() + at);
    std::array<char, kBlock> tail{};
    std::memcpy(tail.data(), batch.data() + at, batch.size() - at);
    return block_marks(tail.data());
}

} // namespace

void run_net_commands(rt::Context& c, obj_network_controller& controller) {
    // The batch is taken out first: a command may end the connection, or receive a batch of its own.
    const std::string_view batch = std::exchange(controller.net_batch, {});
    // One pass cuts the batch at "#" and each command's fields at "," (as split_fields would), so the
    // bytes are read once; the separators of a block are found together and visited in order. Both
    // end a field; "#" also ends the command.
    const char* const text = batch.data();
    const std::size_t size = batch.size();
    BatchScripts known(c.scripts);
    CommandFields fields{};
    std::size_t count = 0;
    std::size_t command = 0;
    std::size_t field = 0;
    for (std::size_t block = 0; block <= size; block += kBlock) {
        const Marks m = block < size ? marks_at(batch, block) : Marks{};
        // Past the batch, its end closes the last command as a "#" would.
        const std::uint64_t end_mark =
            size - block < kBlock ? std::uint64_t{1} << (size - block) : std::uint64_t{0};
        const std::uint64_t ends = m.hash | end_mark;
        for (std::uint64_t marks = m.comma | ends; marks != 0; marks &= marks - 1) {
            const auto bit = static_cast<unsigned>(std::countr_zero(marks));
            const std::size_t at = block + bit;
            if (at != field) {
                fields[count] = std::string_view(text + field, at - field);
                count += static_cast<std::size_t>(count < Fields::kMaxFields);
            }
            field = at + 1;
            if ((ends >> bit & 1) == 0) continue;
            if (at != command &&
                !run_command(c, known, std::string_view(text + command, at - command), fields, count)) {
                // Reported even when an earlier command of the batch (a rejection) has ended the
                // connection: the report goes by its own request, and the controller is only removed
                // after the step.
                controller.report_unknown_command(c, fields[0]);
                end_connection(c);
                return;
            }
            count = 0;
            command = at + 1;
        }
    }
}

void sio(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string text(a[1]);
    trace(c, "got socketio data:" + text + " " + std::to_string(text.size()));
    if (text == "0" || text == "1" || text == "2") {
        auto_attack(c, kPlayerClasses[static_cast<std::size_t>(text[0] - '0')], nullptr);
        return;
    }
    if (text == "3" || text == "4" || text == "5") {
        rt::ScriptArgs lane;
        const std::string n = std::to_string(text[0] - '2');
        lane.push(n);
        if (rt::Script s = c.scripts.find("bhv_spawnMonster")) s(c, lane);
        return;
    }
    if (text == "keepalive") return;
    const Fields fields = split_fields(text);
    if (fields.empty()) return;
    if (fields[0] == "l" || fields[0] == "r") {
        if (fields.size() > 1) {
            if (rt::Instance* ship = slot_ship(c, fields[1]))
                c.world.call(ship->id(), fields[0] == "l" ? ship_ops::kLaneLeft : ship_ops::kLaneRight,
                             nullptr);
        }
        return;
    }
    // verbatim
    if (!run_script_command(c, fields.all(), 4)) trace(c, "WARNING: call to non existant script, ignored");
}
