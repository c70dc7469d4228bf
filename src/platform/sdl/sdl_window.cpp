/*
 * Wraps one SDL window and turns SDL's event queue into the runtime's input, with the desktop's
 * browser and clipboard beside it. With no window, whether none was asked for or SDL failed to
 * make one, sizes come from remembered numbers and no events are polled. With one, sizes are asked
 * of SDL afresh on each call, and pump_events scales mouse positions by them before queuing.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/headless/stand_ins.h"
#include "runtime/context.h"
#include "runtime/input.h"

namespace platform {

// Sizes are clamped to at least 1. The display size is copied from the clamped width_ and height_,
// so those two must stay declared before it in the class. If SDL cannot make the window,
// headless() is true as well, and only a non-empty error() tells the two cases apart.
SdlWindow::SdlWindow(bool headless, int width, int height, const std::string& title)
    : width_(std::max(1, width)), height_(std::max(1, height)), display_w_(width_), display_h_(height_) {
    if (headless) return;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                   height_, SDL_WINDOW_RESIZABLE));
    if (!window_) error_ = std::string("cannot open a window: ") + SDL_GetError();
}

std::pair<int, int> SdlWindow::pixel_size() const {
    int w = width_, h = height_;
    if (window_) SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
    return {w, h};
}

void SdlWindow::set_size(int width, int height) {
    // Recorded before the check, so the list also holds requests that are then ignored for a zero
    // or negative side.
    sizes.emplace_back(width, height);
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    if (window_) SDL_SetWindowSize(window_.get(), width, height);
}

void SdlWindow::center() {
    ++centred;
    if (window_) SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int SdlWindow::width() const {
    return pixel_size().first;
}
int SdlWindow::height() const {
    return pixel_size().second;
}

int SdlWindow::display_width() const {
    SDL_DisplayMode mode;
    // SDL gives a negative index when it cannot tell the display; the clamp then asks about
    // display 0. If that fails too, the size given at construction is returned, which set_size
    // never changes.
    if (window_ &&
        SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &mode) == 0)
        return mode.w;
    return display_w_;
}

int SdlWindow::display_height() const {
    SDL_DisplayMode mode;
    if (window_ &&
        SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &mode) == 0)
        return mode.h;
    return display_h_;
}

int game_key(int k) {
    // SDL's letter codes are lower-case ASCII and the game's are upper-case: SDLK_c, 99, becomes
    // 67, 'C'. This must run before the printable range below, which would let 99 through
    // unchanged.
    if (k >= SDLK_a && k <= SDLK_z) return k - SDLK_a + 'A';
    if (k >= SDLK_F1 && k <= SDLK_F12) return rt::key::f(k - SDLK_F1 + 1);
    switch (k) {
    case SDLK_BACKSPACE:
        return rt::key::backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return rt::key::enter;
    case SDLK_ESCAPE:
        return rt::key::escape;
    case SDLK_LEFT:
        return rt::key::left;
    case SDLK_RIGHT:
        return rt::key::right;
    case SDLK_UP:
        return rt::key::up;
    case SDLK_DOWN:
        return rt::key::down;
    default:
        break;
    }
    // The other printable keys (digits, space, punctuation) are their own ASCII code.
    if (k >= 32 && k < 127) return k;
    return 0;
}

namespace {

// Mouse coordinates are in window points; the game works in drawable pixels (they differ on high-density
// displays).
std::pair<double, double> to_pixels(const SdlWindow& window, int x, int y) {
    int ww = 0, wh = 0;
    if (window.handle()) SDL_GetWindowSize(window.handle(), &ww, &wh);
    // A window 400 points wide with 800 pixels gives a factor of 2, so x = 150 becomes 300. The
    // factor stays 1 when there is no size to divide by.
    const double sx = ww > 0 ? static_cast<double>(window.width()) / ww : 1;
    const double sy = wh > 0 ? static_cast<double>(window.height()) / wh : 1;
    return {x * sx, y * sy};
}

} // namespace

bool pump_events(rt::Context& context, const SdlWindow& window, StandInKeyboard* keyboard) {
    if (window.headless()) return true;
    bool running = true;
    auto& q = context.input_queue;
    SDL_Event e;
    // A quit does not end the loop: events queued behind it are still delivered, and false is
    // returned once the queue is empty.
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            const auto [x, y] = to_pixels(window, e.button.x, e.button.y);
            q.pointer(e.type == SDL_MOUSEBUTTONDOWN ? rt::PointerEdge::Down : rt::PointerEdge::Up, x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            const auto [x, y] = to_pixels(window, e.motion.x, e.motion.y);
            q.pointer(rt::PointerEdge::Move, x, y);
            break;
        }
        case SDL_KEYDOWN: {
            // Held keys repeat only for backspace, so deleting a name feels like any text field.
            const int code = game_key(e.key.keysym.sym);
            if (code == 0 || (e.key.repeat != 0 && code != rt::key::backspace)) break;
            q.key_down(code);
            if (keyboard && code == rt::key::backspace) keyboard->backspace();
            // Return counts only while the keyboard is showing, whereas backspace above is passed
            // on regardless.
            if (keyboard && code == rt::key::enter && keyboard->visible()) keyboard->return_pressed = true;
            break;
        }
        case SDL_TEXTINPUT:
            q.typed(e.text.text);
            if (keyboard) keyboard->type(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this event for resizes by the program as well as by the player. The size
            // is read from the window because the event carries points, not pixels.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                q.window_size(window.width(), window.height());
            break;
        default:
            break;
        }
    }
    return running;
}

void SdlBrowser::open_url(const std::string& url) {
    // Addresses come from settings and the server; nothing but a web page is handed to the desktop.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return;
    opened.push_back(url);
    SDL_OpenURL(url.c_str());
}

void SdlClipboard::set_text(const std::string& text) {
    text_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::text() const {
    // Text the desktop holds, perhaps copied in another program, wins over the remembered text.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() == SDL_FALSE) return text_;
    char* t = SDL_GetClipboardText();
    // SDL allocates the returned text, so it is copied before being freed; a null must not reach
    // std::string.
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
}

} // namespace platform
