#pragma once
// What the orbiter's horizontal situation display publishes for the other
// orbiter displays; the entry profile and its page are the entry plot
// scales' own.
#include "panel/entry_plot_scales.h"

// The distance still to fly to the landing site along the approach,
// nautical miles; 0 until the display has first been drawn.
extern float dis_nm;

// The vertical situation display's ground speed (feet per second),
// altitude (feet) and energy height (feet).
extern float vel_fs, alt_ft, enr_ft;
