#include "sim/what.h"

#include "fm/flt.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"

what_class what;

namespace {

bool slot0_follows_network() { return !flt.empty() && flt[0].update_type == flt_kind_network; }

}  // namespace

int what_class::this_machine_runs_fm() { return slot0_follows_network() ? 0 : 1; }

int what_class::aircraft_recording_data_now()
{
  if (slot0_follows_network()) return recording_flag;
  // With a second console the windows live there and the flight goes on.
  if (wins.cur_win != 0 && cons.num_cons(-1) != 2) return 0;
  if (wins.modal) return 0;
  if (xtim.sim_speed == 0.0f) return 0;
  if (mnw.replay_state != 0) return 0;
  return 1;
}
