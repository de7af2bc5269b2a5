// The data output tabs of the data input and output window in a real
// window: choosing where a group goes, the limit of five graph groups, and
// the graph of recorded samples.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fm/flt.h"
#include "net/dout.h"
#include "sim/snap.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"
#include "windows/data_io_wind.h"

namespace {

// Group 20 lies in row 26 of the first column: y = 695 - 17 * 26.
constexpr float group20_y = 253.0f;
// The internet box of a group begins here, with the disk and graph boxes at steps of 18 to its
// right, so the clicks below land at x 44, 62 and 80.
constexpr float first_column_x = 40.0f;

// The tests share the global dout, so the four selections are emptied before and after each one.
// Recorded samples, replay marks and the cockpit switch are not covered here; a test that changes
// them puts them back itself.
class data_output_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    wins.box_dx = 1024.0f;
    wins.box_dy = 768.0f;
    for (auto* sel : {&dout.data_to_internet, &dout.data_to_disk, &dout.data_to_graph, &dout.data_to_screen})
      sel->fill(0);
    // Cleared so that the 1 expected after the disk click can only come from that click.
    dout.disk_sel_changed = 0;
    // Comes out as about 255, 51, 51 in bytes, which the red count in the graph test accepts (over
    // 200, under 120, under 120).
    colr.col_assign(69, 1.0f, 0.2f, 0.2f);
  }
  void TearDown() override
  {
    for (auto* sel : {&dout.data_to_internet, &dout.data_to_disk, &dout.data_to_graph, &dout.data_to_screen})
      sel->fill(0);
    WidgetWindow::TearDown();
  }
  // The window reads the mouse while it draws, so a click is the mouse state set first and then
  // one frame.
  void click(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = 1;
    frame([] { data_io_wind(); });
  }
};

TEST_F(data_output_window, ItsBoxesChooseWhereAGroupGoesAndTheGraphKeepsFive)
{
  datW_tab = datW_tab_set;
  click(first_column_x + 4.0f, group20_y + 3.0f);
  EXPECT_EQ(dout.data_to_internet[20], 1);
  click(first_column_x + 18.0f + 4.0f, group20_y + 3.0f);
  EXPECT_EQ(dout.data_to_disk[20], 1);
  EXPECT_EQ(dout.disk_sel_changed, 1);

  // Groups 0 to 4 are set directly, which makes the click on group 20 the sixth choice; 1 to 4 and
  // 20 must remain.
  for (int g = 0; g < 5; ++g) dout.data_to_graph[static_cast<std::size_t>(g)] = 1;
  click(first_column_x + 36.0f + 4.0f, group20_y + 3.0f);
  EXPECT_EQ(dout.data_to_graph[20], 1);
  EXPECT_EQ(dout.data_to_graph[0], 0);  // the lowest gave way
  int n = 0;
  for (const int v : dout.data_to_graph) n += v;
  EXPECT_EQ(n, 5);
  const auto px = block(0, 0, window_dx, window_dy);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "data_set_tab.png", px, window_dx, window_dy);
}

TEST_F(data_output_window, TheGraphDrawsTheRecordedSamples)
{
  datW_tab = datW_tab_see;
  dout.reset_data();
  dout.data_to_graph[3] = 1;
  // Samples start at index 1 and run from 0.02 to 5 seconds; the sine reaches 12.5 radians, about
  // two waves.
  for (int i = 1; i <= 250; ++i) {
    dout.graph_time[static_cast<std::size_t>(i)] = 0.02f * static_cast<float>(i);
    dout.graph_hist[0][0][static_cast<std::size_t>(i)] = 100.0f * std::sin(0.05f * static_cast<float>(i));
  }
  mnw.mouse_x = 300.0f;
  mnw.mouse_y = 300.0f;
  frame([] { data_io_wind(); });
  const auto px = block(0, 0, window_dx, window_dy);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "data_see_tab.png", px, window_dx, window_dy);
  int red = 0;
  // Pixels are four bytes each, hence the step of 4.
  for (std::size_t i = 0; i < px.size(); i += 4) red += px[i] > 200 && px[i + 1] < 120 && px[i + 2] < 120 ? 1 : 0;
  EXPECT_GT(red, 200);  // the line of row 0 runs across the graph
  dout.reset_data();
}

TEST_F(data_output_window, ReplayMarksInsideTheShownSecondsAreDrawnWithTheirNames)
{
  datW_tab = datW_tab_see;
  dout.reset_data();
  dout.data_to_graph[3] = 1;
  for (int i = 1; i <= 250; ++i) {  // five seconds of samples from the graph's start
    // Times count from graph_t0, so the samples end at graph_t0 + 5: a mark at + 1 is inside and
    // one at + 9 is outside.
    dout.graph_time[static_cast<std::size_t>(i)] = dout.graph_t0 + 0.02f * static_cast<float>(i);
    dout.graph_hist[0][0][static_cast<std::size_t>(i)] = 0.0f;
  }
  colr.col_assign(61, 1.0f, 0.0f, 1.0f);
  // Replaces the marks, draws one frame and counts the magenta pixels, so results of separate
  // calls can be compared.
  const auto magenta = [this](const std::vector<snap_event>& marks) {
    snap[0].marks = marks;
    mnw.mouse_x = 300.0f;
    mnw.mouse_y = 300.0f;
    frame([] { data_io_wind(); });
    const auto px = block(0, 0, window_dx, window_dy);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] < 80 && px[i + 2] > 200 ? 1 : 0;
    return n;
  };
  // The count without marks is the baseline, so other magenta in the window cannot pass for a
  // mark.
  const int none = magenta({});
  EXPECT_GT(magenta({{dout.graph_t0 + 1.0f, "flap"}}), none + 100);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "data_see_mark.png", block(0, 0, window_dx, window_dy),
                      window_dx, window_dy);
  EXPECT_EQ(magenta({{dout.graph_t0 + 9.0f, "late"}}), none);  // past the five seconds shown
  snap[0].marks.clear();
  dout.reset_data();
}

}  // namespace

namespace {

TEST_F(data_output_window, ACockpitRowShowsItsWordsAndValues)
{
  flt.assign(flt_slots, flt_class());
  flt[0].theta = 4.5f;
  // With both offsets at zero the row lies where the fixed pixel blocks below expect it.
  wins.y_above_768 = 0.0f;
  wins.x_center_off = 0.0f;
  const int row = 7;  // the lowest row of the left column, centred at y 459
  frame([] {
    dout.io_data(dout_mode_cockpit_frame, 17, 7);
    dout.io_data(dout_mode_cockpit_values, 17, 7);
  });
  const auto inside = block(2, 447, 289, 31);
  const auto outside = block(300, 447, 200, 31);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "cockpit_row.png", block(0, 0, window_dx, window_dy),
                      window_dx, window_dy);
  EXPECT_GT(lit_pixels(inside), 100) << row;
  EXPECT_EQ(lit_pixels(outside), 0);
  dout.output_cockpit = 0;  // the switch is off: nothing drawn
  frame([] { dout.io_data(dout_mode_cockpit_values, 17, 7); });
  EXPECT_EQ(lit_pixels(block(2, 447, 289, 31)), 0);
  // TearDown does not restore this switch, so it is turned on again for later tests.
  dout.output_cockpit = 1;
}

}  // namespace
