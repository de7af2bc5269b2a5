#pragma once
// The panel records of an install aircraft, from its layout: the 2-D panel
// first, then the same instruments again for the 3-D cockpit's panel.
#include "panel_layouts.h"
#include "veh/veh.h"

// False with a message on stderr when the layout names an unknown type.
bool set_panel(veh_class& v, const panel_art::panel_layout& layout);
