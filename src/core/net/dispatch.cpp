#include "core/net/dispatch.h"

#include "base/number.h"
#include "base/text.h"
#include "core/common/utilities.h"
#include "core/net/obj_network_controller.h"
#include "core/net/relayed_moves.h"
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

std::vector<std::string> split_commands(std::string_view batch) {
    return base::string_split("#", batch, true);
}

bool run_script_command(rt::Context& c, const std::vector<std::string>& fields, std::size_t max_args) {
    if (fields.empty()) return true;
    rt::Script s = c.scripts.find(fields[0]);
    if (!s) return false;
    rt::ScriptArgs args;
    for (std::size_t i = 1; i < fields.size() && i <= max_args; ++i)
        args.push(fields[i]);
    s(c, args);
    return true;
}

void run_net_commands(rt::Context& c, obj_network_controller& controller) {
    // The batch is taken out first: a command may end the connection and so the controller's fields.
    const std::vector<std::string> commands = std::move(controller.net_commands);
    controller.net_commands.clear();
    for (const std::string& command : commands) {
        if (command.size() == 1 && command[0] >= '0' && command[0] <= '5') {
            const int n = command[0] - '0';
            auto_attack(c, kPlayerClasses[static_cast<std::size_t>(n % 3)], n < 3 ? "0" : "1");
            continue;
        }
        if (command == "Ka") continue;
        const std::vector<std::string> fields = base::string_split(",", command, true);
        if (fields.empty()) continue;
        if (fields[0] == "l" || fields[0] == "r" || fields[0] == "c") {
            lane_command(c, fields[0][0],
                         fields.size() > 1 ? std::string_view(fields[1]) : std::string_view{});
            continue;
        }
        if (!run_script_command(c, fields)) {
            // Reported even when an earlier command of the batch (a rejection) has ended the connection:
            // the report goes by its own request, and the controller is only removed after the step.
            controller.report_unknown_command(c, fields[0]);
            end_connection(c);
            return;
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
    const std::vector<std::string> fields = base::string_split(",", text, true);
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
    if (!run_script_command(c, fields, 4)) trace(c, "WARNING: call to non existant script, ignored");
}
