#pragma once

#include <optional>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// Frees the surface. Nothing for null or for one larger than Image::kMaxSide.
std::optional<Image> takeSurface(SDL_Surface* surface);

}  // namespace engine
