// The node dialogs of the prestige and the premium tree: a node's picture, name, description and prices,
// with the buttons that pick it (prestige) or buy it (premium).
//
// The tapped node fills it at (16, 128), view width − 32 by 676. Opening disables its screen's buttons
// (screen operation 1), closing enables them (operation 2) and removes every button it made. One step
// after opening it makes "Close" and the close mark, and for a node not owned the buttons of its prices
// (prestige: "Gold Ship" on a ship node with a gem price, "Buy" or, for a picked node, "Unbuy" beside each
// price; premium: "Get Gems" and "Buy" by the gem price, a stardust "Buy" it does not answer). The labels
// keep the status they were made with. A dialog made without a node (by the server) shows only "Close"
// and the close mark.
//
// A pick is refused, and its prerequisite shakes and every dialog closes, while the prerequisite is
// neither owned nor picked; a price that does not fit the balance (prestige: with what is picked in that
// currency; premium: the balance alone) shakes 60 steps and the dialog stays. A prestige pick marks the
// node picked, adds the price to its currency's total and shows the balance left; "Unbuy" un-picks the
// direct children and the node. A premium purchase marks the node owned at once and sends its card, at
// most once a visit to the screen (a repeat closes the dialog and traces).
#pragma once

#include <string>
#include <vector>

#include "ui/obj_modal_dialog.h"

class obj_upgrade_tree_item;

class obj_upgrade_node_dialog : public obj_modal_dialog {
public:
    static constexpr double kWidthMargin = 32, kHeight = 676, kLeft = 16, kTop = 128;
    static constexpr double kGemRowDrop = 168, kStardustRowDrop = 274;

    explicit obj_upgrade_node_dialog(bool premium_tree) : premium(premium_tree) {}

    const bool premium;
    rt::InstanceId node = 0; // the node that opened it; 0 when the server made it
    std::string icon_index;
    std::vector<rt::InstanceId> children;
    double prestige_cost = 0, premium_cost = 0;
    rt::InstanceId req_targ = 0;
    std::string card;
    double zazz_time = 0;
    int zazz_prestige = 0, zazz_premium = 0;
    rt::InstanceId close_text_button = 0, side_button = 0, gem_button = 0, stardust_button = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;

    // Fills the fields from the node.
    void take_node(const obj_upgrade_tree_item& from);

protected:
    [[nodiscard]] obj_upgrade_tree_item* own_node(rt::Context& c) const;
    // The prerequisite check of both dialogs: true (and the prerequisite shaking, every dialog closed)
    // when the prerequisite is another node with status 0.
    bool prerequisite_refuses(rt::Context& c);
    void shake_price(bool gems);
    virtual void build_price_buttons(rt::Context& c, int status) = 0;
    rt::InstanceId price_button(rt::Context& c, double drop, const std::string& what,
                                const std::string& label);

private:
    [[nodiscard]] const char* screen_type() const;
    void draw_prices(rt::Context& c);
};

class obj_prestige_menu_dialog : public obj_upgrade_node_dialog {
public:
    static constexpr const char* kTypeName = "obj_prestige_menu_dialog";
    obj_prestige_menu_dialog() : obj_upgrade_node_dialog(false) {}

    void handle_action(rt::Context& c, const std::string& caller_action) override;

protected:
    void build_price_buttons(rt::Context& c, int status) override;

private:
    void pick(rt::Context& c, bool gems);
    void unbuy(rt::Context& c);
};

class obj_premium_menu_dialog : public obj_upgrade_node_dialog {
public:
    static constexpr const char* kTypeName = "obj_premium_menu_dialog";
    obj_premium_menu_dialog() : obj_upgrade_node_dialog(true) {}

    void handle_action(rt::Context& c, const std::string& caller_action) override;

protected:
    void build_price_buttons(rt::Context& c, int status) override;

private:
    void buy(rt::Context& c);
};

// The prestige confirmation: "Prestige" runs the target's "complete_prestige", "Prestige to 1" (while
// own `p_l` is above 0) its "zero_prestige"; "close" sends nothing. It disables the prestige screen's
// buttons while open.
class obj_confirm_prestige_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_confirm_prestige_dialog";
    rt::InstanceId to_one_button = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
};
