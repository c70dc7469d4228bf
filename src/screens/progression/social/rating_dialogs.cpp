/*
 * Fills and draws the rating charts from the server's answers. The rating result must already be
 * open: bhv_ratingResult looks for it and writes the counts, their sum, the role and the title
 * into it. The ratee result needs no such dialog, as bhv_rateeResult closes what is open and
 * creates its own. Both parse the counts with read_rating_counts, and bar_length and draw_row turn
 * the stored fields into bars at the next draw.
 */
#include "screens/progression/social/rating_dialogs.h"
#include "screens/progression/social/close_cross.h"

#include <numeric>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "battle/level/commands/grant_commands.h"
#include "core/state/stat_readers.h"
#include "screens/progression/social/obj_rate_menu.h"
#include "screens/progression/social/rating_parts.h"
#include "ui/button_fields.h"
#include "ui/ui_look.h"

namespace {

constexpr double kLerpStep = 0.1;

} // namespace

std::array<double, kRatingCategories> read_rating_counts(std::string_view text) {
    std::array<double, kRatingCategories> out{};
    const std::vector<std::string> parts = base::string_split("-", text, false);
    // "5-3-x" reads as 5, 3, 0, 0, and parts past the fourth are ignored.
    for (std::size_t i = 0; i < out.size() && i < parts.size(); ++i)
        out[i] = base::is_number(parts[i]) ? base::to_number(parts[i]) : 0;
    return out;
}

obj_rating_result* open_rating_result(rt::Context& c, std::string title) {
    auto* d = c.world.create<obj_rating_result>(16, 128);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    d->height = 556;
    d->title_string = std::move(title);
    return d;
}

void obj_rating_result::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    draw_things = 0;
}

// Counts of 5-3-2-0 sum to 10, so row 0 is 78 + 245 * 5 / 10 = 200.5 long and row 3 is 78. The
// test for 0 prevents a division by zero. The row must be 0 to 3, as the index is not checked.
double obj_rating_result::bar_length(int row) const {
    if (total == 0) return kBaseBar;
    return kBaseBar + kBarSpan * ratings[static_cast<std::size_t>(row)] / total;
}

// The base's build_buttons is not called: the cross and the help button take the ok_button and
// cancel_button slots instead.
void obj_rating_result::build_buttons(rt::Context& c) {
    ok_button = make_close_cross(c, *this, x + width - 8, y + 8, depth - 1);
    if (auto* b = ui::make_button(c, {.x = x + width - 52,
                                      .y = y + height - 52,
                                      .width = 40,
                                      .height = 40,
                                      .the_object = id(),
                                      .action = "rating_help",
                                      .label = "",
                                      .picture = kHelpButtonPicture,
                                      .depth = depth - 1}))
        cancel_button = b->id();
}

void obj_rating_result::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "rating_help") {
        // This closes every open dialog, this one included, so nothing here may use the dialog
        // after the call.
        open_rating_help(c);
        return;
    }
    if (caller_action == "close") close_every_dialog(c);
}

void obj_rating_result::draw_row(rt::Context& c, int row, int color, bool marked) {
    const double left = x + 24, top = row_top(row), len = bar_length(row);
    if (marked) c.draw.rect_colored(left - 4, top - 4, left + len + 4, top + 44, false, rt::c_white, 1);
    c.draw.rect_colored(left, top, left + len, top + 40, false, color, 1);
    // A marked bar pulses toward white, where a white icon would vanish, so its icon is black.
    c.draw.sprite_ext(c.assets.sprite(kRatingIcons), row, left, top + 20, 0.625, 0.625, 0,
                      marked ? rt::c_black : rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallNumberFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle});
    c.draw.text(left + 44, top + 20, base::format_number(ratings[static_cast<std::size_t>(row)]));
    c.draw.reset_state();
}

void obj_rating_result::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    for (int i = 0; i < kRatingCategories; ++i)
        draw_row(c, i, kRatingColors[static_cast<std::size_t>(i)], false);
    gfx_drawRoleInfo(c, x + 4, y + height - 178, role);
}

void obj_ratee_result::on_step(rt::Context&) {
    color_lerp += kLerpStep;
    // The lerp climbs by 0.1 to about 1 and then restarts at 0, a cycle of 11 steps. The 1e-9
    // keeps rounding from cutting off the full white step.
    if (color_lerp > 1 + 1e-9) color_lerp = 0;
}

void obj_ratee_result::on_draw(rt::Context& c) {
    // Calls the modal dialog's draw and not the parent's, which would draw the four rows unmarked
    // as well.
    obj_modal_dialog::on_draw(c);
    for (int i = 0; i < kRatingCategories; ++i) {
        const int color = kRatingColors[static_cast<std::size_t>(i)];
        const bool marked = i == rating;
        draw_row(c, i, marked ? rt::merge_color(color, rt::c_white, color_lerp) : color, marked);
    }
    gfx_drawRoleInfo(c, x + 4, y + height - 178, role);
}

void bhv_ratingResult(rt::Context& c, const rt::ScriptArgs& a) {
    obj_rating_result* d = nullptr;
    c.world.for_each(obj_rating_result::kTypeName, [&](rt::Instance& i) {
        // The exact type is compared because obj_ratee_result derives from this class and must not
        // take the answer.
        if (!d && i.type() == c.types.find(obj_rating_result::kTypeName))
            d = dynamic_cast<obj_rating_result*>(&i);
    });
    if (!d) return;
    d->ratings = read_rating_counts(a[1]);
    d->total = std::accumulate(d->ratings.begin(), d->ratings.end(), 0.0);
    d->role = static_cast<int>(base::to_whole_number(a[2]).value_or(-1));
    // A result of -1 shows the player's own role, one above 3 is a win that also grants r_rw gems,
    // and 0 to 3 is "Incorrect".
    const double result = base::to_number(a[0]);
    if (a[0] == "-1") {
        d->title_string = "Your Role";
    } else if (result > 3) {
        d->title_string = "Correct, you win!";
        d->correct = 1;
        const std::string gems = base::format_number(getBalanceStat(c, "r_rw"));
        rt::ScriptArgs grant;
        grant.push(gems);
        bhv_grantGems(c, grant);
    } else {
        d->title_string = "Incorrect";
    }
}

void bhv_rateeResult(rt::Context& c, const rt::ScriptArgs& a) {
    // Runs before the create, or the new dialog would be closed with the rest.
    close_every_dialog(c);
    auto* d = c.world.create<obj_ratee_result>(16, 128);
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 556;
    static const char* const kNames[] = {"Active", "Generous", "Greedy", "Idle"};
    const auto rating = base::to_whole_number(a[0]);
    // Guards the index into kNames: "2" gives Greedy, while "7" or a non-number leaves the rating
    // at -1, with no name in the title and no row marked.
    const bool known = base::is_number(a[0]) && rating && *rating >= 0 && *rating < kRatingCategories;
    d->rating = known ? static_cast<int>(*rating) : -1;
    d->title_string = std::string("New Rating: ") + (known ? kNames[*rating] : "");
    d->ratings = read_rating_counts(a[1]);
    d->total = std::accumulate(d->ratings.begin(), d->ratings.end(), 0.0);
    d->role = static_cast<int>(base::to_whole_number(a[2]).value_or(-1));
}

void register_ratings(rt::Context& c) {
    c.types.define<obj_rate_menu>();
    c.types.define<obj_rating_result>();
    c.types.define<obj_ratee_result>();
    c.types.define<obj_rating_help>();
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_ratingResult), TB_SCRIPT(bhv_rateeResult)};
    c.scripts.add(commands);
}
