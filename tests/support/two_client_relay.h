// Two whole clients in one game, joined as the game server joins the players of a game.
//
// Each side is a full client on the loopback server (its own context, dispatcher and socket), signed in
// under its own class. step() runs both clients one step, waits until the server has every byte each
// of them flushed, and passes what one side sent on to the other as the server does:
//   - the relayed peer commands (kills, module kills, the enemy field for a newcomer, the second form's
//     moves and the shot, drone and barrage commands) go across as they came, class included, so
//     "b_EC,1,2,alpha#" from the alpha client arrives as that command on the other one;
//   - a lane move "mv,<lane>,<class>" becomes the lane command of the sender's slot ("l", "c" or "r"
//     with 0, 1 or 2), and a tap byte the tap command of its class ("0" to "2", "3" to "5" critical);
//   - everything else (requests, keep-alives) is the server's own business and goes nowhere.
// push() plays the server itself: a line to one side or to both. What went across and what was pushed
// reach a side in one write at the start of the next step(), and the side runs it in that step, so both
// sides take what they are given in the same step however the loopback schedules its threads.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/context.h"
#include "support/ship_rig.h"

namespace test {

class TwoClientRelay {
public:
    enum Side : std::size_t { kHost = 0, kPartner = 1 };

    explicit TwoClientRelay(const std::string& host_class = "alpha",
                            const std::string& partner_class = "beta");

    // Both sides signed in under their classes.
    [[nodiscard]] bool ok() const { return sides_[kHost].signed_in && sides_[kPartner].signed_in; }
    [[nodiscard]] ShipWireRig& side(Side s) { return sides_[s]; }
    [[nodiscard]] rt::Context& c(Side s) { return sides_[s].c(); }
    [[nodiscard]] Globals& g(Side s) { return sides_[s].g(); }

    // Server lines ("#" added where missing) to one side, or to both, run in the next step.
    void push(Side to, const std::string& line);
    void push(const std::string& line);

    // Delivers what waits, runs both clients one step each, then takes what they sent to pass across.
    void step(int steps = 1);

    // Every line passed on to a side so far, as it went out ("l,0#", "s_dC,1,2,alpha#").
    [[nodiscard]] const std::vector<std::string>& carried_to(Side s) const { return carried_[s]; }

private:
    // The relayed lines of what `from` sent since the last look.
    [[nodiscard]] std::string take_from(Side from);
    void deliver();

    std::array<ShipWireRig, 2> sides_;
    std::array<std::size_t, 2> read_{}; // messages of each side already looked at
    std::array<std::vector<std::string>, 2> carried_;
    std::array<std::string, 2> outbox_; // what each side gets at the start of the next step
};

// The line the server passes to the partners for one client message of `sender_class` (a text
// without its zero byte, as the loopback server reads it), or "" when it goes nowhere.
[[nodiscard]] std::string relayed_line(const ClientMessage& message, const std::string& sender_class);

} // namespace test
