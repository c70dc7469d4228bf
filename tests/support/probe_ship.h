// A stand-in ship for the input tests: it carries the fields the tap controller and the lane commands
// read, and notes every order it gets instead of flying.
//
// `add_probe_ship` declares and builds the type on a client that has started (the registry is
// finalized again); `make_local_probe` makes one on the centre lane at the front rank, with the lanes
// copied from the globals as a real ship copies them, and stores it as the local ship.
#pragma once

#include <vector>

#include "battle/ships/input/second_form_ship.h"
#include "core/state/ship_fields.h"
#include "runtime/context.h"

namespace test {

class ProbeShip : public rt::Instance, public LaneShip, public ShotCarrier, public SecondFormShip {
public:
    static constexpr const char* kTypeName = "test_probe_ship";
    std::vector<int> ops;            // every operation, in order
    std::vector<double> fired;       // the critical level of each fire order
    std::vector<long long> fired_at; // the step of each fire order
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
};

void add_probe_ship(rt::Context& c);
ProbeShip* make_local_probe(rt::Context& c);

} // namespace test
