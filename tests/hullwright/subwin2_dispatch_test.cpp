// Which screen the second parameter window set draws: a window it does not
// own draws nothing here, and the stability window draws only the page of
// its selected tab.
#include "param_screens_fixture.h"
#include "windows/fwin.h"

namespace {

TEST_F(ParamScreens, AWindowOutsideTheSetDrawsNothing)
{
  open(612, false);  // the fuselage window, drawn by the first set
  frame();
  const std::vector<unsigned char> drawn = pixels();
  glClear(GL_COLOR_BUFFER_BIT);
  BTN_fillwin(1, 24);
  glFinish();
  EXPECT_EQ(pixels(), drawn);
}

TEST_F(ParamScreens, TheStabilityWindowDrawsOnlyTheSelectedPage)
{
  open(906, true);
  *HWR_cur_tab(906) = 1;
  frame();
  shot("hullwright_autopilot_page");
  const std::vector<unsigned char> drawn = pixels();
  glClear(GL_COLOR_BUFFER_BIT);
  BTN_fillwin(1, 1);
  fwin.astb_win(1, 32.0f, 0.0f);
  glFinish();
  EXPECT_EQ(pixels(), drawn);
}

}  // namespace
