// Helpers for the level's tests: the band values as the server sends them.
#pragma once

#include "support/test_client.h"

namespace test {

// Sends the four balance values that divide the levels ("bhv_sbs"): the missiles', drones' and
// fighters' start and the band length.
void set_level_bands(TestClient& t, int m_strt, int d_strt, int f_strt, int b_e);

} // namespace test
