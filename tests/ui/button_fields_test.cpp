// Making a button from named fields: the fields given are set, the others keep the button's own set-up.
#include <gtest/gtest.h>

#include "support/test_client.h"
#include "ui/button_fields.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/ui_look.h"

namespace {

// Makes two buttons in one context, one with only a position and one with a long list of fields.
// The plain one pins the values that remain when a field is left out; the full one shows that each
// given value replaces them.
TEST(ButtonFields, SetsTheFieldsGivenAndLeavesTheRestAsTheButtonMadeThem) {
    test::TestClient t;
    rt::Context& c = t.c();
    const obj_kd_button* plain = ui::make_button(c, {.x = 10, .y = 20});
    ASSERT_NE(plain, nullptr);
    // C++ wants designated initialisers in the order the fields are declared, so a new field goes
    // in at its declared place. Several values differ from those the plain button keeps, such as
    // width 148 against 32 and action "ok" against "close", so an ignored field would show.
    const obj_kd_button* b = ui::make_button(c, {.x = 30,
                                                 .y = 40,
                                                 .width = 148,
                                                 .height = 64,
                                                 .the_object = 100123,
                                                 .action = "ok",
                                                 .label = "Fine",
                                                 .picture = ui::kLargeButtonWindow,
                                                 .font = ui::kBackButtonFont,
                                                 .icon = ui::kTreeIcon,
                                                 .draw_style = 6,
                                                 .draw_color = rt::c_black,
                                                 .alt_color = rt::c_white,
                                                 .depth = -380,
                                                 .prenet = 1,
                                                 .startup_button = 1,
                                                 .uiTextValue = "Arms",
                                                 .uiControlName = "close",
                                                 .going_back_to = "ARMS"});
    ASSERT_NE(b, nullptr);

    EXPECT_EQ(plain->x, 10);
    EXPECT_EQ(plain->y, 20);
    EXPECT_EQ(plain->width, 32);
    EXPECT_EQ(plain->action, "close");
    EXPECT_EQ(plain->the_object, rt::kUnset);
    // The fields name a picture, font or icon, but the button stores what the asset lookup returns
    // for that name. The expected value therefore goes through the same lookup.
    EXPECT_EQ(plain->draw_spr, c.assets.sprite(ui::kButtonWindow));
    EXPECT_EQ(plain->draw_font, c.assets.font(ui::kButtonFont));
    EXPECT_EQ(plain->draw_icon, rt::kNone);
    // With no depth given, the button takes the default registered for its type, so the expected
    // number is read from the type table and not written here.
    EXPECT_EQ(plain->depth, c.types.info(c.types.find(obj_kd_button::kTypeName)).default_depth);

    EXPECT_EQ(b->x, 30);
    EXPECT_EQ(b->y, 40);
    EXPECT_EQ(b->width, 148);
    EXPECT_EQ(b->height, 64);
    EXPECT_EQ(b->the_object, 100123);
    EXPECT_EQ(b->action, "ok");
    EXPECT_EQ(b->label, "Fine");
    EXPECT_EQ(b->draw_spr, c.assets.sprite(ui::kLargeButtonWindow));
    EXPECT_EQ(b->draw_font, c.assets.font(ui::kBackButtonFont));
    EXPECT_EQ(b->draw_icon, c.assets.sprite(ui::kTreeIcon));
    EXPECT_EQ(b->draw_style, 6);
    EXPECT_EQ(b->draw_color, rt::c_black);
    EXPECT_EQ(b->alt_color, rt::c_white);
    // A given depth wins over the type's registered default.
    EXPECT_EQ(b->depth, -380);
    EXPECT_EQ(b->prenet, 1);
    EXPECT_EQ(b->startup_button, 1);
    EXPECT_EQ(b->uiTextValue, "Arms");
    EXPECT_EQ(b->uiControlName, "close");
    EXPECT_EQ(b->going_back_to, "ARMS");
}

TEST(ButtonFields, MakesAnyMemberOfTheButtonFamily) {
    test::TestClient t;
    auto* toggle = ui::make_button<obj_kd_button_toggle>(t.c(), {.x = 5, .y = 6, .action = "play"});
    ASSERT_NE(toggle, nullptr);
    // The pointer's static type would prove nothing about the instance, so the check asks the type
    // table for the name under which the new object was registered.
    EXPECT_EQ(t.c().types.info(toggle->type()).name, obj_kd_button_toggle::kTypeName);
    EXPECT_EQ(toggle->action, "play");
}

} // namespace
