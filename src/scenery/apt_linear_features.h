#pragma once
// An airport's painted lines and light strings, which its layout keeps as
// bits on the nodes of its chains, as placed chains: one per stretch of a
// chain that carries the bit.
#include <vector>

#include "scenery/draped_defs.h"

struct vec_new_taxi_struct;

inline constexpr int light_type_count = 6;
inline constexpr int line_type_count = 21;
inline constexpr int first_light_bit = 3;
inline constexpr int first_line_bit = 9;

// Metres between the lights of a string, by light type.
inline constexpr int kLightSpacing[light_type_count] = {8, 20, 2, 2, 8, 20};

// Appends the runs of chain that carry bit (type index type) to out. A line
// run's param is 1 for a whole closed ring, else 0; a light run's param is
// its spacing.
void process_linear_feature(int bit, int type, const vec_new_taxi_struct* chain,
                            std::vector<REN_bezier_placement>* out, int is_bezier, int is_line);
