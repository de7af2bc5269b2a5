#pragma once
// The parameters of an airfoil file worked out from a section's geometry
// and Reynolds number with textbook aerodynamics; see section_physics.cpp
// for how each value is obtained.
#include "veh/aifl_one_class.h"

enum class camber_line {
  none,        // symmetric section
  naca_4digit, // two parabolic arcs meeting at the point of greatest camber
  aft_loaded,  // z = k x (1 - x) (1 + 2.5 x): the rear-loaded camber of supercritical sections
};

struct section_input {
  const char* file_name;
  double thickness;        // greatest thickness over chord
  camber_line camber;
  double max_camber;       // greatest camber over chord
  double camber_position;  // chord fraction of the greatest camber (4-digit line only)
  double korn_factor;      // technology factor of Korn's drag-divergence rule
  double re_millions;
};

// Fills every parameter and the outline of the record; the tables are
// left to the coefficient curves.
void section_parameters(const section_input& input, aifl_one_class& foil);
