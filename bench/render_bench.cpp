// One software-rendered frame of a busy fight at the game's view size (522 x 928): a background, 15 large
// sprites faded to 0.85, 27 turning ships, 200 tinted shots and 40 texts in two colours. The frame is not
// read back (nobody asks for it: no screenshot, no window). The same scene without any tint or alpha
// change, measured beside it, is the floor the frame is compared with. The sprites are drawn and baked at
// start, so the case needs no shipped art; the text uses the first font of the data folder when there
// is one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/files.h"

namespace {

constexpr int kViewW = 522, kViewH = 928;

struct Scene {
    Scene() : sdl(options()), draw(assets, sdl.renderer()) {
        sdl.renderer().attach(&assets, &files);
        make_sprites();
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(TB_DATA_DIR) / "fonts", ec)) {
            if (e.path().extension() != ".ttf") continue;
            assets.add_font({"fnt_bench", e.path().filename().string(), 20});
            font = sdl.fonts.load(assets, files) ? rt::kNone : 0;
            break;
        }
    }

    static platform::SdlOptions options() {
        platform::SdlOptions o;
        o.headless = true;
        o.sound = false;
        return o;
    }

    // Paints a surface with a few shapes and bakes it into a sprite.
    template <class F> rt::SpriteId bake(int w, int h, double ox, double oy, F&& paint) {
        const rt::SurfaceId s = draw.create_surface(w, h);
        draw.push_target(s);
        draw.clear(0, 0);
        paint();
        draw.pop_target();
        const rt::SpriteId id = draw.sprite_from_surface(s, 0, 0, w, h, ox, oy);
        draw.free_surface(s);
        return id;
    }

    void make_sprites() {
        auto& r = sdl.renderer();
        background = bake(kViewW, kViewH, 0, 0, [&] {
            for (int y = 0; y < kViewH; y += 16)
                r.rect(0, y, kViewW - 1, y + 15, false, rt::make_color(10, 20 + y / 10, 60 + y / 8), 1);
        });
        large = bake(160, 160, 80, 80, [&] {
            r.circle(80, 80, 78, false, rt::make_color(90, 90, 120), 1);
            r.circle(80, 80, 50, false, rt::make_color(140, 140, 170), 0.8);
            r.rect(20, 70, 140, 90, false, rt::make_color(200, 60, 40), 1);
        });
        ship = bake(48, 48, 24, 24, [&] {
            std::vector<rt::Vertex> v(3);
            v[0] = {24, 2, 0, 0, rt::make_color(220, 220, 230), 1};
            v[1] = {4, 44, 0, 0, rt::make_color(120, 120, 160), 1};
            v[2] = {44, 44, 0, 0, rt::make_color(120, 120, 160), 1};
            r.triangles(rt::kNone, 0, v);
            r.circle(24, 30, 6, false, rt::make_color(80, 200, 255), 1);
        });
        shot = bake(6, 16, 3, 8, [&] { r.rect(0, 0, 5, 15, false, rt::c_white, 1); });
    }

    // `plain` draws the same scene with no tint and no alpha change: the floor the tinted frame is
    // measured against.
    void frame(int n, bool plain = false) {
        auto& r = sdl.renderer();
        const auto tint = [&](int c) { return plain ? rt::c_white : c; };
        const double fade = plain ? 1 : 0.85;
        r.begin_frame(kViewW, kViewH, rt::c_black);
        r.set_view({0, 0, kViewW, kViewH});
        draw.reset_state();
        draw.sprite(background, 0, 0, 0);
        for (int i = 0; i < 15; ++i)
            draw.sprite_ext(large, 0, 40 + (i * 97) % 460, (i * 173 + n) % 980 - 30, 1 + (i % 3) * 0.25,
                            1 + (i % 3) * 0.25, 0, rt::c_white, fade);
        for (int i = 0; i < 27; ++i)
            draw.sprite_ext(ship, 0, 30 + (i % 9) * 58, 600 + (i / 9) * 90, 1, 1, (n * 3 + i * 13) % 360,
                            tint(i % 2 ? rt::c_white : rt::make_color(255, 200, 200)), 1);
        for (int i = 0; i < 200; ++i)
            draw.sprite_ext(shot, 0, 10 + (i * 37) % 500, (900 - (i * 53 + n * 40) % 960), 1, 1, 0,
                            tint(rt::make_color(255, 240 - i % 80, 80)), 1);
        if (font != rt::kNone) {
            draw.set_font(font);
            for (int i = 0; i < 40; ++i) {
                // Most labels repeat frame after frame; a few (scores, timers) change every frame.
                const std::string label = i < 32 ? "Label " + std::to_string(i) : std::to_string(n * 7 + i);
                draw.set_color(tint(i % 2 ? rt::c_white : rt::make_color(255, 220, 0)));
                draw.text(10 + (i % 4) * 128, 20 + (i / 4) * 24, label);
            }
        }
        r.end_frame();
    }

    platform::SdlPlatform sdl;
    rt::Assets assets;
    rt::Files files{TB_DATA_DIR, std::filesystem::temp_directory_path()};
    rt::Draw draw;
    rt::SpriteId background = rt::kNone, large = rt::kNone, ship = rt::kNone, shot = rt::kNone;
    rt::FontId font = rt::kNone;
};

// plain:0 is the scene as the game draws it, plain:1 the same scene without tint or alpha change.
void BM_SoftwareFrame(benchmark::State& state) {
    Scene scene;
    const bool plain = state.range(0) != 0;
    int n = 0;
    for (auto _ : state)
        scene.frame(n++, plain);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    if (scene.font == rt::kNone) state.SetLabel("without text: no font in the data folder");
}
BENCHMARK(BM_SoftwareFrame)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
