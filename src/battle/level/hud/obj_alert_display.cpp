/*
 * Keeps a list of alert instances, draws them as a row that spills into a column, and turns a tap
 * into the named action of the alert under it. Operations and the server's script both end in add,
 * which refuses a second alert of a kind. Each step clears the drawn flags, drawing sets them
 * again together with the tap squares, and taps trust only those, so an alert that was not drawn
 * cannot be tapped. The frame sprite is made at run time, and its id is also kept in the globals.
 */
#include "battle/level/hud/obj_alert_display.h"

#include <algorithm>
#include <array>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/hud/obj_alert.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "ui/drawing.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kStoryPlayer = "obj_story_player";
constexpr const char* kMenuBarController = "obj_menu_controller";
constexpr const char* kFrameWindow = "spr_large_button_window";
constexpr int kFrameWindowFrame = 2;
constexpr double kIconScale = 0.9;
constexpr double kBadgeScale = 1.8;
constexpr double kColumnTop = 70; // the column's first square is one side below this
constexpr const char* kDefaultIcon = "spr_alert_default";
constexpr const char* kLevelBadge = "spr_alert_level_badge";

// What each kind that the bar adds itself runs and shows.
struct Kind {
    int type;
    const char* script;
    const char* icon;
};
// kStoreOfferAlertKind has no row, so add_kind ignores it, though scr_addAlert can still add that
// number. The script names are looked up as text when tapped and must match the registered ones
// exactly.
constexpr std::array<Kind, 11> kKinds{{
    {kPrestigeAlertKind, "scr_prestigeStart", "spr_alert_prestige"},
    {kJoinAlertKind, "scr_joinAuto", "spr_alert_join"},
    {kRateAlertKind, "scr_rateAuto", "spr_alert_rate"},
    {kCharacterAlertKind, "scr_characterMenu", "spr_alert_character"},
    {kAdAlertKind, "scr_watchAd", "spr_alert_ad"},
    {kFighterAlertKind, "scr_joinFighter", "spr_alert_fighter"},
    {kChatAlertKind, "scr_joinDiscord", "spr_alert_chat"},
    {kMorePowerupsAlertKind, "scr_getMore", "spr_alert_powerups"},
    {kGrindAlertKind, "scr_startGrind", "spr_alert_grind"},
    {kReturnAlertKind, "scr_returnToBoss", "spr_alert_return"},
    {kStarterAlertKind, "scr_starterPack", "spr_alert_starter"},
}};

// The pictures the server may name by number for the alerts it adds.
constexpr std::array<const char*, 6> kServerIcons{"spr_alert_ace",  "spr_alert_starter",
                                                  "spr_alert_ad",   "spr_alert_powerups",
                                                  "spr_alert_chat", "spr_alert_prestige"};

const Kind* kind_of(int type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

double view_w(rt::Context& c) {
    return ui::view_width(c);
}

} // namespace

rt::SpriteId server_alert_icon(rt::Context& c, std::string_view number) {
    if (!base::is_number(number)) return c.assets.sprite(kDefaultIcon);
    const double n = base::to_number(number);
    for (std::size_t i = 0; i < kServerIcons.size(); ++i)
        if (n == static_cast<double>(i)) return c.assets.sprite(kServerIcons[i]);
    return c.assets.sprite(kDefaultIcon);
}

void obj_alert_display::on_create(rt::Context& c) {
    width = view_w(c) - kWidthMargin;
    if (!c.g) return;
    bool owned = false; // by a bar still alive, which keeps it
    // A frame id left in the globals is freed unless another live bar draws with it, since freeing
    // it then would take that bar's picture away.
    c.world.for_each(kTypeName, [&](rt::Instance& i) {
        auto* other = dynamic_cast<obj_alert_display*>(&i);
        if (other && other != this && other->button_sprite == c.g->alert_bar_frame) owned = true;
    });
    if (c.g->alert_bar_frame != rt::kNone && !owned) c.draw.free_sprite(c.g->alert_bar_frame);
    button_sprite =
        scr_createWindowSprite(c, c.assets.sprite(kFrameWindow), kFrameWindowFrame,
                               static_cast<int>(obj_alert::kSide), static_cast<int>(obj_alert::kSide));
    c.g->alert_bar_frame = button_sprite;
    // The character alert is there from the start once the level reaches m_strt, or at any level
    // after a first prestige.
    if (c.g->level >= getBalanceStat(c, "m_strt") || c.g->prestige_count > 0)
        add_kind(c, kCharacterAlertKind);
}

void obj_alert_display::on_destroy(rt::Context& c) {
    // The alerts are instances of their own and would outlive the bar. The loop runs over a copy,
    // so destroying them does not disturb it.
    for (obj_alert* a : alerts(c))
        c.world.destroy(a);
    alert_list.clear();
    if (button_sprite != rt::kNone) c.draw.free_sprite(button_sprite);
    // The global is cleared only while it still names this bar's frame; a newer bar may have put
    // its own there.
    if (c.g && c.g->alert_bar_frame == button_sprite) c.g->alert_bar_frame = rt::kNone;
    button_sprite = rt::kNone;
}

