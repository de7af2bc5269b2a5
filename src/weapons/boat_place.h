#pragma once
// Puts the ships on open water after a scenery region has loaded: every
// slot near the region's edge, or every slot when all is non-zero.
void boat_place_on_water(int all);
