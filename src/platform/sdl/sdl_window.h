// The desktop window, its events, and the browser and clipboard of the desktop.
//
// The game starts in a portrait window that can be resized; the picture is letterboxed into it. When
// the game runs headless no window is made and SdlWindow stands in, remembering the sizes asked for.
// pump_events turns SDL's events into the runtime's raw input: pointer edges in window pixels (a
// touch arrives as the mouse), key edges in the runtime's key codes, typed text and the window size.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "runtime/services.h"
#include "runtime/window.h"

namespace rt {
class Context;
}

namespace platform {

class StandInKeyboard;

class SdlWindow final : public rt::Window {
public:
    // headless: no window; the stand-in reports the given size as its own and as the display's.
    SdlWindow(bool headless, int width, int height, const std::string& title);

    [[nodiscard]] bool headless() const { return !window_; }
    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }
    // Why the window could not be made (empty when it was, or when none was asked for).
    [[nodiscard]] const std::string& error() const { return error_; }

    void set_size(int width, int height) override;
    void center() override;
    [[nodiscard]] int width() const override;
    [[nodiscard]] int height() const override;
    [[nodiscard]] int display_width() const override;
    [[nodiscard]] int display_height() const override;

    // Every resize asked for, and how often centring was asked for (what a headless run can check).
    std::vector<std::pair<int, int>> sizes;
    int centred = 0;

private:
    [[nodiscard]] std::pair<int, int> pixel_size() const;
    WindowPtr window_;
    std::string error_;
    int width_, height_;
    int display_w_, display_h_;
};

// The runtime key code of an SDL key code; 0 for keys the game does not know.
[[nodiscard]] int game_key(int sdl_keycode);

// Reads every pending event into the context's input queue (and the on-screen keyboard stand-in, when
// given, which takes typed text, backspace and return). False when the player asked to quit.
bool pump_events(rt::Context& context, const SdlWindow& window, StandInKeyboard* keyboard = nullptr);

// Opens web addresses in the desktop's browser; only http and https addresses are opened.
class SdlBrowser final : public rt::Browser {
public:
    void open_url(const std::string& url) override;
    std::vector<std::string> opened;
};

// The desktop clipboard when there is a display; otherwise it only remembers the text.
class SdlClipboard final : public rt::Clipboard {
public:
    void set_text(const std::string& text) override;
    [[nodiscard]] std::string text() const override;

private:
    std::string text_;
};

} // namespace platform
