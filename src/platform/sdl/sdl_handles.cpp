/*
 * Each deleter hands its object to the matching SDL or SDL_mixer destroy call, so the unique_ptr
 * aliases free it without their users seeing SDL's headers.
 */
#include "platform/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

void WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}
void TextureDeleter::operator()(SDL_Texture* t) const {
    SDL_DestroyTexture(t);
}
void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}
void ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

} // namespace platform
