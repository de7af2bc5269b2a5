// The stability tuning pages edit the design in slot 0: their fields write
// its constants, each high-speed system stays above its low-speed one, and
// an unticked "use custom" box gives the defaults.
#include <gtest/gtest.h>

#include "veh/veh.h"
#include "widget_window_fixture.h"
#include "windows/fwin.h"

namespace {

class AstbWin : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
  }
  void TearDown() override
  {
    veh.clear();
    WidgetWindow::TearDown();
  }
  veh_class& design() { return veh[0]; }
  void draw(int tab)
  {
    frame([&] { fwin.astb_win(tab, 32.0f, 0.0f); });
  }
};

TEST_F(AstbWin, EachHighSpeedThresholdStaysAKnotAboveTheLowSpeedOne)
{
  const struct {
    float lo, hi, hi_after;
  } cases[] = {{500, 300, 501}, {100, 100, 101}, {-1, 0, 0}, {100, 400, 400}};
  for (const auto& c : cases) {
    design().acf_ASlo_the_V = design().acf_ASlo_psi_V = design().acf_ASlo_phi_V = c.lo;
    design().acf_AShi_the_V = design().acf_AShi_psi_V = design().acf_AShi_phi_V = c.hi;
    draw(0);
    EXPECT_FLOAT_EQ(design().acf_AShi_the_V, c.hi_after) << c.lo << " " << c.hi;
    EXPECT_FLOAT_EQ(design().acf_AShi_psi_V, c.hi_after);
    EXPECT_FLOAT_EQ(design().acf_AShi_phi_V, c.hi_after);
  }
}

TEST_F(AstbWin, AnUntickedGovernorBoxGivesTheDefaultTerms)
{
  design().acf_custom_govnr = 0;
  design().acf_govnr_del = design().acf_govnr_dot = design().acf_govnr_jrk = 7.0f;
  draw(2);
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 0.005f);
  EXPECT_FLOAT_EQ(design().acf_govnr_dot, 0.01f);
  EXPECT_FLOAT_EQ(design().acf_govnr_jrk, 0.005f);
}

TEST_F(AstbWin, ATickedGovernorBoxKeepsTheTermsAndItsFieldsEditThem)
{
  design().acf_custom_govnr = 1;
  design().acf_govnr_del = 1.0f;
  // The arrow above the first cell of the displacement term's field.
  press(105.0f, 565.0f + 18.0f);
  draw(2);
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 2.0f);
}

TEST_F(AstbWin, AnUnknownTabDrawsAndChangesNothing)
{
  design().acf_ASlo_the_V = 500.0f;
  design().acf_AShi_the_V = 300.0f;
  draw(3);
  draw(-1);
  EXPECT_FLOAT_EQ(design().acf_AShi_the_V, 300.0f);
}

}  // namespace
