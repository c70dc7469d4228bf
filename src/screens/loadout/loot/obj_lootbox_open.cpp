/*
 * Plays a granted loot crate as a timed animation with a reveal at its end. bhv_getLoot closes
 * other dialogs and menus, creates the dialog and only then fills in its size, kind, id, rarity
 * and crate look. From there on_step runs three counters one after another and derives both scales
 * from them, and reveal fills in the texts once all three are full. on_draw changes no state and
 * draws whatever those steps have left, so texts that are still empty before the reveal need no
 * check of their own.
 */
#include "screens/loadout/loot/obj_lootbox_open.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/store_link_fields.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kRevealSound = "snd_loot_reveal";
constexpr const char* kGoldCrate = "spr_lootcrate_gold";
constexpr int kNameColumn = 0, kIconColumn = 1, kDescriptionColumn = 5;
constexpr std::array<const char*, 6> kFighterPictures = {"spr_fighter_d", "spr_fighter_a", "spr_fighter_b",
                                                         "spr_fighter_c", "spr_fighter_e", "spr_fighter_f"};

// The pointer refers to a table inside the globals, so callers own nothing. An unknown kind gives
// null, which reveal and draw_item test before any lookup.
const base::Table* table_of(rt::Context& c, const std::string& kind) {
    if (kind == "f") return &c.g->fighter_data;
    if (kind == "d") return &c.g->drone_data;
    if (kind == "h") return &c.g->equipment_data;
    return nullptr;
}

// Each word starts with a space because reveal appends it to the rarity word: "r" and "d" give
// "Rare Drone".
std::string kind_word(const std::string& kind) {
    if (kind == "f") return " Fighter";
    if (kind == "d") return " Drone";
    if (kind == "h") return " Wearable";
    return "";
}

std::string rarity_word(const std::string& letter) {
    if (letter == "c") return "Common";
    if (letter == "u") return "Uncommon";
    if (letter == "r") return "Rare";
    return "";
}

} // namespace

double obj_lootbox_open::scale_of(int counter) {
    const double t = counter / 30.0;
    return (300 * t * t * t + 50) / 100;
}

void obj_lootbox_open::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    title_string = "Loot Crate";
    // The delay also lets build_buttons use the width and height that bhv_getLoot assigns after
    // create has returned.
    set_timer(kBuildTimer, kButtonsSteps);
}

void obj_lootbox_open::build_buttons(rt::Context& c) {
    // Both buttons name this dialog and carry the same action, so on_operation need not tell them
    // apart. Only ids are kept, and a button that could not be made leaves its field as it was.
    if (auto* b = ui::make_button(c, {.x = x + 16,
                                      .y = y + height - 74,
                                      .width = 128,
                                      .height = 64,
                                      .the_object = id(),
                                      .action = "close",
                                      .label = "OK",
                                      .picture = ui::kLargeButtonWindow,
                                      .depth = kButtonDepth}))
        cancel_button = b->id(); // the OK button, under the base's swapped name
    if (auto* b = ui::make_button(c, {.x = x + width - 32,
                                      .y = y - 22,
                                      .width = 48,
                                      .height = 48,
                                      .the_object = id(),
                                      .action = "close",
                                      .label = "",
                                      .picture = ui::kDialogClose,
                                      .depth = kCloseDepth}))
        ok_button = b->id(); // the close button, under the base's swapped name
}

void obj_lootbox_open::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    obj_modal_dialog::on_operation(c, op, caller);
    if (op == rt::kActionOp) gNetworkInput(c, "sm_gotLootBox");
}

void obj_lootbox_open::on_step(rt::Context& c) {
    // The else-if chain makes each stage wait for the one before. lootcrate_frame starts at 1, so
    // it needs 19 steps to reach 20.
    if (animation_frame < kGrowSteps)
        ++animation_frame;
    else if (lootcrate_frame < kOpenSteps)
        ++lootcrate_frame;
    else if (item_frame < kGrowSteps)
        ++item_frame;
    else if (!revealed)
        reveal(c);
    lootbox_scale = scale_of(animation_frame);
    item_scale = scale_of(item_frame);
}

