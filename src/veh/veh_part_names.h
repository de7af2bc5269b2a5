#pragma once
// The part index 0 to 94 names every shaped part of a design; 0 to 55 are
// also the wing elements, 0 to 7 the propellers.
#include <string>

inline constexpr int part_index_count = 95;
inline constexpr int part_index_fuselage = 56;
inline constexpr int part_index_fairing = 85;  // the fairing of landing gear g is 85 + g

// The display name of part p, translated; empty outside 0 to 94.
std::string partname(int p);

// Whether entry i of a data-output row of the given kind exists for the
// user's aircraft (0 to 6 engines and propellers, 100 gear, 101 main wings,
// 102 stabilisers, 103 to 105 generators, batteries, inverters).
bool use_data(int selector, int i);
