#pragma once
// The jet thrust curves the simulator follows for a bypass ratio.

// Thrust over maximum sea-level static thrust at Mach m and alt_ft feet of
// the current planet, for bypass ratio B.
float HWR_jet_thrust_fraction(float m, float alt_ft, float bypass);
