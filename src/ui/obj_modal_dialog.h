// The one dialog box of the game: information boxes, confirmations, offers, unlock notices and every
// specialised dialog of the screens derive from it.
//
// Only one dialog is open at a time: opening one closes the others. The opener creates it at its
// top-left corner and sets its size, texts and target in the same step; one step later the dialog builds
// its close and OK buttons, so the opener's settings are in force. The OK button forwards the dialog's
// action to the target's action handler with the dialog as the caller; the close button closes every
// dialog. `action_object` -1 (the default) is the dialog itself, so an information box is a dialog with
// the action "close".
#pragma once

#include <string>

#include "runtime/instance.h"
#include "ui/caller_fields.h"

class obj_modal_dialog : public rt::Instance, public ui::CallerFields {
public:
    static constexpr const char* kTypeName = "obj_modal_dialog";
    // Builds the buttons one step after opening.
    static constexpr int kBuildTimer = 0;

    double width = 0, height = 0;
    std::string title_string;
    std::string body_string;
    rt::Target action_object = rt::kUnset; // -1: the dialog itself
    std::string action;
    std::string ok_text = "OK";
    int uncancelable = 0; // 1: no close button
    int nokay = 0;        // 1: no OK button
    int draw_things = 1;  // 1: the picture box at the top right
    rt::SpriteId things_sprite = rt::kNone;
    int icon = 0;
    double things_stretch = 64; // width of the picture box; a wider box grows to the left
    // These two hold the opposite of what their names say, and derived dialogs rely on it:
    rt::InstanceId ok_button = 0;     // the close button once built
    rt::InstanceId cancel_button = 0; // the OK button once built
    rt::InstanceId back_button = -1;  // a back button that derived dialogs may build

    // Carried for the OK target.
    std::string uiTextValue;
    std::string product_id;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] const std::string* text_field(std::string_view name) const override;
    [[nodiscard]] std::optional<double> number_field(std::string_view name) const override;

    // The action handler (rt::kActionOp): "close" and "ok".
    virtual void handle_action(rt::Context& c, const std::string& caller_action);
    // Builds the close and OK buttons; a child may build its own instead.
    virtual void build_buttons(rt::Context& c);

protected:
    // The parts of the drawing, for children that lay them out otherwise: the window frame over
    // `frame_height`, the title in its plate near the top, and the body from `top` down, wrapped at
    // width - 32 with 24 between lines.
    void draw_window(rt::Context& c, double frame_height) const;
    void draw_title(rt::Context& c) const;
    void draw_body(rt::Context& c, double top) const;
    // The 48 x 48 corner close (action "close") at (left, top), kept in `ok_button`.
    void build_corner_close(rt::Context& c, double left, double top);
    // The OK target, with -1 read as the dialog itself.
    [[nodiscard]] rt::Target ok_target() const { return action_object == rt::kUnset ? id() : action_object; }

private:
    bool forwarding_ = false;
};

// Closes whatever dialog is open.
void close_every_dialog(rt::Context& c);

// What an information box shows: its place and width (128 from the top, 456 high), its texts, a frame of
// a picture sheet in its picture box, and whether it has a close cross.
struct InformationBox {
    double x = 0;
    double width = 0;
    std::string title;
    std::string body;
    rt::SpriteId picture = rt::kNone;
    int frame = 0;
    bool cancelable = false;
};
// Opens an information box at depth -100: a dialog that closes itself with its OK.
obj_modal_dialog* open_information_box(rt::Context& c, InformationBox box);
