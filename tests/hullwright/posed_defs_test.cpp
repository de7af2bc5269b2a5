// The editor's flight-definition update poses the aircraft exactly at the
// ratios and control positions it is given: nothing moves on its own over
// repeated calls, the struts show unloaded, and slider sources are not read.
#include <gtest/gtest.h>

#include <cmath>

#include "fm/controls_rig.h"
#include "fm/flt.h"
#include "veh/veh.h"

namespace {

struct posed_rig : controls_rig {
  posed_rig()
  {
    veh_class& d = *v;
    d.acf_gear_retract = 1;
    d.gear[0].gear_type = 2;
    d.gear[0].cyc_time = 10.0f;
    d.gear[0].leg_len = 2.0f;
    d.gear[0].stat_def = 0.5f;
    d.gear[0].lonE = 0.0f, d.gear[0].lonR = -90.0f;
  }
};

TEST(PosedDefs, RatiosAndGearStayWhereTheCallerPutThem)
{
  posed_rig g;
  g.v->gear[0].dep_rat = 0.25f;
  g.f->gear_handle_down = 1;  // the simulator would lower the gear
  g.f->swdi = 0.4f;
  g.f->swdirqst = 1.0f;  // and slew the sweep toward its request
  g.f->sbrkrat = 0.3f;
  g.f->sbrkrqst = 1.0f;
  g.f->flaprat = 0.6f;
  g.f->flaprqst = 0.0f;
  g.f->elv_trim = 0.0f;
  for (int mode : {0, 1, 0, 1}) g.f->update_defs(mode);
  EXPECT_FLOAT_EQ(g.v->gear[0].dep_rat, 0.25f);
  EXPECT_FLOAT_EQ(g.f->swdi, 0.4f);
  EXPECT_FLOAT_EQ(g.f->sbrkrat, 0.3f);
  EXPECT_FLOAT_EQ(g.f->flaprat, 0.6f);
  EXPECT_FLOAT_EQ(g.v->gear[0].lonN, -90.0f + 90.0f * 0.25f);
}

TEST(PosedDefs, ControlPositionsAreUsedAsGiven)
{
  posed_rig g;
  g.v->acf_elev1_up = g.v->acf_elev1_dn = 20.0f;
  g.v->acf_elev1_rat1 = g.v->acf_elev1_rat2 = 1.0f;
  g.f->FC_ptch = 0.5f;
  g.f->yoke_pitch_ratio = -1.0f;  // no shaping turns the yoke into FC_ptch here
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 0.5f);
  EXPECT_NEAR(std::fabs(g.f->wing[controls_rig::lstab].elevator1_deg), 10.0f, 1e-4f);
}

TEST(PosedDefs, TheGearHangsWithoutItsStaticDeflection)
{
  posed_rig g;
  g.v->gear[0].dep_rat = 1.0f;
  g.v->gear[0].latE = 30.0f;
  g.f->update_defs(0);
  // Lateral 2 sin 30, vertical -2 cos 30: the leg's own direction.
  EXPECT_NEAR(g.f->gear[0].gear_pitch_deg, -60.0f, 1e-3f);
}

TEST(PosedDefs, ASliderWithASourceSettlesAtZero)
{
  posed_rig g;
  g.v->slid[0].slider_has_dataref = 1;
  g.v->slid[0].dataref_str = "CMND=zav/none";
  g.f->custom_slider_on[0] = 1;
  g.f->custom_slider_ratio[0] = 1.0f;
  g.steps(200, 0);
  EXPECT_EQ(g.f->custom_slider_on[0], 0);
  EXPECT_NEAR(g.f->custom_slider_ratio[0], 0.0f, 1e-3f);
}

}  // namespace
