#include "weapons/boat.h"

std::array<boat_class, boat_count> boat{};

// No boat is placed on the water yet, so none moves.
void boat_class::boat_per_frame() {}
