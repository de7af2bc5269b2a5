#pragma once
// The space geometry values the shadow projection works with: a point and a
// direction in space, in doubles.
#include "dsf/geometry_3d.h"
