// A small PNG encoder for the generator's sprite strips.
//
// Writes 8-bit RGBA, non-interlaced, with no time, text or gamma chunks and a fixed deflate level, so
// the same pixels always give the same bytes. Each row takes the filter that leaves the smallest sum of
// absolute differences, the usual rule that keeps gradients and flat fills small.
#pragma once

#include "assetgen/canvas.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace assetgen {

// Empty on a zlib failure (which needs an out-of-memory machine).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> encode_png(const Image& image);

} // namespace assetgen
