/*
 * Starts SDL video, opens the window, picks how frames are drawn and which audio backend runs, and
 * hands the pieces out as one rt::Platform. Frames are drawn either by the window's own renderer
 * or by a software renderer off-screen, and software_ records which. compose() brings the current
 * frame to the window in both cases, and present() and window_image() build on it. attach() passes
 * the tables and files on to the renderer, the audio and the fonts.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/letterbox.h"

namespace platform {

SdlPlatform::Video::Video(bool wanted) {
    if (!wanted) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return;
    }
    // Set only after SDL_InitSubSystem succeeded, so the destructor quits the subsystem exactly
    // when this object started it.
    on = true;
}

SdlPlatform::Video::~Video() {
    if (on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The initialiser of window reads video_.on, so video_ has to be declared before window in the
// class.
SdlPlatform::SdlPlatform(const SdlOptions& options)
    : options_(options), video_(!options.headless),
      window(options.headless || !video_.on, options.window_width, options.window_height, options.title) {
    error_ = !video_.error.empty() ? video_.error : window.error();
    if (window.handle()) {
        window_renderer_.reset(
            SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        // The second try accepts whichever driver SDL offers; that one may lack target textures,
        // so the flag is checked again below.
        if (!window_renderer_) window_renderer_.reset(SDL_CreateRenderer(window.handle(), -1, 0));
        if (!window_renderer_) error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    }
    bool targets = false;
    if (window_renderer_) {
        SDL_RendererInfo info;
        targets = SDL_GetRendererInfo(window_renderer_.get(), &info) == 0 &&
                  (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
    // Only a visible window whose renderer has target textures, with screenshots off, is drawn in
    // directly.
    software_ = options.headless || options.screenshots || !targets;
    if (software_) {
        // The software renderer draws into target textures; its own surface is never drawn on.
        offscreen_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        if (offscreen_) offscreen_renderer_.reset(SDL_CreateSoftwareRenderer(offscreen_.get()));
        if (!offscreen_renderer_ && error_.empty())
            error_ = std::string("cannot draw off-screen: ") + SDL_GetError();
    }
    renderer_ = std::make_unique<SdlRenderer>(software_ ? offscreen_renderer_.get() : window_renderer_.get(),
                                              &fonts, software_);
    if (options.sound) {
        auto a = std::make_unique<SdlAudio>(options.channels);
        // A non-owning view of the object audio_ owns; attach() tests it because RecordingAudio
        // takes no files.
        sdl_audio_ = a.get();
        audio_ = std::move(a);
    } else {
        audio_ = std::make_unique<RecordingAudio>();
    }
    if (window.handle()) SDL_StartTextInput();
}

SdlPlatform::~SdlPlatform() = default;

// The result holds plain pointers into this object, so it must not be used after the object is
// gone.
rt::Platform SdlPlatform::platform() {
    rt::Platform p;
    p.renderer = renderer_.get();
    p.audio = audio_.get();
    p.clock = &clock;
    p.window = &window;
    p.browser = &browser;
    p.clipboard = &clipboard;
    fill(p);
    return p;
}

std::optional<std::string> SdlPlatform::attach(const rt::Assets& assets, const rt::Files& files,
                                               rt::Trace* trace) {
    renderer_->attach(&assets, &files, trace);
    if (sdl_audio_) sdl_audio_->attach(&assets, &files, trace);
    return fonts.load(assets, files);
}

bool SdlPlatform::pump_events(rt::Context& context) {
    return platform::pump_events(context, window, &keyboard);
}

void SdlPlatform::compose() {
    SDL_Renderer* wr = window_renderer_.get();
    if (!wr) return;
    SDL_Texture* src = nullptr;
    int vw = 0, vh = 0;
    if (software_) {
        if (SDL_Surface* frame = renderer_->frame_surface()) {
            int tw = 0, th = 0;
            if (upload_) SDL_QueryTexture(upload_.get(), nullptr, nullptr, &tw, &th);
            // The texture is kept between frames and made anew only when the frame's size changes,
            // say from 640x480 to 800x600.
            if (!upload_ || tw != frame->w || th != frame->h) {
                upload_.reset(SDL_CreateTexture(wr, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                frame->w, frame->h));
                if (upload_) SDL_SetTextureScaleMode(upload_.get(), SDL_ScaleModeLinear);
            }
            // If the upload fails, src stays null and the window shows plain black.
            if (upload_ && SDL_UpdateTexture(upload_.get(), nullptr, frame->pixels, frame->pitch) == 0) {
                src = upload_.get();
                vw = frame->w;
                vh = frame->h;
            }
        }
    } else if (renderer_->frames() > 0) {
        src = renderer_->frame_texture();
        vw = renderer_->frame_width();
        vh = renderer_->frame_height();
    }
    // When frames are drawn directly, this renderer may still point at the frame's texture, so the
    // target goes back to the window first.
    SDL_SetRenderTarget(wr, nullptr);
    SDL_SetRenderDrawBlendMode(wr, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(wr, 0, 0, 0, 255);
    SDL_RenderClear(wr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(wr, &ow, &oh);
    if (src) {
        // The frame replaces what is under it, whatever alpha its pixels hold.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        const Letterbox box = letterbox(ow, oh, vw, vh);
        const SDL_FRect dst{static_cast<float>(box.x), static_cast<float>(box.y),
                            static_cast<float>(box.width), static_cast<float>(box.height)};
        SDL_RenderCopyF(wr, src, nullptr, &dst);
    }
}

void SdlPlatform::present() {
    if (!window_renderer_) return;
    compose();
    SDL_RenderPresent(window_renderer_.get());
    // Without software drawing, renderer_ shares the window's renderer, whose target compose()
    // moved to the window; it must be put back before more drawing.
    if (!software_) renderer_->restore_target();
}

Image SdlPlatform::window_image() {
    if (!window_renderer_) return {};
    compose();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_renderer_.get(), &ow, &oh);
    Image img(ow, oh);
    // Read without presenting, since the back buffer's content is undefined after
    // SDL_RenderPresent.
    if (ow > 0 && oh > 0)
        SDL_RenderReadPixels(window_renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, img.argb.data(),
                             ow * 4);
    if (!software_) renderer_->restore_target();
    return img;
}

} // namespace platform