// The list holds ids instead of pointers, so an alert destroyed elsewhere simply drops out of the
// result. Its id stays in alert_list until the rotation timer sweeps it.
std::vector<obj_alert*> obj_alert_display::alerts(rt::Context& c) {
    std::vector<obj_alert*> out;
    for (const rt::InstanceId id : alert_list)
        if (auto* a = c.world.find_as<obj_alert>(id)) out.push_back(a);
    return out;
}

obj_alert* obj_alert_display::alert_of(rt::Context& c, int type) {
    for (obj_alert* a : alerts(c))
        if (a->type == type) return a;
    return nullptr;
}

obj_alert* obj_alert_display::add(rt::Context& c, int type, std::string_view script, rt::SpriteId icon,
                                  int sub_icon, double ttl) {
    if (alert_of(c, type)) return nullptr;
    auto* a = c.world.create<obj_alert>(x, y);
    if (!a) return nullptr;
    a->type = type;
    a->script = std::string(script);
    a->icon = icon;
    a->sub_icon = sub_icon;
    a->ttl = ttl;
    alert_list.push_back(a->id());
    // In a view 720 wide, width is 440: seven alerts take 406 and stand still, an eighth makes 464
    // and starts the rotation.
    if (static_cast<double>(alert_list.size()) * obj_alert::kSide > width)
        set_timer(kRotateTimer, kRotateSteps);
    return a;
}

void obj_alert_display::remove(rt::Context& c, int type) {
    obj_alert* a = alert_of(c, type);
    if (!a) return;
    // The id is taken out while the alert still exists, because it is read from the alert itself.
    std::erase(alert_list, a->id());
    c.world.destroy(a);
}

void obj_alert_display::add_kind(rt::Context& c, int type) {
    const Kind* k = kind_of(type);
    if (!k) return;
    const rt::SpriteId icon = c.assets.sprite(k->icon);
    if (type == kAdAlertKind) {
        const int count = c.g ? c.g->ad_count : 0;
        // The remainder of a negative count is negative, so 3 is added before the second one: -1
        // gives 2, and 4 gives 1.
        add(c, type, k->script, icon, ((count % 3) + 3) % 3);
    } else if (type == kFighterAlertKind) {
        // The type counts from 1 and the icon's frames from 0. Callers must set fighter_join_type
        // before the operation runs, as it is read here once.
        add(c, type, k->script, icon, base::to_int(fighter_join_type - 1), kFighterAlertLevels);
    } else {
        add(c, type, k->script, icon);
    }
}

void obj_alert_display::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kAddPrestigeAlertOp:
        add_kind(c, kPrestigeAlertKind);
        break;
    case kAddJoinAlertOp:
        add_kind(c, kJoinAlertKind);
        break;
    case kRemoveJoinAlertOp:
        remove(c, kJoinAlertKind);
        break;
    case kAddRateAlertOp:
        add_kind(c, kRateAlertKind);
        break;
    case kRemoveRateAlertOp:
        remove(c, kRateAlertKind);
        break;
    case kAddCharacterAlertOp:
        add_kind(c, kCharacterAlertKind);
        break;
    case kAddAdAlertOp:
        add_kind(c, kAdAlertKind);
        break;
    case kAddGrindAlertOp:
        add_kind(c, kGrindAlertKind);
        break;
    case kAddReturnAlertOp:
        add_kind(c, kReturnAlertKind);
        break;
    case kAddStarterAlertOp:
        add_kind(c, kStarterAlertKind);
        break;
    case kAddFighterAlertOp:
        add_kind(c, kFighterAlertKind);
        break;
    case kRemoveFighterAlertOp:
        remove(c, kFighterAlertKind);
        break;
    case kAddChatAlertOp:
        add_kind(c, kChatAlertKind);
        break;
    case kRemoveChatAlertOp:
        remove(c, kChatAlertKind);
        break;
    case kRemoveAlertOp:
        // Reads the field that remove_alerts has just set on this bar; this is also the way out
        // for kinds without a remove operation of their own.
        remove(c, base::to_int(remove_type));
        break;
    case kAddMorePowerupsAlertOp:
        add_kind(c, kMorePowerupsAlertKind);
        break;
    default:
        break;
    }
}

void obj_alert_display::on_timer(rt::Context& c, int timer) {
    if (timer != kRotateTimer) return;
    // Dead ids go first, so that they neither take a turn at the front nor keep the timer running
    // once the live alerts fit.
    std::erase_if(alert_list, [&](rt::InstanceId id) { return !c.world.find_as<obj_alert>(id); });
    // Rotating through reverse iterators shifts to the right: A, B, C becomes C, A, B.
    if (alert_list.size() > 1) std::rotate(alert_list.rbegin(), alert_list.rbegin() + 1, alert_list.rend());
    if (static_cast<double>(alert_list.size()) * obj_alert::kSide > width)
        set_timer(kRotateTimer, kRotateSteps);
}

void obj_alert_display::on_step(rt::Context& c) {
    // The draw pass that follows gives the squares again; one that draws nothing leaves none.
    for (obj_alert* a : alerts(c))
        a->drawn = false;
}

