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
struct BatchScripts {
    rt::Script attack = nullptr;
    bool attack_found = false;
};

void partner_tap(rt::Context& c, BatchScripts& known, int n) {
    if (!known.attack_found) {
        known.attack = c.scripts.find("bhv_autoAttackButton");
        known.attack_found = true;
    }
    if (!known.attack) return;
    rt::ScriptArgs args;
    args.push(kPlayerClasses[static_cast<std::size_t>(n % 3)]);
    args.push(n < 3 ? "0" : "1");
    known.attack(c, args);
}

// Runs one command of a batch, its fields already cut; false when it names no client script.
bool run_command(rt::Context& c, BatchScripts& known, std::string_view command, const Fields& fields) {
    if (command.size() == 1 && command[0] >= '0' && command[0] <= '5') {
        partner_tap(c, known, command[0] - '0');
        return true;
    }
    if (command == "Ka") return true;
    if (fields.empty()) return true;
    if (fields[0] == "l" || fields[0] == "r" || fields[0] == "c") {
        lane_command(c, fields[0][0], fields[1]);
        return true;
    }
    return run_script_command(c, fields.all());
}

// Adds the field [start, end) unless it is empty or the command already has all the fields it keeps.
void keep_field(Fields& fields, const char* start, const char* end) {
    if (start == end || fields.count == Fields::kMaxFields) return;
    fields.piece[fields.count++] = std::string_view(start, static_cast<std::size_t>(end - start));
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
    // bytes are read once; the separators of a block are found together and visited in order.
    const char* const text = batch.data();
    BatchScripts known;
    Fields fields;
    std::size_t command = 0;
    std::size_t field = 0;
    const auto end_command = [&](std::size_t at) {
        keep_field(fields, text + field, text + at);
        if (at != command && !run_command(c, known, batch.substr(command, at - command), fields)) {
            // Reported even when an earlier command of the batch (a rejection) has ended the connection:
            // the report goes by its own request, and the controller is only removed after the step.
            controller.report_unknown_command(c, fields[0]);
            end_connection(c);
            return false;
        }
        fields.count = 0;
        command = field = at + 1;
        return true;
    };
    for (std::size_t block = 0; block < batch.size(); block += kBlock) {
        const Marks m = marks_at(batch, block);
        for (std::uint64_t marks = m.comma | m.hash; marks != 0; marks &= marks - 1) {
            const auto bit = static_cast<unsigned>(std::countr_zero(marks));
            const std::size_t at = block + bit;
            if ((m.hash >> bit & 1) == 0) {
                keep_field(fields, text + field, text + at);
                field = at + 1;
            } else if (!end_command(at)) {
                return;
            }
        }
    }
    end_command(batch.size());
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
