/*
 * Answers which slots the flight model moves and how many sub-steps it takes, from the settings,
 * the plug-in bridge and the slot records.
 */
#include "fm/fm_slots.h"

#include <algorithm>

#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"

int fm_planes_to_handle()
{
  const int count = ZVPGetNumberPlanesToHandle(stg.num_acf, 0);
  return std::min(count, static_cast<int>(flt.size()));
}

bool fm_slot_handled(int p)
{
  // Must come first: it keeps the index below inside flt.
  if (p < 0 || p >= fm_planes_to_handle()) return false;
  const flt_class& f = flt[static_cast<std::size_t>(p)];
  // A record never bound to its design has nothing to fly.
  if (f.veh_link == nullptr) return false;
  return p == 0 || f.update_type != flt_kind_empty;
}

int fm_fms_per_frame() { return std::max(1, stg.fms_per_frame); }
