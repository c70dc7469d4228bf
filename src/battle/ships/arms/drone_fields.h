// The field of a drone that its gun reads: which of the ship's eight drone slots it flies in.
//
// A drone's gun deals more in the upper slots (5 to 7), so the gun reads the slot of the drone that
// carries it; the drone class inherits this next to its runtime base.
#pragma once

class DroneFields {
public:
    virtual ~DroneFields() = default;
    int drone_address = 0; // the drone slot, 0 to 7
};
