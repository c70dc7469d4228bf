// The generous-mode field every ship carries, for the stat command that switches it.
//
// Generous mode is the player stat "m_g"; when the server (or the player's own option) changes it, the
// ship that flies with it takes the new value at once. Ship classes inherit this field next to their
// runtime base, so the stat command needs nothing else of a ship.
#pragma once

class GenerousModeShip {
public:
    virtual ~GenerousModeShip() = default;
    double generous_mode = 0;
};
