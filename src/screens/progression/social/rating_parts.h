// The rating roles: what each role number means, how it is drawn, and the role help with its grid.
//
// A role is 83 + 4 x family + tier (families Tycoon, Knight, Benefactor, Rogue; tiers Bronze to
// Diamond); 0 stands for every role and -1 for none. The help lists the roles as a grid whose cells
// show a role's text when pressed.
#pragma once

#include <string>

#include "runtime/context.h"
#include "ui/obj_modal_dialog.h"

inline constexpr const char* kRatingIcons = "spr_rating_icons";
inline constexpr const char* kFamilyIcons = "spr_role_family";
inline constexpr const char* kTierFrames = "spr_role_tier";
inline constexpr const char* kAllRoles = "spr_role_all";
inline constexpr const char* kHelpButtonPicture = "spr_help_button";
inline constexpr int kFirstRole = 83, kLastRole = 98;

// The frame of the family icon sheet of a role (83 to 98), which lists Knight, Benefactor, Rogue, Tycoon.
[[nodiscard]] int role_family_icon(int role);

class obj_rating_help : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_rating_help";
    static constexpr double kCell = 64, kColumnGap = 84;

    int role = -1; // the role picked, -1 none yet

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;

    // The role of the grid cell under a point, -1 for none.
    [[nodiscard]] int role_at(double px, double py) const;
};

// Opens the role help at (16, 128), closing any other dialog.
obj_rating_help* open_rating_help(rt::Context& c);
