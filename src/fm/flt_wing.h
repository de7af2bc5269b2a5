#pragma once
// The flight state of one flying surface (slot 8 to 55) or propeller blade
// (0 to 7): control deflections, element angles, forces and ground effect.

struct flt_wing_class {
};
