// The names of the client's own files in the working directory, each defined once.
//
// The identity file is the exception: its name stays inside `core/net/identity.cpp`, the only code that
// may read or write it.
#pragma once

// The consent marker: its presence means the player has agreed.
inline constexpr const char* kConsentFile = "gdpr_agreed_test.dat";

// The weapon reveal files (`core/state/reveal_files.h`).
inline constexpr const char* kArmsRevealFile = "unlocked_arms.dat";
inline constexpr const char* kMissilesRevealFile = "unlocked_missiles.dat";
