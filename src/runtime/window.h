// The window (desktop) or display (phones) the game is shown in.
#pragma once

namespace rt {

class Window {
public:
    virtual ~Window() = default;
    virtual void set_size(int width, int height) = 0;
    virtual void center() = 0;
    // Size of the window's drawable area in pixels.
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    // Size of the display (what phones size the view by).
    [[nodiscard]] virtual int display_width() const = 0;
    [[nodiscard]] virtual int display_height() const = 0;
};

} // namespace rt
