// What the older DRONE and FIGHTER screens share: a list of scrolling rows, one scroll group with the
// screen as its parent, pulled back after a drag; the after-purchase view that flashes and brings the rows
// back 15 steps and the inventory 30 steps later; the inventory panel under the rows; and the switch from
// the rows to a confirmation view.
//
// Both screens are opened by the server (they slide in from y 576) or re-made by their confirmation's
// cancel at y 128. Everything is placed relative to the screen's top, and the pull-back limits are
// measured from it, so the list behaves the same at any height the screen comes to rest at; on arrival
// the screen puts its inventory back at its place below that top.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"
#include "ui/obj_menu.h"
#include "ui/obj_scrollable_panel.h"

class RowListMenu : public obj_menu {
public:
    static constexpr int kConfirmOp = 0, kRemoveRowsOp = 2, kBuildRowsOp = 3, kInventoryOp = 4,
                         kAfterPurchaseOp = 6;
    static constexpr int kPullUpTimer = 0, kPullDownTimer = 1, kRowsTimer = 2, kInventoryTimer = 3;
    static constexpr int kRowsSteps = 15, kInventorySteps = 30;
    static constexpr double kPullStep = 16;
    static constexpr double kRowLeft = 8, kRowTop = 48;
    static constexpr double kInventoryTop = 550, kInventoryHeight = 216;
    static constexpr int kShakeSteps = 35;

    int active_slot = -1;
    std::vector<rt::InstanceId> scroll_group;
    int current_choice = -1;
    double my_arms = 0;

    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

protected:
    // The list's measures, relative to the screen's top. A row's tap area spans from b - 8 to b + 90
    // across, b the larger of view width / 2 - 50 and 240, and from button_top to button_bottom down.
    struct RowList {
        const char* row_type; // the rows' type name
        double pitch, height; // row spacing and height
        double button_top, button_bottom;
        double first_row_limit; // the pull up runs while the first row's top is below screen y + this
        double last_row_limit;  // the pull down runs while the last row's top is above screen y + this
        int inventory_type;     // the inventory panel's kind
        int inventory_depth;    // 0 keeps the panel's own
    };
    explicit RowListMenu(const RowList& list) : list_(list) {}

    virtual void build_rows(rt::Context& c) = 0;
    virtual void build_confirmation(rt::Context& c) = 0;
    // Run once the screen has arrived, after the rows are rebuilt: the inventory goes to its place.
    virtual void place_on_arrival(rt::Context& c);
    virtual void make_inventory(rt::Context& c);

    [[nodiscard]] std::vector<obj_scrollable_panel*> rows(rt::Context& c) const;
    // A row of the list's type at (8, top - y) of the screen, sized and with its tap area; null when it
    // could not be made.
    obj_scrollable_panel* make_row(rt::Context& c, double top);
    // Adds a row to the scroll group; finish_group gives every row the finished group.
    void add_to_group(const obj_scrollable_panel& row) { scroll_group.push_back(row.id()); }
    void finish_group(rt::Context& c);
    void remove_rows(rt::Context& c);
    // Row r back at its home place, 48 + pitch x r below the screen's top.
    void rows_home(rt::Context& c);
    // A confirmation panel of `kind` for `active_slot`, as wide as the rows, at `top` below the screen's
    // top: the upgrade type, the card (`my_arms`), the powerup price and the gold text ("" for none).
    void make_confirm_panel(rt::Context& c, int kind, double top, double panel_height,
                            const char* upgrade_type, double card, double powerups,
                            const std::string& gold_text);
    // From the rows to the confirmation: the rows and the inventory go, menu_mode 2.
    void open_confirmation(rt::Context& c);
    [[nodiscard]] const RowList& list() const { return list_; }

private:
    RowList list_;
};
