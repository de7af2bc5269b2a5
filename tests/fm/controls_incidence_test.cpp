/*
 * Checks the incidence added to each wing element by trim, speed, flaps, elevator and wing tilt.
 * Tests flag single elements in the wing records, set the pilot state and call update_defs(0),
 * which leaves the control ratios as written. The increments are then read from inc_incid, and the
 * last test reads the text dump that explains them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "controls_rig.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

TEST(ControlsIncidence, StabiliserTrimAndFlapIncrementOnTrimmableElements)
{
  struct row {
    float trim;
    int rev;
    float want;
  };
  // Reversal flips the trim before a limit is chosen, so trim -1 reversed gives -11, not -3. The
  // two limits are unequal to make that visible.
  for (const row r : {row{-1.0f, 0, 3.0f}, row{1.0f, 0, -11.0f}, row{-1.0f, 1, -11.0f}, row{1.0f, 1, 3.0f}}) {
    controls_rig g;
    g.v->acf_stab_trim_dn = 3.0f;
    g.v->acf_stab_trim_up = 11.0f;
    g.vw(g.rstab).rev_con = r.rev;
    g.vw(g.rstab).inc_trim[1] = 1;
    g.f->elv_trim = r.trim;
    g.f->update_defs(0);
    EXPECT_FLOAT_EQ(g.vw(g.rstab).inc_incid[1], r.want) << r.trim << " " << r.rev;
    EXPECT_FLOAT_EQ(g.vw(g.rstab).inc_incid[0], 0.0f);
    EXPECT_FLOAT_EQ(g.f->stabilizer_deflection_degrees, r.want);
  }
}

TEST(ControlsIncidence, SpeedAndFlapIncrementsOnlyOnTheStabilisers)
{
  controls_rig g;
  g.f->is_user_acf = 1;
  g.v->acf_Vne_kts = 400.0f;
  g.v->acf_stab_with_Vind = 2.0f;
  g.v->acf_stab_with_flap = -4.0f;
  g.f->flap_handle_deploy_ratio = 0.5f;
  g.v->acf_flap_deftime = 1000.0f;  // hold the handle still
  g.f->flaprqst = 0.5f;
  for (float ias : {0.0f, 200.0f, 500.0f}) {
    g.f->indicated_airspeed = ias;
    g.f->update_defs(0);
    // The speed share grows linearly up to Vne and stops there, while half flap gives -4 x 0.5 =
    // -2. The three sums are -2, -1 and 0.
    const float speed = ias >= 400.0f ? 2.0f : 2.0f * ias / 400.0f;
    EXPECT_NEAR(g.vw(g.lstab).inc_incid[3], speed - 2.0f, 1e-5f) << ias;
    EXPECT_FLOAT_EQ(g.vw(g.left).inc_incid[3], 0.0f);
  }
}

TEST(ControlsIncidence, AllMovingTailTakesThePreviousElevatorAndTiltTurnsEverything)
{
  controls_rig g;
  g.vw(g.lstab).inc_elev1[0] = 1;
  // Incidence is worked out before the new elevator angle, so it lags one call behind. Planting
  // the old angle shows this.
  g.fw(g.lstab).elevator1_deg = -12.0f;  // as the previous call left it
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.vw(g.lstab).inc_incid[0], -12.0f);
  g.v->acf_wing_tilt_ptch = 5.0f;
  g.f->FC_ptch = 0.5f;
  g.f->update_defs(0);
  // Element 2 carries no elevator flag, so it shows the tilt alone: 5 x 0.5 = 2.5.
  for (int s : {g.left, g.right, g.rstab, g.fin}) EXPECT_FLOAT_EQ(g.vw(s).inc_incid[2], 2.5f) << s;
}

TEST(ControlsIncidence, CycleDumpExplainsEachIncrement)
{
  temp_dir dir;
  const std::string path = dir.str() + "cyc.txt";
  // The dump stream is global, and opening a stream that is already open fails.
  if (cyc.is_open()) cyc.close();
  cyc.open(path);
  controls_rig g;
  g.f->is_user_acf = 1;
  g.f->cycle_dump_now = 1;
  g.v->acf_stab_trim_dn = 1.5f;
  g.vw(g.rstab).inc_trim[2] = 1;
  g.f->elv_trim = -1.0f;
  g.f->update_defs(0);
  // Closing flushes the buffered text before the file is read back.
  cyc.close();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "RIGT H STABelement # 2 incidence is being increased by    1.50 deg thanks to stab trim.\n");
}

}  // namespace
