// The speedbrake panel editor: a press in the flat view takes the nearest
// corner, a drag moves it and the panel's area follows.
#include "param_screen_fixture.h"

namespace {

class SpeedbrakeEditor : public ParamScreen {
 protected:
  void draw_all()
  {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < 4; ++i) design().edit_door(i, design().sbrk[i]);
    glFinish();
    mnw.mouse_went_down = 0;
  }
};

TEST_F(SpeedbrakeEditor, DraggingACornerReshapesThePanelAndItsArea)
{
  open(618, 3, "Control Geometry");
  design().acf_speedbrake_size = 10.0f;
  veh_door_class& d = design().sbrk[2];  // lower left editor: view from (20, 20)
  d.type = 1;
  const float corners[4][2] = {{-2, 0}, {2, 0}, {2, -4}, {-2, -4}};
  float* pts[4] = {d.geo[0][0], d.geo[0][3], d.geo[3][3], d.geo[3][0]};
  for (int k = 0; k < 4; ++k) pts[k][0] = corners[k][0], pts[k][1] = corners[k][1], pts[k][2] = 0;
  d.set_door_geo(pts[0], pts[1], pts[2], pts[3]);
  const float area = d.area;
  draw_all();
  shot("speedbrake_editor");
  EXPECT_EQ(design().needs_save, 0);

  // 13.8 px a foot: the lower right corner (2, -4) sits at (20 + 120 + 27.6, 20 + 138 - 55.2).
  mnw.mouse_x = 20.0f + 120.0f + 27.6f + 2.0f, mnw.mouse_y = 20.0f + 138.0f - 55.2f - 1.0f;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  draw_all();
  mnw.mouse_x = 20.0f + 120.0f + 55.2f;  // drag out to x = 4 ft
  draw_all();
  mnw.mouse_is_down = 0;
  draw_all();
  EXPECT_NEAR(d.geo[3][3][0], 4.0f, 0.2f);
  EXPECT_GT(d.area, area);
  EXPECT_EQ(design().needs_save, 1);
}

}  // namespace
