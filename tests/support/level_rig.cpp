/*
 * Sends the four band values as separate `bhv_sbs` commands through the test client, each number
 * turned into text as a command field needs.
 */
#include "support/level_rig.h"

#include <string>

namespace test {

void set_level_bands(TestClient& t, int m_strt, int d_strt, int f_strt, int b_e) {
    t.command("bhv_sbs", {"m_strt", std::to_string(m_strt)});
    t.command("bhv_sbs", {"d_strt", std::to_string(d_strt)});
    t.command("bhv_sbs", {"f_strt", std::to_string(f_strt)});
    t.command("bhv_sbs", {"b_e", std::to_string(b_e)});
}

} // namespace test
