#pragma once
// Body forces helpers shared with their tests.
#include "veh/veh_part.h"

// Wave and friction drag (N) of a body in supersonic flow at dynamic
// pressure q, summed over the surface panels between its stations; k is the
// slope-to-pressure factor 2 / sqrt(M^2 - 1) (held at M = 1.5 below it).
float body_supersonic_wave_drag(const veh_part_class& p, float k, float q);
