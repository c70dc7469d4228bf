/*
 * Turns a role number into an icon, a text and a drawing, and lets the player look roles up in a
 * grid. Less 83, the number splits into a family (divided by 4) and a tier (the remainder), which
 * index the tables at the top. The help dialog maps a press to a role, stores it and leaves the
 * drawing to gfx_drawRoleInfo, which the rating dialogs use too.
 */
#include "screens/progression/social/rating_parts.h"

#include "base/number.h"
#include "core/state/stat_readers.h"
#include "screens/progression/social/rating_dialogs.h"
#include "ui/ui_look.h"

namespace {

constexpr int kFamilies = 4, kTiers = 4;
// Grid rows from the top: Knight, Benefactor, Rogue, Tycoon, as first role of each row.
constexpr int kRowFirstRole[kFamilies] = {87, 91, 95, 83};
constexpr double kGridLeft = 38, kGridTop = 88;
constexpr double kLineGap = 24;

struct Family {
    const char* name;
    const char* traits;
    const char* bonus;
    const char* values[kTiers];
};

// By family number: Tycoon, Knight, Benefactor, Rogue.
constexpr Family kFamiliesText[kFamilies] = {
    {" Tycoon: ", " Idle and Greedy. Get ", " bonus gold.", {"10%", "25%", "50%", "100%"}},
    {" Knight: ",
     " Active and Generous. Get ",
     " additonal powerups.",
     {"1/3", "2/3", "3/3", "4/3"}}, // verbatim
    {" Benefactor: ", " Idle and Generous. Get ", " bonus Stardust.", {"10%", "25%", "50%", "100%"}},
    {" Rogue: ",
     " Active and Greedy. Get ",
     " bonus arms and missile crit chance.",
     {"5%", "10%", "20%", "50%"}},
};
constexpr const char* kTierNames[kTiers] = {"Bronze", "Silver", "Gold", "Diamond"};
// The balance stat whose value role_text prints for each tier, in the order of kTierNames.
constexpr const char* kTierCounts[kTiers] = {"b_rt", "s_rt", "g_rt", "d_rt"};

bool is_role(int role) {
    return role >= kFirstRole && role <= kLastRole;
}

} // namespace

int role_family_icon(int role) {
    // The icon sheet starts with Knight while the role numbers start with Tycoon, so the family
    // moves on by 3 modulo 4: 83 gives 3, 87 gives 0 and 95 gives 2.
    return ((role - kFirstRole) / kTiers + 3) % kFamilies;
}

std::string role_text(rt::Context& c, int role) {
    if (role == 0) return "Players with enough Ratings receive Roles. Roles grant permanent bonuses.";
    if (!is_role(role)) return "";
    // Role 88 is 5 past the first: 5 / 4 = 1 is Knight and 5 % 4 = 1 is Silver, with the value
    // "2/3".
    const int family = (role - kFirstRole) / kTiers, tier = (role - kFirstRole) % kTiers;
    const Family& f = kFamiliesText[family];
    return std::string(kTierNames[tier]) + f.name +
           base::format_number(getBalanceStat(c, kTierCounts[tier])) + f.traits + f.values[tier] + f.bonus;
}

void gfx_drawRoleInfo(rt::Context& c, double x, double y, int role) {
    // Leaves before the text style is set, so an unknown role changes no drawing state.
    if (role != 0 && !is_role(role)) return;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    rt::TextBlockOptions wrap{};
    wrap.separation = kLineGap;
    if (role == 0) {
        c.draw.sprite(c.assets.sprite(kAllRoles), 0, x + 8, y + 8);
        wrap.wrap_width = ui::view_width(c) - 32 - 24 - 120;
        c.draw.text_ext(x + 140, y + 8, role_text(c, role), wrap);
    } else {
        const int tier = (role - kFirstRole) % kTiers;
        c.draw.sprite(c.assets.sprite(kTierFrames), tier, x + 56, y + 40);
        c.draw.sprite(c.assets.sprite(kFamilyIcons), role_family_icon(role), x + 56, y + 40);
        wrap.wrap_width = ui::view_width(c) - 32 - 108 - 24;
        c.draw.text_ext(x + 108, y + 8, role_text(c, role), wrap);
    }
    c.draw.reset_state();
}

obj_rating_help* open_rating_help(rt::Context& c) {
    // Must come before the create, or the help would be closed too.
    close_every_dialog(c);
    auto* d = c.world.create<obj_rating_help>(16, 128);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    d->height = 556;
    d->title_string = "Rating System";
    return d;
}

void obj_rating_help::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    draw_things = 0;
    nokay = 1;
}

// Cells are 64 wide at a step of 84, so the 20 between columns hit nothing, while rows touch and
// the half-open test gives a shared edge to the lower one. With the dialog at (16, 128) the grid
// starts at (54, 216): a press at (150, 300) is column 1 of row 1, role 91 + 1 = 92.
int obj_rating_help::role_at(double px, double py) const {
    for (int i = 0; i < kFamilies; ++i)
        for (int j = 0; j < kTiers; ++j) {
            const double left = x + kGridLeft + kColumnGap * j, top = y + kGridTop + kCell * i;
            if (px >= left && px < left + kCell && py >= top && py < top + kCell) return kRowFirstRole[i] + j;
        }
    return -1;
}

void obj_rating_help::on_global_press(rt::Context&, double px, double py) {
    const int hit = role_at(px, py);
    // A press outside the cells keeps the role picked before.
    if (hit >= 0) role = hit;
}

void obj_rating_help::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    for (int i = 0; i < kFamilies; ++i)
        for (int j = 0; j < kTiers; ++j) {
            const double cx = x + kGridLeft + kColumnGap * j + kCell / 2,
                         cy = y + kGridTop + kCell * i + kCell / 2;
            c.draw.sprite(c.assets.sprite(kTierFrames), j, cx, cy);
            // The row serves as the icon frame because kRowFirstRole and the icon sheet list the
            // families in the same order; reordering one needs the other changed too.
            c.draw.sprite(c.assets.sprite(kFamilyIcons), i, cx, cy);
        }
    if (role < 0) {
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Top});
        c.draw.text(x + width / 2, y + height - 120, "Tap a role for more information.");
        c.draw.reset_state();
        return;
    }
    gfx_drawRoleInfo(c, x + 12, y + height - 160, role);
}
