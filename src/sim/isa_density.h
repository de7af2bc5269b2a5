#pragma once
// Standard-atmosphere air density of the current planet (the planet of
// geoid: Earth or Mars), kg/m^3, at an altitude in metres; 0 above the
// atmosphere's top and on any other planet.
float get_ISA_rho_kgmmm(float alt_m);
