#pragma once
// Everything the generated data reference accessors reach: the flight
// states and designs, the simulator's singleton objects, the accessor
// shapes and the hand-written getters and setters of the rows that compute.
#include "fm/flt.h"
#include "input/joys.h"
#include "net/dout.h"
#include "net/inet.h"
#include "obj/obj_datarefs.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvdatarefs_access.h"
#include "plugins/zvdatarefs_computed.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/warn.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"
