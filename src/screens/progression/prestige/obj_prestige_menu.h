// The prestige screen ("Base") and the premium screen ("Mega"): menu screens over the running level that
// show an upgrade tree under the currency display.
//
// Opening one takes the bottom bar's buttons away (bar operation 1), runs the menu base's set-up, takes
// the whole view height at (0, 0) (a screen the server makes at y 576 moves there with its close button),
// asks for the owned list ("sm_ui,c"), swaps the HUD's powerup display for the prestige currency display
// at (8, 8) (gems only on the premium screen), makes "Back" (and on the prestige screen "Accept
// Upgrades") and the tree view at (48, 80). As it stands at its place from the start, the base's arrival
// (operation 2) comes in its first step. Operations 1 and 2 disable and enable its buttons; every dialog
// over it calls them.
//
// "close" is ignored under a dialog; otherwise the picks are dropped and the screen closes. The close
// button and Backspace (the bar's) close it at once, dialog or not. Closing, by any road, removes its own
// buttons, its close button and its dialogs with theirs (never another screen's: the checkpoint's buttons
// stay), the currency display, the tree with its nodes and the powerup display; every pick returns to 0;
// and unless a checkpoint screen stands, the bar and a powerup display at (88, 92) come back.
//
// On the prestige screen "Accept Upgrades" opens the confirmation; its "complete_prestige" or
// "zero_prestige" runs the confirmed prestige once in the screen's life (prestige_run.h). The picks are
// local until then: the client deducts nothing and checks nothing but the balances.
#pragma once

#include <string>
#include <vector>

#include "ui/obj_menu.h"

class obj_upgrade_screen : public obj_menu {
public:
    static constexpr int kDisableOp = 1;
    static constexpr int kEnableOp = 2;
    static constexpr double kTreeLeft = 48, kTreeTop = 80;
    static constexpr double kTopBarHeight = 80;

    explicit obj_upgrade_screen(bool premium_tree) : premium(premium_tree) {}

    const bool premium;
    rt::InstanceId back_button = 0;
    rt::InstanceId resource_display = 0;
    rt::InstanceId tree_view = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

protected:
    // The screen's own buttons, for disabling and for its closing.
    [[nodiscard]] virtual std::vector<rt::InstanceId> own_buttons() const { return {back_button}; }
    virtual void handle_action(rt::Context& c, rt::Instance* caller);
    void close(rt::Context& c);

private:
    void set_buttons_enabled(rt::Context& c, bool enabled);
};

class obj_prestige_menu : public obj_upgrade_screen {
public:
    static constexpr const char* kTypeName = "obj_prestige_menu";
    obj_prestige_menu() : obj_upgrade_screen(false) {}

    double working_prestige = 0;             // stardust total of the picks
    double working_premium = 0;              // gem total of the picks
    std::vector<std::string> currency_types; // "p" or "g" by node index, sized by the node count
    rt::InstanceId accept_button = 0;
    bool confirmed = false; // the confirmed prestige has run

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;

    // The letter a picked node was paid with; "" outside the table.
    [[nodiscard]] std::string letter_of(long long node) const;
    void set_letter(long long node, const std::string& letter);

protected:
    [[nodiscard]] std::vector<rt::InstanceId> own_buttons() const override {
        return {back_button, accept_button};
    }
    void handle_action(rt::Context& c, rt::Instance* caller) override;

private:
    void open_confirmation(rt::Context& c);
};

class obj_premium_menu : public obj_upgrade_screen {
public:
    static constexpr const char* kTypeName = "obj_premium_menu";
    obj_premium_menu() : obj_upgrade_screen(true) {}

    void on_create(rt::Context& c) override;

    // The cards bought in this opening: each is sent at most once a visit.
    std::vector<std::string> cards_sent;
};

// Every node of the prestige tree at status 2 runs its operation 3 (un-picked).
void drop_every_pick(rt::Context& c);
