#pragma once
// The wing-vapour tunables of the element forces, published under
// "sim/private/controls/wingpuffs/".
#include "utl/stats.h"

extern UTL_stat wingpuff_numb_rat;  // puffs per element
extern UTL_stat wingpuff_size_rat;  // puff size
extern UTL_stat wingpuff_lo_x_rat;  // scatter bounds, in puff sizes
extern UTL_stat wingpuff_lo_y_rat;
extern UTL_stat wingpuff_lo_z_rat;
extern UTL_stat wingpuff_hi_x_rat;
extern UTL_stat wingpuff_hi_y_rat;
extern UTL_stat wingpuff_hi_z_rat;
extern UTL_stat wingpuff_alph_rat;  // puff opacity
