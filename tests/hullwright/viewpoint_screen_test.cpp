// The Viewpoint window's Default tab on the airliner: its texts, speeds and
// points show the design's values; lengths follow the metric setting and
// the two aural warning systems exclude each other.
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "param_screen_fixture.h"

namespace {

class ViewpointScreen : public ParamScreen {
 protected:
  void TearDown() override
  {
    hwr_stg.is_metric = 0;
    ParamScreen::TearDown();
  }
};

TEST_F(ViewpointScreen, TheDefaultTabShowsTheDesignsTextsSpeedsAndPoints)
{
  open(600, 0, "Viewpoint");
  const veh_class before = design();
  frame();
  shot("viewpoint_default");
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_TRUE(before.acf_Vne_kts == design().acf_Vne_kts);
  EXPECT_GT(bright(180, 680, 200, 14), 30);  // the author text
  EXPECT_GT(bright(75, 577, 30, 12), 10);    // Vmca digits (four engines)
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ViewpointScreen, MetricShowsTheViewpointInMetresAndStoresFeet)
{
  open(600, 0);
  hwr_stg.is_metric = 1;
  design().acf_pe_xyz[2] = 10.0f;
  frame();
  // 3.05 m: a click on the hundredths' up arrow stores 3.06 m in feet.
  click(300.0f + 5.0f + 40.0f, 545.0f + 18.0f);
  EXPECT_NEAR(design().acf_pe_xyz[2], 3.06f / 0.3048f, 1e-3f);
}

TEST_F(ViewpointScreen, TheAirlinerAndFighterWarningsExcludeEachOther)
{
  open(600, 0);
  design().acf_warn_airliner = 1;
  design().acf_warn_fighter = 0;
  click(400.0f, 40.0f + 3.0f);
  EXPECT_EQ(design().acf_warn_fighter, 1);
  EXPECT_EQ(design().acf_warn_airliner, 0);
}

}  // namespace

namespace {

class ViewpointLights : public ParamScreen {};

TEST_F(ViewpointLights, TheExteriorLightsListTheirKindsAndAClearRemovesOne)
{
  open(600, 2, "Viewpoint");
  ASSERT_GE(design().lite.size(), 3u);
  const veh_lite_class third = design().lite[2];
  const std::size_t n = design().lite.size();
  frame();
  shot("viewpoint_ext_lights");
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_GT(bright(650, 636, 80, 14), 20);  // the first light's kind
  click(40.0f, 640.0f - 45.0f + 4.0f);      // "clear" of the second light
  ASSERT_EQ(design().lite.size(), n - 1);
  EXPECT_TRUE(design().lite[1] == third);
}

TEST_F(ViewpointLights, TheInteriorLightsShowTheBrightnessChoice)
{
  open(600, 3, "Viewpoint");
  design().spot_dref_name[0] = "sim/cockpit2/electrical/panel_brightness_ratio[0]";
  design().spot_dref_name[1] = "sim/my/own";
  frame();
  shot("viewpoint_int_lights");
  EXPECT_EQ(design().spot_dref_name[1], "sim/my/own");
  EXPECT_GT(bright(530, 296, 60, 14), 10);  // "Flood" in the first pop-up
  EXPECT_GT(bright(630, 266, 80, 14), 10);  // the typed name in the second field
}

}  // namespace

namespace {

class AttachmentRow : public ParamScreen {};

TEST_F(AttachmentRow, ALightOnALandingGearOffersToSteerWithIt)
{
  open(600, 2, "Viewpoint");
  ASSERT_FALSE(design().lite.empty());
  design().gear[2].gear_type = 1;
  design().lite[0].v10_att_part = 85 + 2;
  frame();
  shot("attachment_on_gear");
  EXPECT_GT(bright(522, 636, 80, 12), 5);  // "steers w gear"
  click(510.0f, 640.0f + 3.0f);
  EXPECT_EQ(design().lite[0].v10_steers_with_gear, 1);

  design().gear[2].gear_type = 0;  // the gear is gone: the row shows the aircraft reference
  frame();
  EXPECT_EQ(bright(522, 636, 80, 12), 0);
  EXPECT_EQ(design().lite[0].v10_att_part, 87);  // kept until the user edits the row
}

// Choosing a cockpit type, even the one the design has, brings back the
// panel background; only showing the list loads nothing.
TEST_F(ViewpointScreen, ChoosingACockpitTypeReloadsThePanel)
{
  open(600, 0);
  panel_background().reset();
  frame();
  EXPECT_FALSE(panel_background());
  const int list = 130 * 1024 + 280;  // the list's owner id: its position
  mbar.popup_answer_owner = list;
  mbar.popup_answer = design().acf_cockpit_type;
  frame();
  EXPECT_TRUE(panel_background());
  EXPECT_EQ(design().needs_save, 1);
  panel_background().reset();
}

}  // namespace
