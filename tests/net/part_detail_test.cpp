// The element detail blocks of the cockpit display, drawn in a real window.
#include <gtest/gtest.h>

#include <filesystem>

#include "fm/flt.h"
#include "net/dout.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"
#include "veh/veh.h"

namespace {

constexpr float top = 450.0f;

class part_detail : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.x_center_off = 0.0f;
    wins.y_above_768 = 0.0f;
    flt.assign(flt_slots, flt_class());
    veh.assign(flt_slots, veh_class());
    flt[0].veh_link = &veh[0];
    flt[0].speed_sound_ms = 340.0f;
    veh[0].acf_num_prop = 2;
    for (int p = 0; p < 2; ++p) {
      veh[0].wing[static_cast<std::size_t>(p)].els = 6;
      for (int e = 0; e < 6; ++e) flt[0].wing[static_cast<std::size_t>(p)].v_el[e][0] = 50.0f + 10.0f * e;
    }
  }
  // Draws one kind from a height inside the test's window; the height it
  // ends at.
  float draw(int kind)
  {
    float y = top;
    frame([&] { dout.io_part(kind, &y); });
    return y;
  }
};

TEST_F(part_detail, OnlyThePropellersTheAircraftStillHasAreShown)
{
  // Each propeller block is a title, the element row, four value rows and a gap.
  EXPECT_FLOAT_EQ(draw(1), top - 2 * 70.0f);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "part_detail.png",
                      block(0, 0, window_dx, window_dy), window_dx, window_dy);
  const auto second_title = block(295, 450 - 70 - 4, 300, 10);
  EXPECT_GT(lit_pixels(second_title), 50);
  // The element numbers 0 to 5 and nothing past the sixth column.
  EXPECT_GT(lit_pixels(block(405 + 36 * 5 - 10, 440 - 2, 12, 10)), 0);
  EXPECT_EQ(lit_pixels(block(405 + 36 * 6 - 10, 440 - 2, 12, 10)), 0);

  flt[0].fail.state[271] = fail_state_failed;  // the second engine came off
  EXPECT_FLOAT_EQ(draw(1), top - 70.0f);
  EXPECT_EQ(lit_pixels(block(295, 450 - 70 - 4, 300, 10)), 0);
}

TEST_F(part_detail, RotorBlocksAreTallerAndNothingIsDrawnForAnUnknownKind)
{
  EXPECT_FLOAT_EQ(draw(0), top - 2 * 190.0f);
  EXPECT_FLOAT_EQ(draw(4), top);
  EXPECT_FLOAT_EQ(draw(-1), top);
}

}  // namespace
