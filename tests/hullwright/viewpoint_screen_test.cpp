// The Viewpoint window's Default tab on the airliner: its texts, speeds and
// points show the design's values; lengths follow the metric setting and
// the two aural warning systems exclude each other.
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
