// Owning handles for the SDL objects the desktop backend keeps.
//
// Headers of this folder name SDL types only through these forward declarations, so the app and the
// tests can include them without seeing SDL's headers; the deleters live in sdl_handles.cpp.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct Mix_Chunk;

namespace platform {

struct WindowDeleter {
    void operator()(SDL_Window* w) const;
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const;
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const;
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const;
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

} // namespace platform
