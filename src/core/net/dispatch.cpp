#include "core/net/dispatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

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

// Runs one command of a batch, its fields already cut; false when it names no client script.
bool run_command(rt::Context& c, std::string_view command, const Fields& fields) {
    if (command.size() == 1 && command[0] >= '0' && command[0] <= '5') {
        const int n = command[0] - '0';
        auto_attack(c, kPlayerClasses[static_cast<std::size_t>(n % 3)], n < 3 ? "0" : "1");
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

// The first byte from p on that is at most "," (a separator, a space...), or `end`. Names and numbers are
// all above ",", so eight bytes are looked at a time: the lowest byte whose subtraction borrows is the
// first such byte, as a borrow only carries upward.
const char* next_low_byte(const char* p, const char* const end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        while (end - p >= 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, p, 8);
            const std::uint64_t low = (x - kOnes * 0x2D) & ~x & (kOnes * 0x80);
            if (low != 0) return p + std::countr_zero(low) / 8;
            p += 8;
        }
    }
    while (p != end && *p > ',')
        ++p;
    return p;
}

} // namespace

void run_net_commands(rt::Context& c, obj_network_controller& controller) {
    // The batch is taken out first: a command may end the connection, or receive a batch of its own.
    const std::string_view batch = std::exchange(controller.net_batch, {});
    // One pass cuts the batch at "#" and each command's fields at "," (as split_fields would), so the
    // bytes are read once.
    const char* const end = batch.data() + batch.size();
    const char* command = batch.data();
    const char* field = command;
    Fields fields;
    for (const char* p = command;; ++p) {
        p = next_low_byte(p, end);
        if (p != end) {
            if (*p == ',') {
                keep_field(fields, field, p);
                field = p + 1;
                continue;
            }
            if (*p != '#') continue;
        }
        keep_field(fields, field, p);
        if (p != command &&
            !run_command(c, std::string_view(command, static_cast<std::size_t>(p - command)), fields)) {
            // Reported even when an earlier command of the batch (a rejection) has ended the connection:
            // the report goes by its own request, and the controller is only removed after the step.
            controller.report_unknown_command(c, fields[0]);
            end_connection(c);
            return;
        }
        if (p == end) return;
        fields.count = 0;
        command = field = p + 1;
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
