// The main road on the default airliner flown by the user's systems step:
// running engines keep running on fuel and ignition, their pumps hold the
// hydraulics at full authority, a stopped engine stays stopped, and the
// cabin climbs on its schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "fm/forces_rig.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"
#include "veh/veh.h"

namespace {

struct airliner : forces_rig {
  std::string app_path_was = app_path;
  bool loaded = false;

  airliner()
  {
    v->veh_clear(1);
    loaded = load_repo_design(*v, acf_path_def);
    v->flt_link = f.get();
    for (int t = 0; t < flt_tanks; ++t) f->m_fuel[t] = 0.3f * v->acf_m_fuel_max_tot * v->acf_tank_rat[t];
    f->hydraulic_fluid_ratio_1 = f->hydraulic_fluid_ratio_2 = 0.85f;
    f->sigma = 1.0f;
    f->g_nrml_smooth = 1.0f;
    f->temperature_ambient_c = 15.0f;
    f->bleed_air_mode = 2;
    f->cabin_vvi_set_m_msec = 500.0f;
  }
  ~airliner() { app_path = app_path_was; }

  // Engines 0..n-1 running at idle, the others cold.
  void engines_running(int n)
  {
    for (int e = 0; e < v->acf_num_engn; ++e) {
      flt_engn_class& en = f->engn[static_cast<std::size_t>(e)];
      const bool on = e < n;
      en.running = on ? 1.0f : 0.0f;
      en.mixt = on ? 1.0f : 0.0f;
      en.ignition_on = on ? 3 : 0;
      en.ENGN_fuel_intro = on ? 1.0f : 0.0f;
      en.N1 = on ? 25.0f : 0.0f;
      en.N2 = on ? 60.0f : 0.0f;
      en.ENGN_sigma = 1.0f;
    }
  }

  // One sub-step as the driver runs it for the user's aircraft.
  void step()
  {
    f->update_systems_p_0();
    f->update_defs(1);
    f->update_flight();
    f->ele_mtr = static_cast<float>(f->local_y);
  }
};

TEST(SystemsAirliner, RunningEnginesKeepHydraulicAuthorityAndAStoppedEngineStaysStopped)
{
  airliner a;
  ASSERT_TRUE(a.loaded);
  alert_catcher alerts;
  a.place(3000.0, 130.0f);
  a.engines_running(3);
  for (int i = 0; i < 30 * 60; ++i) {
    a.step();
    ASSERT_TRUE(std::isfinite(a.f->local_y)) << "step " << i;
  }
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(a.f->engn[static_cast<std::size_t>(e)].running, 1.0f) << "engine " << e;
    EXPECT_GT(a.f->engn[static_cast<std::size_t>(e)].FF, 0.0f) << "engine " << e;
  }
  EXPECT_EQ(a.f->engn[3].running, 0.0f);
  EXPECT_EQ(a.f->engn[3].FF, 0.0f);
  // Control authority grows with pressure, full from half the design
  // maximum; idle pumps give nearly that.
  const float p = std::max(a.f->hydraulic_pressure_ratio, a.f->hydraulic_pressure_ratio2);
  EXPECT_GT(std::min(1.0f, 2.0f * p / a.v->acf_hyd_max_p), 0.9f);
  // The cabin climbs from the ground's pressure altitude toward the schedule.
  EXPECT_GT(a.f->cabin_altitude_actual_m_msl, 100.0f);
  EXPECT_LE(a.f->cabin_altitude_actual_m_msl, 7500.0f);
}

}  // namespace
