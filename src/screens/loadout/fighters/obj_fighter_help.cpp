/*
 * Shows a help dialog whose topic buttons swap its title and body in place instead of opening
 * further windows. open_fighter_help creates and sizes the dialog, build_buttons lays the topics
 * along its lower right, and a button's action string comes back through handle_action. The next
 * draw then shows the new text. Actions that are not topics go on to the base dialog.
 */
#include "screens/loadout/fighters/obj_fighter_help.h"

#include "base/number.h"
#include "core/state/stat_readers.h"
#include "ui/button_fields.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kIntroduction =
    "Fighters gather resources for you while you are away, and their help in battle is what wins the "
    "hardest fights.\n\nChoose a topic below to learn more.";

// The action is the key that handle_action compares, and it can differ from the label: "Harvest"
// sends "cargo". The two distances run from the dialog's right and bottom edges to the button's
// top left corner.
struct Topic {
    const char* label;
    const char* action;
    double right, above_bottom;
};
// With buttons of 128 by 64, the columns touch at 136 from the right edge and the rows are 4
// apart.
constexpr std::array<Topic, 4> kTopics{{{"Harvest", "cargo", 264, 136},
                                        {"Offline", "offline", 136, 136},
                                        {"Fuel", "fuel", 264, 68},
                                        {"Joining", "join", 136, 68}}};

} // namespace

std::string harvest_hours_text(double harvest_ms) {
    // Converts milliseconds to hours, so 7200000 reads "2".
    return base::format_number(harvest_ms / 3600000);
}

obj_fighter_help* open_fighter_help(rt::Context& c, bool from_older_screen) {
    auto* d = c.world.create<obj_fighter_help>(16, 192);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    // The size is set after creation, so on_create cannot rely on it; the older screen gets its
    // own height.
    d->height = from_older_screen ? obj_fighter_help::kOlderHeight : obj_fighter_help::kHeight;
    d->depth = -100;
    return d;
}

void obj_fighter_help::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    title_string = "Fighter Academy";
    body_string = kIntroduction;
    draw_things = 0;
    nokay = 1; // only the close button of the base
}

void obj_fighter_help::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    // The buttons are separate instances that would outlive the dialog, so they are removed with
    // it. They are held by id and looked up at this moment instead of being kept as pointers.
    for (rt::InstanceId b : topic_buttons)
        c.world.destroy(c.world.find(b));
}

void obj_fighter_help::build_buttons(rt::Context& c) {
    // The base builds its own buttons first. The topic positions depend on the dialog's final
    // width and height, so this has to run after open_fighter_help has set them.
    obj_modal_dialog::build_buttons(c);
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        const Topic& t = kTopics[i];
        if (auto* b = ui::make_button(c, {.x = x + width - t.right,
                                          .y = y + height - t.above_bottom,
                                          .width = 128,
                                          .height = 64,
                                          .the_object = id(),
                                          .action = t.action,
                                          .label = t.label,
                                          .depth = -380}))
            topic_buttons[i] = b->id();
    }
}

void obj_fighter_help::on_draw(rt::Context& c) {
    draw_window(c, height + kFrameExtra);
    draw_title(c);
    draw_body(c, y + kBodyTop);
}

// A topic changes nothing but the two strings, so topics can be read in any order and repeated,
// and the introduction does not return while the dialog stays open.
void obj_fighter_help::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "fuel") {
        title_string = "Fuel Help";
        body_string = "Every harvest costs a fighter one fuel. A fighter without fuel can no longer go on "
                      "harvests, and every fighter is refuelled when you prestige.";
    } else if (caller_action == "cargo") {
        // The hours come from the balance stat alone. harvest_preview multiplies the same stat by
        // the player's "fg_r", so its time can differ from the one quoted here.
        title_string = "Harvest Help";
        body_string = "Send fighters on missions to gather powerups, gold or stardust. How much they bring "
                      "back depends on the fighter, your level and your upgrades. A harvest takes " +
                      harvest_hours_text(getBalanceStat(c, "fg_pu")) +
                      " hours; the Hangar Logistics upgrades of the Base tree make it quicker.";
    } else if (caller_action == "join") {
        title_string = "Summon Fighter";
        body_string = "Summon a fighter from its slot to fly beside you in battle. Summoning costs no fuel.";
    } else if (caller_action == "offline") {
        title_string = "Offline";
        body_string =
            "Fighters on a harvest keep gathering while you are offline. Start their harvests before "
            "you log off.";
    } else {
        // Without this call the base dialog's own actions, such as closing, would be swallowed.
        obj_modal_dialog::handle_action(c, caller_action);
    }
}
