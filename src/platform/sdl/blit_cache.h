// Prepared copies of sprite frames, so the software renderer's blits take SDL's fast paths.
//
// SDL's software renderer handles a colour or alpha modulation, or a scaled copy, with generic
// per-pixel blitters and a fresh intermediate surface on every call; a plain same-size blend of a
// straight-alpha image is several times faster. Sprites are drawn again and again with the same
// modulation and scale (a shot's tint, a faded texture, a critical's double size), so the frame as SDL
// would stretch it, with the modulation multiplied in, is made once and kept. The cache is bounded by
// its bytes, least recently used out first, and forgets every copy of a sprite when the sprite goes. A
// copy is made only when it is asked for a second time: a size that changes every frame (a pulsing
// sprite) would otherwise fill the cache with copies used once. The software frame blends copies with
// its own loops; for those the cache keeps the prepared pixels instead of a texture, either modulated and
// weighed by their alpha (for the modulated blend) or modulated only (for the unmodulated one, which
// then draws them as SDL would draw the prepared texture).
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/sdl_handles.h"

namespace platform {

class BlitCache {
public:
    struct Key {
        int sprite = 0;
        int src_x = 0, src_y = 0, src_w = 0, src_h = 0; // the part of the sprite's pixels
        int dst_w = 0, dst_h = 0;                       // the size it lands at
        std::uint32_t modulation = 0xFFFFFFFF;          // alpha, red, green, blue multipliers
        bool pixels_only = false;                       // kept as pixels, for the frame's own blend loops
        bool straight = false; // with pixels_only: modulated but not weighed by alpha
        bool operator==(const Key&) const = default;
    };

    explicit BlitCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

    static constexpr std::size_t kAskedOnce = 4096; // keys asked for once; forgotten all at once when full

    // The prepared texture for `key` on `renderer`, made from `pixels` (the sprite's ARGB8888 image) when
    // it is asked for the second time. Null the first time, when the part lies outside the image, and
    // when memory runs out.
    SDL_Texture* get(SDL_Renderer* renderer, const Key& key, SDL_Surface* pixels);
    // The same for a key with `pixels_only`: the prepared image itself, with no texture made,
    // premodulated by the key's modulation (see blend_loops.h), or only modulated when `straight`.
    SDL_Surface* get_pixels(const Key& key, SDL_Surface* pixels);
    void drop(int sprite);
    void clear();

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::size_t entries() const { return lru_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
        SurfacePtr pixels; // for keys with `pixels_only`
        std::size_t bytes = 0;
    };
    // The entry for `key`, made when asked for the second time (a texture on `renderer` unless the key
    // wants only pixels); null when there is none.
    Entry* find_or_make(SDL_Renderer* renderer, const Key& key, SDL_Surface* pixels);
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> asked_once_;
};

// The part `src_*` of `pixels` at dst_w x dst_h, stretched as SDL's software renderer stretches a
// linearly filtered texture, then multiplied by `modulation` as SDL's blitters modulate a pixel.
[[nodiscard]] SurfacePtr prepare_blit(SDL_Surface* pixels, int src_x, int src_y, int src_w, int src_h,
                                      int dst_w, int dst_h, std::uint32_t modulation);

} // namespace platform
