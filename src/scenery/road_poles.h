#pragma once
// Poles of a power line over the terrain samples along it: close together
// where the ground under a shape segment rises and falls, far apart over
// flat ground.
#include <vector>

// The pole spacing (m) over a shape segment whose terrain heights span
// height_range metres: flat up to 20 m of span, steep from 100 m, linear
// between.
float road_pole_spacing(float height_range, float flat, float steep);

// The poles (x, y, z each) of a chain drawn through pts (x, y, z per
// point) over its terrain samples, sorted with one sample per t: one at
// the start of every shape segment, as many between as the segment's
// spacing asks for where a sample lies near the spot, and one at the end.
// Each stands extra metres above its sample; a pole at the same x and z as
// the one before it is left out.
std::vector<float> road_place_poles(const std::vector<float>& pts, const std::vector<float>& samples, float flat,
                                    float steep, float extra);
