#include "sim/stuf.h"

#include "utl/stats.h"

stuf_record stuf;

namespace {

// Defined after stuf in this file, so they point at initialised switches.
UTL_stat _draw_deer_birds(&stuf.draw_deer_birds, "reno/draw_deer_birds", stat_control);
UTL_stat _draw_fire_ball(&stuf.draw_fire_ball, "reno/draw_fire_ball", stat_control);
UTL_stat _draw_boats(&stuf.draw_boats, "reno/draw_boats", stat_control);
UTL_stat _draw_aurora(&stuf.draw_aurora, "reno/draw_aurora", stat_control);

}  // namespace
