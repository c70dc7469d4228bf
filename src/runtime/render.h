// The interface every renderer backend implements.
//
// Backends receive fully described drawing commands in the coordinates of the current target: the
// drawing state (colour, alpha, font, alignment) and text layout live in the runtime's Draw front, so
// every backend lays text out alike. Colours are 24-bit integers with blue in the high byte.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/assets.h"

namespace rt {

using SurfaceId = int;

struct SpriteCommand {
    SpriteId sprite = kNone;
    int frame = 0; // already wrapped by the frame count
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    int tint = 0xFFFFFF;
    double alpha = 1;
    // A part of the frame (in frame pixels); width <= 0 means the whole frame. A part is drawn with its
    // top-left corner at (x, y) and ignores the origin.
    double part_left = 0, part_top = 0, part_width = 0, part_height = 0;
};

struct TextCommand {
    FontId font = kNone;
    std::string_view text; // one line, no line breaks
    double x = 0, y = 0;   // top-left corner of the line before scaling and rotation
    double xscale = 1, yscale = 1, angle = 0;
    // The point the line is scaled and rotated about.
    double pivot_x = 0, pivot_y = 0;
    int color = 0xFFFFFF;
    double alpha = 1;
};

struct Vertex {
    double x = 0, y = 0;
    double u = 0, v = 0; // texture coordinates 0..1 within the frame
    int color = 0xFFFFFF;
    double alpha = 1;
};

struct TextSize {
    double width = 0, height = 0;
};

// How the current target maps room coordinates: a camera rectangle drawn onto the whole target.
struct ViewTransform {
    double cam_x = 0, cam_y = 0, cam_w = 0, cam_h = 0; // cam_w <= 0: identity
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // A frame of the application surface, w x h pixels, cleared to a colour.
    virtual void begin_frame(int width, int height, int clear_color) = 0;
    virtual void end_frame() = 0;
    virtual void set_view(const ViewTransform& view) = 0;

    virtual void sprite(const SpriteCommand& c) = 0;
    virtual void text(const TextCommand& c) = 0;
    [[nodiscard]] virtual TextSize measure(FontId font, std::string_view line) = 0;
    [[nodiscard]] virtual double line_height(FontId font) = 0;

    virtual void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) = 0;
    virtual void circle(double x, double y, double r, bool outline, int color, double alpha) = 0;
    virtual void ellipse(double x1, double y1, double x2, double y2, bool outline, int color,
                         double alpha) = 0;
    // Triangles (a multiple of three vertices), textured with a sprite frame or untextured (kNone).
    virtual void triangles(SpriteId texture, int frame, const std::vector<Vertex>& vertices) = 0;

    // Render targets. Creating never fails visibly: a backend that cannot allocate returns a target that
    // draws nothing.
    virtual SurfaceId create_surface(int width, int height) = 0;
    virtual void free_surface(SurfaceId s) = 0;
    [[nodiscard]] virtual bool surface_exists(SurfaceId s) const = 0;
    // Makes a surface the target of the following commands (nested: pop returns to the previous one).
    virtual void push_target(SurfaceId s) = 0;
    virtual void pop_target() = 0;
    virtual void clear(int color, double alpha) = 0;
    // Draws (a part of) a surface; part_width <= 0 means whole.
    virtual void draw_surface(SurfaceId s, double x, double y, double xscale, double yscale, double part_left,
                              double part_top, double part_width, double part_height, int tint,
                              double alpha) = 0;
    // Bakes a rectangle of a surface into the image of a new run-time sprite registered in `assets`.
    virtual void bake_sprite(SurfaceId s, int x, int y, int width, int height, SpriteId into) = 0;
    // Lets go of the image of a sprite that is being removed from `assets` (a baked one's pixels). An id
    // without an image is ignored.
    virtual void free_sprite(SpriteId s) = 0;

    // Tiles a sprite frame over the area of a mask sprite frame drawn at (x, y): only where the mask is
    // opaque does the tile show, offset by (tile_x, tile_y) and tinted.
    virtual void tiled_through_mask(SpriteId tile, int tile_frame, double tile_x, double tile_y,
                                    SpriteId mask, int mask_frame, double x, double y, int tint,
                                    double alpha) = 0;
};

} // namespace rt
