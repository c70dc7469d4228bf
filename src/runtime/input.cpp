/*
 * Searches the step's key edges in order; repeated codes change nothing.
 */
#include "runtime/input.h"

#include <algorithm>

namespace rt {

bool InputState::key_pressed(int code) const {
    return std::find(keys_pressed.begin(), keys_pressed.end(), code) != keys_pressed.end();
}

} // namespace rt
