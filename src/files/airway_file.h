#pragma once
// The planet's airway file, read into the airway graph and its box trees.

// Mode 0 reads "earth_awy.dat" or "mars_awy.dat" of the default data folder,
// after the local frame's planet: 0 when its header is not accepted (the
// graph and trees of the previous load stay), else 1 with idx_loa, idx_hia
// and idx_awy_nodes over the new graph. Any other mode does nothing and
// returns 1; there is no writer.
int IO_awy(int mode);
