/*
 * Writes an `Image` to a PNG file and reads one back, with SDL surfaces as the go-between;
 * failures come back as false or an empty optional.
 */
#include "platform/sdl/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/sdl_handles.h"

namespace platform {

bool save_png(const std::filesystem::path& path, const Image& image) {
    // The surface made below borrows the image's own memory, so `argb` must hold width * height
    // words.
    if (image.width <= 0 || image.height <= 0) return false;
    // SDL_image only reads the pixels, whatever the missing const says.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.argb.data()),
                                                    image.width, image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!s) return false;
    return IMG_SavePNG(s.get(), path.string().c_str()) == 0;
}

std::optional<Image> load_png(const std::filesystem::path& path) {
    SurfacePtr raw(IMG_Load(path.string().c_str()));
    if (!raw) return std::nullopt;
    // A decoded file can come in another pixel layout, so it is brought to the one `Image` uses.
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) return std::nullopt;
    Image img(s->w, s->h);
    if (SDL_LockSurface(s.get()) != 0) return std::nullopt;
    // Copied row by row because a surface's pitch may exceed width * 4, while `Image` has no
    // padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                    static_cast<const unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s.get());
    return img;
}

} // namespace platform
