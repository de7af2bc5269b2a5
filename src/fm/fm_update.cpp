/*
 * Advances one aircraft by one frame in a fixed number of sub-steps. Each sub-step runs the
 * systems, then the autopilot, then update_defs and update_flight, and ends with a position check
 * that can stop the loop. It expects an aircraft not driven from the network and a running clock,
 * and raises a crash-type alert otherwise.
 */
#include "fm/flt.h"
#include "fm/fm_position_check.h"
#include "fm/fm_slots.h"
#include "shell/alerts.h"
#include "sim/what.h"
#include "systems/otto.h"

namespace {

constexpr int acf_user = 1;

const fm_position_check fullsim_check = {
    {"update_with_fullsim error #1! dob_x", "update_with_fullsim error #1! dob_y",
     "update_with_fullsim error #1! dob_z"},
    "fm/fm_update",
    {__LINE__, __LINE__, __LINE__}};

}  // namespace

void flt_class::update_with_fullsim()
{
  if (update_type == flt_kind_network)
    __MACIBM_alert(0, "update_with_fullsim with acf not update-type default!", "", "", "", t_crash, "fm/fm_update",
                   __LINE__);
  if (!what.aircraft_recording_data_now())
    __MACIBM_alert(0, "We should not run FM when paused!", "The period is 0, and is sometimes divided-by!",
                   "We should not run FM when in replay mode!", "Replay-mode gets data from snapshot, not FM!",
                   t_crash, "fm/fm_update", __LINE__);

  const int fms = fm_fms_per_frame();
  for (int step = 0; step < fms; ++step) {
    // Must come before the sub-step moves the aircraft; the check at the end looks at the result.
    fm_keep_good_position(*this);
    if (is_user_acf) update_joy_input();
    if (is_user_acf)
      update_systems_p_0();
    else
      update_systems_p_other();
    // The override flag silences both autopilot branches.
    if (override_plane_ai_autopilot == 0 && update_type != acf_user) update_otto_ai();
    if (override_plane_ai_autopilot == 0 && update_type == acf_user) otto.update_otto_acf();
    update_defs(1);
    update_flight();
    // A lost computer-flown aircraft is frozen; its remaining sub-steps
    // would only start from the same bad state again.
    if (fm_check_position(*this, fullsim_check)) break;
  }

  // Outside the loop, so it runs once a frame however many sub-steps were made.
  if (is_user_acf) manage_esys_per_frame_fm();
}
