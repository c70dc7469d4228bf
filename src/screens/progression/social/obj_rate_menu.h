// The rating menu: the player rates the wingmate Active, Generous, Greedy or Idle.
//
// Four category buttons; choosing one keeps only its button, shows its description and offers "Submit
// Rating", which sends the rating (while there is a wingmate), takes the rate alert down and waits for the
// result in the rating-result dialog. Its controls follow it when it slides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/obj_menu.h"

class obj_rate_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_rate_menu";
    static constexpr double kHeight = 564;
    static constexpr int kRatePlate = 5;

    std::string wingmate_name;
    std::string info_text;
    int choice = -1;
    std::array<rt::InstanceId, 4> category_buttons{};
    rt::InstanceId own_close = 0, submit_button = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    // The description of a category.
    [[nodiscard]] static const char* description(int category);

private:
    void build_categories(rt::Context& c);
    void choose(rt::Context& c, int category);
    void submit(rt::Context& c);
    void cancel(rt::Context& c);
    // Removes the category buttons and "Submit Rating" (the close cross stays).
    void remove_controls(rt::Context& c);
    [[nodiscard]] std::vector<rt::InstanceId> controls() const;
    double last_y_ = 0;
};