// The three points place the frame, the icon and the badge, whose offsets differ slightly between
// row and column. The fighter's level serves as the badge's frame number.
void obj_alert_display::draw_alert(rt::Context& c, obj_alert& a, double fx, double fy, double ix, double iy,
                                   double bx, double by) {
    c.draw.sprite(button_sprite, 0, fx, fy);
    c.draw.sprite_ext(a.icon, a.sub_icon, ix, iy, kIconScale, kIconScale, 0, rt::c_white, 1);
    if (a.type == kFighterAlertKind)
        c.draw.sprite_ext(c.assets.sprite(kLevelBadge), fighter_join_level, bx, by, kBadgeScale, kBadgeScale,
                          0, rt::c_white, 1);
    a.drawn = true;
}

void obj_alert_display::on_draw(rt::Context& c) {
    // With a story player present nothing is drawn, and as on_step has cleared the flags, taps
    // find no alert either.
    if (c.world.any(kStoryPlayer)) return;
    const double row_end = view_w(c) - kRowMargin;
    int column = 0;
    const std::vector<obj_alert*> list = alerts(c);
    for (std::size_t i = 0; i < list.size(); ++i) {
        obj_alert& a = *list[i];
        const double offset = obj_alert::kSide * static_cast<double>(i);
        // In a view 720 wide the row ends at 420, so index 7 at offset 406 still fits and index 8
        // at 464 opens the column, at y 128.
        if (offset < row_end) {
            const double fx = x + offset;
            draw_alert(c, a, fx, y, fx + 29, y + 28, fx + 50, y + 50);
            // In the row the tap square sits 2 right of and below the frame; in the column the two
            // coincide.
            a.tap_x = fx + 2;
            a.tap_y = y + 2;
        } else {
            ++column;
            const double fy = kColumnTop + obj_alert::kSide * column;
            draw_alert(c, a, 0, fy, 29, fy + 30, 50, fy + 51);
            a.tap_x = 0;
            a.tap_y = fy;
        }
    }
}

void obj_alert_display::on_global_tap(rt::Context& c, double px, double py) {
    if (!c.g || !c.g->start_received) return;
    if (c.world.any(obj_gui_basis::kTypeName)) return;
    for (obj_alert* a : alerts(c)) {
        if (!a->holds(px, py)) continue;
        // The action may destroy this very alert, as scr_returnToBoss does, so nothing here
        // touches the list after the call. A name without a registered action uses up the tap with
        // no effect.
        if (rt::Script s = c.g->alert_actions.find(a->script)) s(c, {});
        return; // the squares do not overlap: one tap, one alert
    }
}

// Offers the alert to every live bar. The type is noted in add_type even when the kind is already
// present or the action is unknown.
void scr_addAlert(rt::Context& c, const rt::ScriptArgs& a) {
    const double type = base::to_number(a[0]);
    const std::string_view name = a[1];
    c.world.for_each(obj_alert_display::kTypeName, [&](rt::Instance& i) {
        auto* bar = dynamic_cast<obj_alert_display*>(&i);
        if (!bar) return;
        bar->add_type = type;
        if (bar->alert_of(c, base::to_int(type))) return;
        // Checking the name before adding keeps out an icon that would do nothing when tapped; the
        // server's mistake is traced instead.
        if (!c.g || !c.g->alert_actions.has(name)) {
            trace(c, "alert with unknown action " + std::string(name));
            return;
        }
        bar->add(c, base::to_int(type), name, server_alert_icon(c, a[2]));
    });
}

// Opens a dialog and does not change the mode itself: the dialog is given the menu controller's
// type and "enter_grind" to act with. Its width leaves 16 free on both sides of the view.
void scr_startGrind(rt::Context& c, const rt::ScriptArgs&) {
    auto* d = c.world.create<obj_modal_dialog>(16, 128);
    if (!d) return;
    d->width = view_w(c) - 32;
    d->height = 556;
    d->depth = -100;
    d->title_string = "Grind Mode";
    d->body_string =
        "In grind mode, you can keep killing enemies on the same level to harvest gold. Powerups do "
        "not drop during Grind Mode.";
    d->things_sprite = c.assets.sprite("spr_grind_picture");
    d->icon = 0;
    d->uiTextValue = "";
    d->action_object = c.types.find(kMenuBarController);
    d->action = "enter_grind";
}

// Sends the boss return first and then the current level, or 0 without globals, and takes the
// return alert off every bar.
void scr_returnToBoss(rt::Context& c, const rt::ScriptArgs&) {
    gNetworkInput(c, "sm_BossReturn#");
    gNetworkInput(c, "sm_LC," + std::to_string(c.g ? c.g->level : 0) + "#");
    remove_alerts(c, kReturnAlertKind);
}

// Both names must stay equal to the script names in kKinds, or the grind and return alerts stop
// answering taps.
void register_alert_bar_actions(rt::Context& c) {
    if (!c.g) return;
    c.g->alert_actions.add("scr_startGrind", &scr_startGrind);
    c.g->alert_actions.add("scr_returnToBoss", &scr_returnToBoss);
}
