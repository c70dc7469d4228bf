// A client on the loopback server with the upgrade screens at hand: the alert rig's room with the bottom
// bar and the HUD's powerup display, the own stardust and gems set as the server sets them, the chooser
// opened as the prestige alert opens it, the screens' and dialogs' buttons pressed as a player presses
// them (up to their delivery), and taps on tree nodes where they are seen.
#pragma once

#include <string>
#include <vector>

#include "support/alert_rig.h"

class obj_prestige_menu;
class obj_premium_menu;
class obj_upgrade_tree_item;

namespace test {

class PrestigeRig : public AlertRig {
public:
    explicit PrestigeRig(int view_width = 522, const std::string& stardust = "100",
                         const std::string& gems = "100");
    // The chooser from the prestige alert's script, with its buttons made.
    void open_chooser();
    // The chooser, then its "prestige" or "premium" button.
    obj_prestige_menu* open_prestige();
    obj_premium_menu* open_premium();
    [[nodiscard]] obj_prestige_menu* prestige();
    [[nodiscard]] obj_premium_menu* premium();
    // The live node of a tree by its index; null when none.
    [[nodiscard]] obj_upgrade_tree_item* node(long long index, bool premium_tree = false);
    // A tap on the middle of a node's square.
    void tap_node(long long index, bool premium_tree = false);
    // Presses the live button with that action (the newest when several have it), up to its delivery;
    // false when there is none.
    bool press(const std::string& action);
    // A node tapped and its dialog's button pressed once the dialog has built it.
    void pick(long long index, const std::string& action, bool premium_tree = false);
    // The prestige screen opened, "Accept Upgrades" and then the confirmation's button.
    void confirm(const std::string& action = "ok");
    // What the client sent from now on.
    void mark() { mark_ = texts().size(); }
    [[nodiscard]] std::vector<std::string> sent_since_mark();
    // Steps on, the server speaking now and then as a real one does, so a long wait never times out.
    void wait(long long steps);
    // Whether a button with that action lives.
    [[nodiscard]] bool has_button(const std::string& action);

private:
    std::size_t mark_ = 0;
};

} // namespace test