void obj_lootbox_open::reveal(rt::Context& c) {
    // Set before the early returns below, so an item without a table row does not replay the
    // reveal and its sound on each later step.
    revealed = true;
    rarity_print_string = rarity_word(rarity_string);
    play_sound(c, c.assets.sound(kRevealSound));
    rarity_print_string += kind_word(item_type);
    const base::Table* table = table_of(c, item_type);
    if (!table) return;
    const std::optional<long long> row = drones::row_named(*table, item_xref);
    if (!row) return;
    title_string = table->at(*row, kNameColumn);
    if (item_type == "h") desc_string = table->at(*row, kDescriptionColumn);
}

void obj_lootbox_open::draw_item(rt::Context& c, double cx, double cy) {
    const base::Table* table = table_of(c, item_type);
    // Looked up on each draw because the item is already on screen while it grows, before reveal
    // has run.
    if (!table || !drones::row_named(*table, item_xref)) return;
    const long long id = base::to_whole(item_xref);
    if (item_type == "f") {
        // Ids count from 1 and the array from 0, so id 6 reads index 5. The bounds protect the
        // array whatever rows the fighter table holds.
        if (id >= 1 && id <= 6)
            c.draw.sprite_ext(c.assets.sprite(kFighterPictures[static_cast<std::size_t>(id - 1)]), 0, cx, cy,
                              item_scale, item_scale, 0, rt::c_white, 1);
    } else if (item_type == "d") {
        c.draw.sprite_ext(c.assets.sprite(drones::kDroneIcons), (item_xref - 1) * 2, cx, cy, item_scale * 0.8,
                          item_scale * 0.8, 0, rt::c_white, 1);
    } else {
        c.draw.sprite_ext(c.assets.sprite("spr_cosmetic_items"), base::to_number(table->at(id, kIconColumn)),
                          cx, cy, item_scale, item_scale, 0, rt::c_white, 1);
    }
}

void obj_lootbox_open::on_draw(rt::Context& c) {
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y - 20, x + width, y + height, 16, 16,
                          16, 16);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline(c, x + 16, y - 8, title_string, 2, rt::c_black);
    const double cx = x + width / 2, cy = y + height / 2 - 100;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, cx - 120, cy - 110, cx + 120, cy + 110,
                          24, 24, 24, 24);
    // Integer division holds a picture for several steps: lootcrate_frame 1 to 4 draws frame 0, 5
    // to 9 frame 1, and 20 frame 4, where it stays.
    c.draw.sprite_ext(c.assets.sprite(crate_sprite), lootcrate_frame / 5, cx, cy, lootbox_scale,
                      lootbox_scale, 0, rt::c_white, 1);
    if (item_frame > 0) {
        draw_item(c, cx, cy);
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Top,
                               .alpha = 1});
        draw_text_outline(c, cx, y + 322, rarity_print_string, 2, rt::c_black);
    }
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline_ext(c, cx, y + 376, desc_string, 2, rt::c_black, 28, width - 56);
}

void bhv_getLoot(rt::Context& c, const rt::ScriptArgs& a) {
    // Closing comes before create, since the new dialog would otherwise be closed along with the
    // rest.
    close_every_dialog(c);
    close_every_menu(c);
    if (StoreLinkFields* store = store_link(c.world)) store->pending_purchase = 0;
    auto* dialog = c.world.create<obj_lootbox_open>(16, 192);
    if (!dialog) return;
    dialog->width = ui::view_width(c) - 32;
    dialog->height = 490;
    dialog->depth = -100;
    // Each argument is read only if present. A missing kind stays empty and so has no table, and
    // the animation then runs without a picture or an item name.
    dialog->item_type = a.size() > 0 ? std::string(a[0]) : std::string();
    dialog->item_xref = a.size() > 1 ? base::to_number(a[1]) : 0;
    dialog->rarity_string = a.size() > 2 ? std::string(a[2]) : std::string();
    // Only the exact text "true" counts. This title replaces the one from on_create, and reveal
    // replaces it in turn when the item is found.
    if (a.size() > 3 && a[3] == "true") {
        dialog->crate_sprite = kGoldCrate;
        dialog->title_string = "Gold Loot Crate";
    }
}
