#include "atc/natc.h"

#include <cmath>

#include "shell/shell_globals.h"

void natc_class::fly_hdg(float magnetic_heading)
{
  float h = std::fmod(magnetic_heading + magv.value, 360.0f);
  if (h < 0.0f) h += 360.0f;
  held_heading = h;
  lateral_mode = 3;
}
