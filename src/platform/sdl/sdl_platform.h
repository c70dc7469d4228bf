// The desktop platform: every backend a context needs, on SDL.
//
// It owns the window (or, headless, its stand-in), the renderers, the fonts, the sound and the desktop
// services, and fills an rt::Platform with them; the phone-only services are the headless stand-ins, and
// the network (sockets, HTTP) is left for the app to plug in. When screenshots are asked for, or when
// there is no window, frames are drawn by SDL's software renderer into memory and, with a window, then
// uploaded to it: a screenshot is the same picture in a windowed and a headless run. Otherwise frames
// are drawn by the window's own renderer into a texture of the view's size. Either way the window
// shows the frame letterboxed.
//
// The app creates the platform, builds its context on platform(), calls attach() once the asset tables
// are loaded, and then each step: pump_events(), watch_next_frame(), the step, present(). Without a
// window, only the frames somebody looks at (screenshots) get pixels; the others are drawn without.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/headless/recording_audio.h"
#include "platform/headless/stand_ins.h"
#include "platform/headless/ttf_fonts.h"
#include "platform/sdl/image_file.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/clock.h"
#include "runtime/context.h"

namespace platform {

struct SdlOptions {
    bool headless = false;    // no window
    bool screenshots = false; // draw frames in software, so screenshots match headless runs
    bool sound = true;        // SDL_mixer; false: the silent recording backend
    int window_width = 768, window_height = 1024;
    std::string title = "Tap Brevix";
    int channels = 32;
};

class SdlPlatform : public StandInServices {
public:
    explicit SdlPlatform(const SdlOptions& options = {});
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Why the window or its renderer could not be made (the platform then runs as if headless); empty
    // when all is well.
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] bool software() const { return software_; }

    // The backends; sockets and http are null for the app to set.
    [[nodiscard]] rt::Platform platform();
    // Gives the renderer and the sound the loaded asset tables and opens the fonts. Returns the error
    // naming the font file that failed, or nullopt. A sprite or sound file that fails to decode later is
    // traced once to `trace`, when given.
    [[nodiscard]] std::optional<std::string> attach(const rt::Assets& assets, const rt::Files& files,
                                                    rt::Trace* trace = nullptr);

    // Feeds pending window events into the context; false when the player closed the window.
    bool pump_events(rt::Context& context);
    // Says whether anybody besides the window looks at the next frame (a screenshot is taken of it).
    // Without a window, a frame nobody looks at runs every draw handler but gets no pixels.
    void watch_next_frame(bool watched) { renderer_->set_rasterize(watched || window_renderer_ != nullptr); }
    // Shows the last finished frame in the window (nothing when headless).
    void present();
    // Writes the last finished frame, at the view's own size, as a PNG file.
    bool save_png(const std::string& path) { return renderer_->save_png(path); }
    // What present() puts in the window, read back (empty when headless).
    [[nodiscard]] Image window_image();

    [[nodiscard]] SdlRenderer& renderer() { return *renderer_; }
    [[nodiscard]] rt::AudioBackend& audio() { return *audio_; }
    // The SDL_mixer backend; null when sound is off.
    [[nodiscard]] SdlAudio* sdl_audio() { return sdl_audio_; }

private:
    struct Video {
        explicit Video(bool wanted);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        bool on = false;
        std::string error;
    };
    void compose();

    SdlOptions options_;
    std::string error_;
    bool software_ = true;
    Video video_;

public:
    SdlWindow window;
    TtfFonts fonts;

private:
    RendererPtr window_renderer_;
    TexturePtr upload_; // the software frame on the window's renderer
    SurfacePtr offscreen_;
    RendererPtr offscreen_renderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<rt::AudioBackend> audio_;
    SdlAudio* sdl_audio_ = nullptr;

public:
    rt::SteadyClock clock;
    SdlBrowser browser;
    SdlClipboard clipboard;
};

} // namespace platform
