/*
 * Turns an image's RGBA pixels into a complete PNG held in memory. encode_png has filter_rows
 * choose a filter for each row, deflates all the filtered rows in one zlib call, and wraps the
 * result between a header chunk and an end chunk. put_u32 and put_chunk append to the vector they
 * are given, so the order of the calls is the order of the bytes. Nothing is kept between calls.
 */
#include "assetgen/png.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace assetgen {

namespace {

// Most significant byte first, as PNG stores its integers: 0x01020304 goes out as 01 02 03 04.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put_chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

// Returns whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. For 10,
// 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and 20 wins. Ties go to a, then b; a
// decoder repeats this choice, so the order must stay.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    if (pb <= pc) return static_cast<std::uint8_t>(b);
    return static_cast<std::uint8_t>(c);
}

// The filtered rows, each led by its filter type.
std::vector<std::uint8_t> filter_rows(const Image& img) {
    const std::size_t stride = static_cast<std::size_t>(img.width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(img.height));
    // Stands in for the row above the first one, which PNG counts as zeros.
    std::vector<std::uint8_t> zero(stride, 0);
    std::array<std::vector<std::uint8_t>, 5> trial;
    for (auto& t : trial)
        t.resize(stride);
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* row = img.rgba.data() + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* up = y > 0 ? row - stride : zero.data();
        for (std::size_t i = 0; i < stride; ++i) {
            // Four bytes back is the same channel of the pixel to the left; the first pixel has no
            // left neighbour and uses 0.
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = up[i];
            const int c = i >= 4 ? up[i - 4] : 0;
            const int x = row[i];
            trial[0][i] = static_cast<std::uint8_t>(x);
            // The cast wraps modulo 256 and a decoder adds modulo 256, so nothing is lost: 5 - 10
            // is stored as 251.
            trial[1][i] = static_cast<std::uint8_t>(x - a);
            trial[2][i] = static_cast<std::uint8_t>(x - b);
            trial[3][i] = static_cast<std::uint8_t>(x - (a + b) / 2);
            trial[4][i] = static_cast<std::uint8_t>(x - paeth(a, b, c));
        }
        std::size_t best = 0;
        unsigned long best_sum = ~0UL;
        for (std::size_t f = 0; f < trial.size(); ++f) {
            // Bytes count as signed distances from zero, so 251 adds 5 to the sum and not 251.
            unsigned long sum = 0;
            for (std::uint8_t v : trial[f])
                sum += static_cast<unsigned long>(v < 128 ? v : 256 - v);
            // Strictly less, so on a tie the lower filter number stays.
            if (sum < best_sum) {
                best_sum = sum;
                best = f;
            }
        }
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), trial[best].begin(), trial[best].end());
    }
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>> encode_png(const Image& image) {
    const std::vector<std::uint8_t> raw = filter_rows(image);
    const uLong raw_size = raw.size();
    // The worst-case size goes in as the buffer's capacity; compress2 overwrites it with the size
    // really used, to which the buffer is then cut.
    uLongf packed_size = compressBound(raw_size);
    std::vector<std::uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), raw_size, 9) != Z_OK) return std::nullopt;
    packed.resize(packed_size);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(image.width));
    put_u32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit, RGBA, deflate, standard filters, no interlace
    put_chunk(png, "IHDR", ihdr);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", {});
    return png;
}

} // namespace assetgen
