#include "panel/panel_switches.h"

#include "fm/flt.h"

// Only the gear handle is wired so far; the other switches, the trim
// wheels, the rockets and the selector display wait for the panel.
void update_dashbool(int type, int)
{
  // The panel is the user's aircraft's.
  if (type == inst_gear_handle_GA && !flt.empty()) flt[0].gear_handle_down = flt[0].gear_handle_down ? 0 : 1;
}

void update_trim_act(int) {}

void update_rockets(int, int, float) {}

void update_otto_altvvi_sel_disp(int) {}
