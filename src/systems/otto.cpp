#include "systems/otto.h"

#include "systems/indi.h"

// The mode goes to its axis; the vertical-speed mode starts from the
// current vertical speed of the autopilot's side. Switching an idle
// autopilot on, second presses that cancel, arming and captures belong to
// the autopilot's own update and are not here yet.
void otto_class::set_mode(otto_mode mode)
{
  switch (mode) {
    case ott_rol:
    case ott_hdg:
    case ott_nav:
      heading_mode = mode;
      break;
    case ott_TOGA:
    case ott_ree:
      heading_mode = mode;
      altitude_mode = mode;
      break;
    case ott_vvi:
      altitude_mode = mode;
      vertical_velocity = autopilot_source == 1 ? indi.vvi_fpm_copilot : indi.vvi_fpm_pilot;
      break;
    default:
      altitude_mode = mode;
      break;
  }
}
