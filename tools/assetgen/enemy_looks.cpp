/*
 * Keeps the shapes and colours of the ten formation enemies as plain data and does no drawing
 * itself. The sprite painter and the shadow sheet both fetch a look here by number, so moving a
 * point changes an enemy's picture and its shadow together. Only right halves are listed: the
 * body's points are mirrored, while wings and fins are folded about the centre line. The painter
 * draws engines first, then wing, fin, body and core, so a later part hides whatever it overlaps.
 */
#include "assetgen/enemy_looks.h"

#include "assetgen/style.h"

namespace assetgen {

using namespace palette;

// The braces fill EnemyLook by position: body, wing, fin, core, core_r, engines, then the eight
// colours in the order the struct declares them. The colours share one integer type, so two
// swapped by mistake still compile.
EnemyLook variant_look(int v) {
    switch (v) {
    case 0: // a scarab: a round shell with curved mandibles
        return {{{0, -30}, {12, -28}, {20, -18}, {22, -2}, {18, 14}, {8, 24}, {0, 26}},
                {{18, -20}, {34, -24}, {42, -12}, {38, 6}, {24, 10}},
                {{14, 16}, {24, 20}, {26, 34}, {20, 40}, {16, 28}, {8, 24}},
                {0, 4},
                7,
                {{8, -30}},
                0xf2c27a,
                0x8a4a12,
                0xd98a3a,
                0x5a2a0a,
                0xffd27a,
                kOrange,
                kOrange,
                kRed};
    // The engine at y -38 is the furthest back of the ten: scaled by 0.88 its flame ends about 2
    // pixels below the frame's top edge, which leaves little room to move it.
    case 1: // a wasp: a slim striped body, wings swept forward
        return {{{0, -38}, {7, -34}, {9, -18}, {7, -4}, {10, 10}, {6, 30}, {0, 40}},
                {{8, -10}, {30, -6}, {44, 8}, {40, 18}, {16, 8}},
                {{6, -30}, {18, -38}, {22, -34}, {10, -24}},
                {0, 16},
                5,
                {{4, -38}},
                0xffe066,
                0x7a4a00,
                0xffc834,
                0x3a2a10,
                0x2a1f10,
                kGold,
                kGold,
                kRed};
    // Each engine entry is painted on both sides, so these two give four flames.
    case 2: // a manta: a flat wide ray with a stinger
        return {{{0, -22}, {10, -20}, {16, -10}, {14, 8}, {6, 22}, {0, 38}},
                {{12, -16}, {30, -14}, {46, 2}, {40, 10}, {14, 10}},
                {{10, 14}, {18, 22}, {14, 30}, {6, 24}},
                {0, 0},
                6,
                {{10, -20}, {22, -14}},
                0xb8e0d8,
                0x2e6a70,
                0x8ac0b8,
                0x1c3e48,
                0xd8a060,
                0xffe0a0,
                kCyan,
                kOrange};
    // The fin's point (28, 30) between the tips (34, 40) and (22, 38) cuts the notch of the
    // pincer. A core at x 9 is drawn twice, 7.9 pixels either side of the centre.
    case 3: // a crab: an armoured carapace with two claws reaching down
        return {{{0, -24}, {14, -24}, {22, -12}, {22, 6}, {14, 16}, {0, 18}},
                {{20, -14}, {34, -20}, {40, -10}, {30, 0}, {22, -2}},
                {{16, 10}, {30, 12}, {38, 26}, {34, 40}, {28, 30}, {22, 38}, {18, 24}},
                {9, 0},
                5,
                {{6, -24}},
                0xff9a7a,
                0x8a1e1a,
                0xd8503a,
                0x5a100a,
                0xff6a4a,
                0xffc0a0,
                kRed,
                kGold};
    // At y -30 the body is only 3.75 units wide to each side, so engines at x 6 show beside its
    // point instead of vanishing behind it.
    case 4: // a frost shard: a crystal diamond with ice spikes
        return {{{0, -36}, {10, -20}, {16, 0}, {10, 20}, {0, 40}},
                {{12, -12}, {40, -26}, {30, -2}, {16, 6}},
                {{12, 10}, {34, 22}, {22, 26}, {10, 22}},
                {0, 2},
                6,
                {{6, -30}},
                0xffffff,
                0x6a9ad8,
                0xe4f6ff,
                0x5a86c0,
                0xaef0ff,
                kCyanGlow,
                kCyan,
                kCyan};
    // The reach of 46 across and 42 down becomes 40.5 and 37 pixels, leaving about 7 pixels of the
    // frame for the glow.
    case 5: // a snow moth: broad soft wings, feelers forward
        return {{{0, -28}, {8, -24}, {10, -6}, {8, 16}, {4, 28}, {0, 30}},
                {{8, -24}, {28, -36}, {46, -22}, {42, 2}, {26, 10}, {10, 4}},
                {{6, 20}, {16, 30}, {22, 42}, {16, 40}, {4, 28}},
                {0, 6},
                5,
                {{4, -28}},
                0xf0e8ff,
                0x7a6ab0,
                0xd8d0ff,
                0x5a4a9a,
                0xb8a8ff,
                kIce,
                kPurple,
                kCyan};
    // The core is painted over the body, so it has to fit: at y 12 the half width is about 8.9
    // units, against 6.8 for the core with its dark socket.
    case 6: // a mantis: a narrow green body with blade arms
        return {{{0, -36}, {8, -30}, {12, -12}, {10, 8}, {6, 22}, {0, 26}},
                {{10, -24}, {26, -34}, {36, -26}, {22, -12}, {12, -8}},
                {{10, 0}, {24, 6}, {30, 26}, {24, 42}, {22, 24}, {10, 12}},
                {0, 12},
                5,
                {{5, -34}},
                0xb8ff8a,
                0x2a7a20,
                0x7ad85a,
                0x1a4a18,
                0xd0ff6a,
                0xe8ffb0,
                kGreen,
                kGold};
    // The body ends in two points at y 42, which mirror into a blunt horn tip 6 units wide. Points
    // at x 0 are not doubled, so these 8 become 14.
    case 7: // a horned beetle: a heavy dark shell and a forward horn
        return {{{0, -30}, {14, -28}, {24, -14}, {24, 6}, {16, 20}, {6, 26}, {3, 42}, {0, 42}},
                {{22, -18}, {38, -14}, {44, 2}, {34, 14}, {22, 8}},
                {{12, 18}, {22, 30}, {18, 36}, {8, 26}},
                {11, -4},
                5,
                {{10, -28}},
                0x6ad870,
                0x0e3a2a,
                0x3a9a5a,
                0x0a2418,
                0x8a6bff,
                kGreen,
                kGreen,
                kMagenta};
    case 8: // an alien eye: a saucer with tendrils reaching down
        return {{{0, -26}, {16, -22}, {26, -10}, {28, 2}, {20, 14}, {8, 20}, {0, 22}},
                {{24, -6}, {42, -2}, {46, 8}, {28, 12}},
                {{12, 16}, {20, 22}, {22, 40}, {16, 42}, {14, 26}, {6, 20}},
                {0, -2},
                9,
                {{12, -24}},
                0xff8ad8,
                0x6a1050,
                0xd84aa8,
                0x40082e,
                0xa86bff,
                0xffc0ec,
                kMagenta,
                kGreen};
    // Takes v = 9 as well as any number out of range. An eleventh variant would need its own case
    // and a new place for the carrier's shadow, which already uses frame 10.
    default: // a crown: three prongs of violet armour
        return {{{0, -30}, {12, -28}, {18, -14}, {16, 6}, {8, 20}, {4, 40}, {0, 42}},
                {{14, -22}, {30, -32}, {44, -20}, {36, 4}, {18, 2}},
                {{14, 4}, {30, 14}, {34, 36}, {26, 30}, {16, 18}},
                {0, -6},
                6,
                {{8, -30}, {24, -28}},
                0xd0b8ff,
                0x3a1a7a,
                0xa86bff,
                0x2a1060,
                0xff3fa8,
                kCyanGlow,
                kPurple,
                kCyan};
    }
}

} // namespace assetgen
