#pragma once
// The per-frame draw of the user aircraft's panel instruments.
#include "panel/inst_class.h"

// Draws every instrument of the user's panel that use_this_ins (i, panel3d)
// accepts, below the reserved records, each made current with
// inst.set_ins. Panel pixel (scroll x, scroll y) of the 2-D panel lands on
// the window's bottom edge at the horizontal drawing margin.
void APP_update_panel(panel_draw_type pass, int panel3d);
