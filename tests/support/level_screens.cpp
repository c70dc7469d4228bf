/*
 * Brings a client to a level through server commands and measures how varied a drawn row is.
 * Booting must come before starting a level, because the bands and `u_p` are sent there.
 */
#include "support/level_screens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/net/dispatch.h"

namespace test {

void boot_level_screens(SdlTestClient& s, int u_p) {
    rt::Context& c = s.c();
    s.start();
    s.run_until(7);
    c.goto_room("no_internet");
    c.step();
    for (const auto& [key, value] :
         {std::pair{"m_strt", "10"}, {"d_strt", "30"}, {"f_strt", "60"}, {"b_e", "20"}})
        EXPECT_TRUE(run_script_command(c, {"bhv_sbs", key, value}));
    EXPECT_TRUE(run_script_command(c, {"bhv_sps", "u_p", std::to_string(u_p), "setup"}));
}

void start_level_screen(SdlTestClient& s, int level) {
    rt::Context& c = s.c();
    EXPECT_TRUE(run_script_command(c, {"bhv_startGame", std::to_string(level)}));
    // Forty steps outlast the fade-in, so a frame taken afterwards shows the level uncovered.
    for (int i = 0; i < 40; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
}

// Compares whole pixel values, so two shades one unit apart count as two colours; a row of A, A,
// B, A gives 2.
int colours_in_row(const platform::Image& frame, int y) {
    std::vector<std::uint32_t> seen;
    for (int x = 0; x < frame.width; ++x) {
        const std::uint32_t p = frame.at(x, y);
        bool known = false;
        for (std::uint32_t q : seen)
            known = known || q == p;
        if (!known) seen.push_back(p);
    }
    return static_cast<int>(seen.size());
}

} // namespace test
