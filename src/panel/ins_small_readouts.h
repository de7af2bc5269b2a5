#pragma once
// The centre-of-gravity pointer's place, kept free of drawing so it can be
// checked alone.

// The pointer's y for a position between the aft and forward limits: -40
// at the aft limit, 48 at the forward one, clamped; 4 for equal limits.
float cg_pointer_y(float cg, float fwd, float aft);

// The barometer readout's number: hectopascals, or inches times 100.
float baro_readout_value(float in_hg, bool metric);
