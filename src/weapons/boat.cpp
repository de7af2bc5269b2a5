#include "weapons/boat.h"

std::array<boat_class, boat_count> boat{};
