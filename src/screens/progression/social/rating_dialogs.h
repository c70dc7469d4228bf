// The rating results: how the player was rated (with the role the ratings earned), and a rating just
// received, each as a chart of the four categories' counts.
//
// The result dialog opens as "Getting Info" and takes the server's answer (`bhv_ratingResult`); the
// ratee dialog opens on `bhv_rateeResult` with its new rating's row pulsing. Both have a close cross and a
// "?" that opens the role help in their place.
#pragma once

#include <array>
#include <string>

#include "runtime/context.h"
#include "ui/obj_modal_dialog.h"

inline constexpr int kRatingCategories = 4; // Active, Generous, Greedy, Idle

class obj_rating_result : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_rating_result";
    static constexpr double kRowGap = 64, kBaseBar = 78, kBarSpan = 245;

    std::array<double, kRatingCategories> ratings{};
    double total = 1;
    int role = -1;
    int correct = 0;

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;

    // The bar of a row: the base length and the row's share of the rest (the base alone at a total of 0).
    [[nodiscard]] double bar_length(int row) const;

protected:
    // The chart's row i: its top left.
    [[nodiscard]] double row_top(int row) const { return y + 92 + kRowGap * row; }
    void draw_row(rt::Context& c, int row, int color, bool marked);
};

class obj_ratee_result : public obj_rating_result {
public:
    static constexpr const char* kTypeName = "obj_ratee_result";

    int rating = -1; // the row received, -1 none
    double color_lerp = 0;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

// The bars' colours, in category order.
inline constexpr std::array<int, kRatingCategories> kRatingColors{16738438, 16711934, 58368, 2293995};

// Reads "a-b-c-d" counts; missing ones and non-numbers read 0.
[[nodiscard]] std::array<double, kRatingCategories> read_rating_counts(std::string_view text);

// Opens the rating-result dialog at (16, 128) with that title and four counts of 0.
obj_rating_result* open_rating_result(rt::Context& c, std::string title);

// Draws a role's picture and text at (x, y): -1 nothing, 0 the picture of every role, 83 to 98 a role.
void gfx_drawRoleInfo(rt::Context& c, double x, double y, int role);
// The text gfx_drawRoleInfo writes for a role (empty for none).
[[nodiscard]] std::string role_text(rt::Context& c, int role);

void bhv_ratingResult(rt::Context& c, const rt::ScriptArgs& a);
void bhv_rateeResult(rt::Context& c, const rt::ScriptArgs& a);

// Adds the rating screens' types and server commands.
void register_ratings(rt::Context& c);
