// The "Flight-Test" tab in a real window: picking tests and channels, and
// the data line of the plot read back from the screen.
#include <gtest/gtest.h>

#include "sim/flight_test.h"
#include "sim/xtim.h"
#include "ui/widget_window_fixture.h"
#include "windows/data_io_wind.h"

namespace {

constexpr float right_edge = 620.0f;

class flight_test_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    test = test_class{};
    xtim = xtim_class{};
    wins.box_dx = right_edge;
    wins.box_dy = 768.0f;
    colr.col_assign(70, 1.0f, 0.0f, 0.0f);
  }
  void TearDown() override
  {
    test = test_class{};
    xtim = xtim_class{};
    WidgetWindow::TearDown();
  }

  void click(float x, float y, void (*draw)() = [] { test.test_wind(); })
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = 1;
    frame(draw);
  }

  // Pixels of the data colour (pure red) in a small block around (x, y).
  int data_pixels_near(float x, float y) const
  {
    const auto px = block(static_cast<int>(x) - 3, static_cast<int>(y) - 3, 7, 7);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] < 80 && px[i + 2] < 80 ? 1 : 0;
    return n;
  }
};

TEST_F(flight_test_window, PickingATestClearsTheHistoryEvenWhenItWasPicked)
{
  // Test 10 is the second button of the second column: x 280, y 670.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    test.selected_channel = 2;
    test.sample_time[5] = 1.0f;
    test.sample_value[5][0] = 4.0f;
    click(280.0f, 670.0f);
    EXPECT_EQ(test.selected_test, 10);
    EXPECT_EQ(test.selected_channel, 0);
    EXPECT_EQ(test.sample_time[5], 0.0f);
    EXPECT_EQ(test.sample_value[5][0], test_no_value);
  }

  // Channel buttons follow the test's channels; choosing one keeps the history.
  test.sample_time[5] = 1.0f;
  click(20.0f, 450.0f);
  EXPECT_EQ(test.selected_channel, 2);
  EXPECT_EQ(test.sample_time[5], 1.0f);
  click(20.0f, 430.0f);  // test 10 has three channels: no fourth button
  EXPECT_EQ(test.selected_channel, 2);
}

TEST_F(flight_test_window, WithoutATestNothingIsPlotted)
{
  for (int i = 0; i < 50; ++i) {
    test.sample_time[i] = 0.1f * static_cast<float>(i);
    test.sample_value[i][0] = 0.5f;
  }
  frame([] { test.test_wind(); });
  int red = 0;
  for (float x = 60.0f; x < right_edge - 60.0f; x += 20.0f) red += data_pixels_near(x, 180.0f);
  EXPECT_EQ(red, 0);
}

TEST_F(flight_test_window, DataLineSkipsTheJumpFromNewestToOldestSample)
{
  // Values 0 over 0 to 49.9 s in slots 500 to 999, then 100 over 50 to
  // 99.9 s in slots 0 to 499: the ring has wrapped, the newest sample is in
  // slot 499 and the oldest in slot 500.
  test.selected_test = 33;
  for (int i = 0; i < test_ring_size; ++i) {
    const bool newer = i < 500;
    test.sample_time[i] = newer ? 50.0f + 0.1f * static_cast<float>(i) : 0.1f * static_cast<float>(i - 500);
    test.sample_value[i][0] = newer ? 100.0f : 0.0f;
  }
  xtim.total_running_time = 100.0f;
  frame([] { test.test_wind(); });

  // Scale: steps of 20 from -20 to 120; times 0 to 99.9 over x 50 to R - 50.
  const auto x_of = [](float t) { return 50.0f + (right_edge - 100.0f) * t / 99.9f; };
  const auto y_of = [](float v) { return 30.0f + 300.0f * (v + 20.0f) / 140.0f; };
  EXPECT_GT(data_pixels_near(x_of(25.0f), y_of(0.0f)), 0);
  EXPECT_GT(data_pixels_near(x_of(75.0f), y_of(100.0f)), 0);
  EXPECT_GT(data_pixels_near(x_of(50.0f), y_of(50.0f)), 0);  // slot 999 to slot 0 is drawn
  // The jump from slot 499 back to slot 500 would pass through these.
  EXPECT_EQ(data_pixels_near(x_of(25.0f), y_of(25.0f)), 0);
  EXPECT_EQ(data_pixels_near(x_of(75.0f), y_of(75.0f)), 0);
}

TEST_F(flight_test_window, DataWindowHandsItsThirdTabToTheFlightTests)
{
  datW_tab = 0;
  click(20.0f, 690.0f, data_io_wind);  // no flight-test list on the first tab
  EXPECT_EQ(test.selected_test, -1);
  click(88.0f * 2.0f + 53.0f, wins.box_dy - 38.0f, data_io_wind);  // the third tab
  EXPECT_EQ(datW_tab, datW_tab_flight_test);
  click(20.0f, 690.0f, data_io_wind);  // the first test
  EXPECT_EQ(test.selected_test, 0);
  datW_tab = 0;
}

}  // namespace
