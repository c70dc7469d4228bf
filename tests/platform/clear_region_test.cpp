// The part of the frame still waiting for its clear, as opaque copies cut it down.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/clear_region.h"

namespace {

using platform::ClearRegion;
using platform::PixelRect;

// How many times each pixel of a 20 x 10 frame is covered by the region's pieces.
std::vector<int> coverage(const ClearRegion& region) {
    // 0 means cut away, 1 kept, and 2 or more that pieces overlap. Comparing with a grid of zeros
    // and ones therefore also proves that the pieces do not overlap inside the frame.
    std::vector<int> seen(200, 0);
    for (const PixelRect& p : region.pieces())
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x)
                if (x >= 0 && x < 20 && y >= 0 && y < 10) ++seen[static_cast<std::size_t>(y * 20 + x)];
    return seen;
}

TEST(ClearRegion, KeepsExactlyThePixelsNoCutCovered) {
    struct Case {
        const char* name;
        std::vector<PixelRect> cuts;
    };
    const Case cases[] = {
        {"nothing cut", {}},
        {"a hole in the middle", {{5, 3, 4, 4}}},
        {"past every edge", {{-5, -5, 8, 8}, {15, 6, 10, 10}}},
        {"overlapping cuts", {{2, 2, 6, 6}, {4, 0, 6, 5}, {0, 7, 20, 1}}},
        {"a backdrop in four tiles", {{-3, -4, 12, 9}, {9, -4, 12, 9}, {-3, 5, 12, 9}, {9, 5, 12, 9}}},
        {"empty and outside cuts", {{3, 3, 0, 5}, {30, 0, 5, 5}}},
    };
    for (const Case& k : cases) {
        ClearRegion region;
        region.reset(20, 10);
        std::vector<int> expected(200, 1);
        for (const PixelRect& c : k.cuts) {
            ASSERT_TRUE(region.cut(c)) << k.name;
            // The expected grid is cut with the same rectangle clamped to the frame: {-5, -5, 8,
            // 8} clears x 0 to 2 and y 0 to 2.
            for (int y = std::max(c.y, 0); y < std::min(c.y + c.h, 10); ++y)
                for (int x = std::max(c.x, 0); x < std::min(c.x + c.w, 20); ++x)
                    expected[static_cast<std::size_t>(y * 20 + x)] = 0;
        }
        EXPECT_EQ(coverage(region), expected) << k.name;
        // A region stays whole after cuts that touch no pixel of the frame. The std::string makes
        // this a comparison of text instead of pointers.
        EXPECT_EQ(region.whole(), k.cuts.empty() || k.name == std::string("empty and outside cuts"))
            << k.name;
    }
}

TEST(ClearRegion, RefusesACutThatWouldLeaveTooManyPieces) {
    ClearRegion region;
    region.reset(100, 100);
    bool refused = false;
    // Small holes in a row each split a band in two.
    for (int i = 0; i < 40 && !refused; ++i) {
        // Packs each corner into one number, unambiguous here because y stays below 1000. Taken
        // before the cut, it is what a refused cut is measured against.
        const std::vector<int> before = [&] {
            std::vector<int> n;
            for (const PixelRect& p : region.pieces())
                n.push_back(p.x * 1000 + p.y);
            return n;
        }();
        // Holes at x = 2, 4, 6 and so on leave one pixel between neighbours, so each accepted cut
        // breaks up the row further.
        refused = !region.cut({2 + i * 2, 50, 1, 1});
        if (refused) {
            std::vector<int> after;
            for (const PixelRect& p : region.pieces())
                after.push_back(p.x * 1000 + p.y);
            EXPECT_EQ(after, before) << "a refused cut leaves the region as it was";
        }
        // The limit holds after accepted and refused cuts alike.
        EXPECT_LE(region.pieces().size(), ClearRegion::kMostPieces);
    }
    // Fails if the loop ran out after 40 holes without a refusal.
    EXPECT_TRUE(refused);
    region.forget();
    EXPECT_TRUE(region.empty());
}

} // namespace
