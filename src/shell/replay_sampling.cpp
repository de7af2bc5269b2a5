#include "shell/replay_sampling.h"

#include <algorithm>

#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"

namespace {

// The first slot after `slot` with an update source; past the end when none.
int next_moving_slot(int slot)
{
  const int slots = std::min(static_cast<int>(flt.size()), snap_slots);
  int next = slot + 1;
  while (next < slots && flt[static_cast<std::size_t>(next)].update_type == 0) ++next;
  return next < slots ? next : snap_slots;
}

void sample_slot(int slot, int limit)
{
  snap_class& recorder = snap[static_cast<std::size_t>(slot)];
  if (recorder.size() > 0 &&
      xtim.total_running_time <= recorder.snap_totl_time(recorder.size() - 1) + replay_min_spacing)
    return;
  shot_struct shot;
  recorder.snap_save(slot, shot, 0);
  recorder.append(shot);
  if (recorder.size() > limit) recorder.drop_oldest(replay_drop_count(limit));
}

}  // namespace

int replay_sample_limit(int num_acf)
{
  // A preference file may hold any count; never divide by less than one.
  return replay_sample_budget / std::max(num_acf, 1);
}

int replay_drop_count(int limit) { return std::max(static_cast<int>(limit * 0.01), 1); }

void replay_sample_aircraft()
{
  const int num_acf = stg.num_acf;
  const int limit = replay_sample_limit(num_acf);
  for (int slot = 0; slot < std::min(ZVPGetNumberPlanesToHandle(num_acf, 0), snap_slots);
       slot = next_moving_slot(slot))
    sample_slot(slot, limit);
}
