#include "fm/flit_per_frame.h"

#include <exception>
#include <vector>

#include "fm/flt.h"
#include "fm/fm_slots.h"
#include "fm/fm_task.h"
#include "plugins/zvpm_bridge.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "utl/threadpool.h"
#include "utl/threadpool_swarm.h"
#include "weapons/flar.h"

namespace {

constexpr int event_fm_start = 0;
constexpr int event_fm_end = 10;
constexpr int acf_user = 1;
constexpr int acf_ai_team = 2;
constexpr int acf_ai = 3;

int last_fm_frame = -1;

UTL_threadpool_swarm& fm_swarm()
{
  static UTL_threadpool_swarm swarm("fm_swarm");
  return swarm;
}

// The physics sees one sub-step as the frame period; the exact frame
// period comes back however the step ends.
class sub_step_period {
 public:
  explicit sub_step_period(int fms) : whole(xtim.frame_period) { xtim.frame_period = whole / static_cast<float>(fms); }
  ~sub_step_period() { xtim.frame_period = whole; }
  sub_step_period(const sub_step_period&) = delete;
  sub_step_period& operator=(const sub_step_period&) = delete;

 private:
  float whole;
};

void check_once_per_frame()
{
  if (xtim.frame_count == last_fm_frame)
    __MACIBM_alert(0, "Called vis effects twice in one frame!",
                   "We do not want shadows, reflections, etc etc etc of this stuff!", "", "", t_crash,
                   "OOPS_cpp/xtim", __LINE__);
  last_fm_frame = xtim.frame_count;
}

// Who flies the slot follows the AI-flies switch (user's slot) and the
// team (every slot). The special-start kinds are left alone.
void settle_update_type(flt_class& f, int p)
{
  if (f.update_type == acf_user && p != 0)
    __MACIBM_alert(0, "Trying to hand-fly a plane that is not p==p0!", "", "", "", t_crash, "fm/fm_start", __LINE__);
  if (f.update_type == flt_kind_empty)
    __MACIBM_alert(0, "Trying to run a plane that is not default or net!", "", "", "", t_crash, "fm/fm_start",
                   __LINE__);

  if (p == 0) {
    if (f.update_type == acf_user && stg.ai_flies_aircraft) {
      f.update_type = acf_ai;
      f.natc.target_psi = f.magpsi;
    } else if ((f.update_type == acf_ai_team || f.update_type == acf_ai) && !stg.ai_flies_aircraft) {
      f.update_type = acf_user;
    }
  }
  if (f.update_type == acf_ai_team && f.team == 0) f.update_type = acf_ai;
  if (f.update_type == acf_ai && f.team != 0) f.update_type = acf_ai_team;
}

void repeat(flt_class& f, void (flt_class::*driver)(), int fms)
{
  for (int i = 0; i < fms; ++i) (f.*driver)();
}

// The first job runs on the main thread, so the user's aircraft (the
// lowest simulated slot) never leaves it and one aircraft costs no hand-off.
void run_jobs(std::vector<fm_task>& jobs)
{
  if (jobs.empty()) return;
  if (jobs.size() == 1) {
    jobs[0].do_it(-1);
    return;
  }
  UTL_threadpool_swarm& swarm = fm_swarm();
  for (std::size_t j = 1; j < jobs.size(); ++j) swarm.add_task(&jobs[j]);
  if (g_threadpool) swarm.launch_workers(g_threadpool);
  // Workers hold pointers into the job list: they must be done before an
  // error of the first job leaves this frame.
  std::exception_ptr failure;
  try {
    jobs[0].do_it(-1);
  } catch (...) {
    failure = std::current_exception();
  }
  swarm.help_and_wait();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void flit_per_frame()
{
  ZVPEventHook(event_fm_start, xtim.network_time_sec, 0.0f, 0, 0);
  check_once_per_frame();
  if (mnw.dump_timer_data) xtim.profile_chart("upflt1", 0);

  for (int p = 0; p < fm_planes_to_handle(); ++p)
    if (fm_slot_handled(p)) flt[static_cast<std::size_t>(p)].update_pre_thread_p_all();

  const int fms = fm_fms_per_frame();
  {
    sub_step_period period(fms);
    fm_swarm();
    // Kept from frame to frame so the step makes no heap allocation; only
    // the main thread runs the driver, once a frame.
    static std::vector<fm_task> jobs = [] {
      std::vector<fm_task> v;
      v.reserve(flt_slots);
      return v;
    }();
    jobs.clear();

    for (int p = 0; p < fm_planes_to_handle(); ++p) {
      if (!fm_slot_handled(p)) continue;
      flt_class& f = flt[static_cast<std::size_t>(p)];
      settle_update_type(f, p);
      f.cycle_dump_now = f.cycle_dump_request;
      f.cycle_dump_request = 0;

      if (f.override_planepath)
        repeat(f, &flt_class::update_with_plugin, fms);
      else if (f.update_type == flt_kind_network)
        repeat(f, &flt_class::update_with_net, fms);
      else if (mnw.replay_state != 0)
        repeat(f, &flt_class::update_with_replay, fms);
      else if (what.aircraft_recording_data_now())
        jobs.emplace_back(&f);
    }
    run_jobs(jobs);
  }

  for (int p = 0; p < fm_planes_to_handle(); ++p)
    if (fm_slot_handled(p)) flt[static_cast<std::size_t>(p)].update_pos_thread_p_all();
  if (fm_slot_handled(0)) flt[0].update_pos_thread_p_0();

  if (mnw.dump_timer_data) xtim.profile_chart("upflt2", 0);
  flar.calc_chaff_flare_per_frame();
  ZVPEventHook(event_fm_end, xtim.network_time_sec, 0.0f, 0, 0);
}
