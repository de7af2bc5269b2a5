// The date and time window in a real window: what its sliders, check box
// and number field do to the clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "ui/widget_window_fixture.h"

namespace {

// Draws the window one frame at a time with the mouse fields set beforehand, then checks what that
// frame did to the global xtim. Local time leads: the sliders edit it and the date, and zulu time
// is derived from it using the longitude in flt[0] and the correction. The pointer positions in
// the tests belong to the box size set here, so changing one means changing the other.
class date_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    xtim = xtim_class{};
    flt[0] = flt_class{};
    wins.box_dx = 572.0f;
    wins.box_dy = 268.0f;
  }
  void TearDown() override
  {
    xtim = xtim_class{};
    flt[0] = flt_class{};
    WidgetWindow::TearDown();
  }
};

TEST_F(date_window, EditsSetTheLocalTimeTheDateAndTheZuluTimeFollows)
{
  const float none = -1.0f;  // no pointer action
  // Zulu is local time plus the whole hours west, less the correction. At 122.3 W, 122.3 / 15 is
  // about 8.15, so 8 hours: 43200 + 28800 = 72000. A correction of 2 leaves 6 hours and 64800. At
  // 30 E, 2 hours come off: 65880 - 7200 = 58680. Where the time slider is untouched, 65880 is the
  // default local time.
  const struct {
    const char* what;
    float mouse_x, mouse_y;
    float lon, correction, date_before;
    float local, date, zulu;
  } cases[] = {
      {"time slider at its right end", 550.0f, 200.0f, 0.0f, 0.0f, 90.0f, 86400.0f, 90.0f, 86400.0f},
      {"noon at 122.3 W", 286.0f, 200.0f, -122.3f, 0.0f, 90.0f, 43200.0f, 90.0f, 72000.0f},
      {"noon with 2 hours of correction", 286.0f, 200.0f, -122.3f, 2.0f, 90.0f, 43200.0f, 90.0f, 64800.0f},
      {"date slider at its left end", 20.0f, 80.0f, 0.0f, 0.0f, 90.0f, 65880.0f, 0.0f, 65880.0f},
      {"date slider at its right end", 550.0f, 85.0f, 0.0f, 0.0f, 90.0f, 65880.0f, 364.0f, 65880.0f},
      {"a day past the year stays until dragged", none, none, 30.0f, 0.0f, 365.0f, 65880.0f, 365.0f, 58680.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    xtim = xtim_class{};
    xtim.zulu_time_sec = 1.0f;  // re-derived from the local time in every frame
    xtim.local_date_days = c.date_before;
    xtim.gmt_correction_hours = c.correction;
    flt[0].lon_deg = c.lon;
    mnw.mouse_x = c.mouse_x;
    mnw.mouse_y = c.mouse_y;
    mnw.mouse_is_down = c.mouse_x != none ? 1 : 0;
    frame([] { xtim.xtim_wind(); });
    mnw.mouse_is_down = 0;
    EXPECT_FLOAT_EQ(xtim.local_time_sec, c.local);
    EXPECT_FLOAT_EQ(xtim.local_date_days, c.date);
    EXPECT_FLOAT_EQ(xtim.zulu_time_sec, c.zulu);
  }
}

TEST_F(date_window, CheckBoxTracksTheClockAndTheCorrectionStaysWithinNineHours)
{
  mnw.mouse_x = 320.0f;
  mnw.mouse_y = 38.0f;
  mnw.mouse_went_down = 1;
  frame([] { xtim.xtim_wind(); });
  EXPECT_EQ(xtim.use_system_time, 1);

  // Values beyond the limits are pulled back during the frame, 12 to 9 and -12 to -9, while 3
  // passes unchanged.
  for (float set : {12.0f, -12.0f, 3.0f}) {
    xtim.gmt_correction_hours = set;
    frame([] { xtim.xtim_wind(); });
    EXPECT_FLOAT_EQ(xtim.gmt_correction_hours, std::max(-9.0f, std::min(9.0f, set)));
  }
}

TEST_F(date_window, ReadoutsShowTheTimeTheFrameBeganWith)
{
  const auto readouts = [this] { return block(36, 148, 150, 18); };
  frame([] { xtim.xtim_wind(); });  // sets the zulu time from the local time
  // The first frame still drew the zulu time from before it was derived, so a second one is needed
  // for a settled picture to compare with.
  frame([] { xtim.xtim_wind(); });
  const auto at_start = readouts();
  EXPECT_GT(lit_pixels(at_start), 20);

  mnw.mouse_x = 286.0f;  // drag the time to noon
  mnw.mouse_y = 200.0f;
  mnw.mouse_is_down = 1;
  frame([] { xtim.xtim_wind(); });
  mnw.mouse_is_down = 0;
  EXPECT_EQ(readouts(), at_start);

  // The dragged time was stored after the readouts had taken their values, so noon appears one
  // frame later.
  frame([] { xtim.xtim_wind(); });
  EXPECT_NE(readouts(), at_start);
}

}  // namespace
