// Helpers for the level's screenshot tests on the software renderer: a client parked with the band
// values and the unlock progress sent, and a level started and stepped past its fade-in.
#pragma once

#include "support/sdl_test_client.h"

namespace test {

// Starts the client, parks it in a quiet room and sends the bands (10, 30, 60, 20), `u_p`, and `t_prg` 4
// (every story segment seen).
void boot_level_screens(SdlTestClient& s, int u_p);
// Starts a level and steps past the fade-in and the first refresh of the bar.
void start_level_screen(SdlTestClient& s, int level);
// Distinct colours along a row of a frame from x `from` up to `to` (the whole row by default): a painted
// picture has many, a plain fill one.
[[nodiscard]] int colours_in_row(const platform::Image& frame, int y, int from = 0, int to = -1);

} // namespace test
