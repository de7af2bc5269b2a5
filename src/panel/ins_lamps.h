#pragma once
// The lit segments of the water-quantity bar: the load over its capacity
// in tenths, rounded half away from zero; none without a capacity.
int water_segments_lit(float load_kg, float capacity_kg);
