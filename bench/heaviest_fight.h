// The heaviest fight the game makes, as the benchmarks and the memory run step it: the level room's HUD
// and alert bar (five alerts: the level's character alert and four of the server's, one in the column), a
// boss of level 19 with its full wall of 15 modules and every cannon firing each step, our devastator in the
// centre, alpha's X-type on the left lane and beta's evangel on the right one, all on auto-fire (the
// evangel's a beam) with shields and missile launchers whose volleys roll barrages (about 50 missiles in
// flight, floating texts at their cap of 25), eight drones each for the devastator and the X-type, and the AI
// fighter as our partner. Coins and stardust fall from the top of the view and are caught as the fight goes
// on.
//
// Everything is made as the server's commands make it, through the dispatcher; we play "delta", so the
// fighter takes delta's slot and the two other classes fly beside us. The enemies' hit points outlast any
// run and the ships are kept in their respawn grace, so the fight never ends.
#pragma once

#include <functional>
#include <string>

#include "quiet_fight.h"

namespace bench {

class HeaviestFight {
public:
    static constexpr int kDrops = 6; // kept falling

    // `view_width` sizes the view (928 high); `attach` as for `QuietClient`.
    HeaviestFight(const rt::Platform& platform, int view_width,
                  const std::function<void(app::Client&)>& attach = {});

    // One step of the fight: the ships kept in their grace and the falling drops topped up first.
    void step();

    // What there is after a step, for the counters.
    struct Census {
        int ships = 0;
        int drones = 0;
        int beams = 0;
        int missiles = 0;
        int drops = 0;
        int texts = 0;
        int modules = 0;
        int alerts = 0;
    };
    [[nodiscard]] Census census();

    QuietClient quiet;

private:
    void set_up(rt::Context& c);
    void top_up_drops(rt::Context& c);

    int drops_made_ = 0;
};

} // namespace bench
