// The flight data recorder window in a real window: the format explained,
// a loaded file's header, the table of its samples, and the replay held
// paused while it is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "windows/fdr_file.h"

namespace {

// Draws the recorder window through flt[0].fldr_wind() in a box of 1024 by 768 units and judges it
// by its pixels, by descrip_str and by the globals it changes. SetUp swaps the shared simulator
// state for one blank flight at a known place, and TearDown puts the saved copies back. drawn()
// and save_png() read the frame buffer, so they tell something only after draw().
class fldr_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    // TearDown tests the same flag, so a skipped run neither changes the globals nor restores them
    // from copies that were never taken.
    if (IsSkipped()) return;
    wins.cur_win = 12;
    wins.box_dx = 1024.0f;
    wins.box_dy = 768.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    xmap_class::set_granularity(4096);
    saved_flt = flt;
    saved_veh = veh;
    veh.assign(flt.size(), veh_class{});
    flt[0] = flt_class{};
    // The link points into veh's own storage, so it is set after the assign above, which may move
    // that storage.
    flt[0].veh_link = &veh[0];
    geoid.listeners.clear();
    geoid.radius = 6378145.0;
    geoid.set_center(-122.3f, 47.45f);
    snap[0].zero_path();
    fdr_info = fdr_header{};
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      snap[0].zero_path();
      snap[0].marks.clear();
      fdr_info = fdr_header{};
      flt = saved_flt;
      veh = saved_veh;
      // The restored links were copied as plain pointers and may refer to storage that has since
      // moved, so each is set again by index, up to the shorter list.
      for (std::size_t s = 0; s < flt.size() && s < veh.size(); ++s) flt[s].veh_link = &veh[s];
      geoid = saved_geoid;
      xtim = saved_xtim;
      mnw.replay_state = 0;
    }
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { flt[0].fldr_wind(); }); }
  int drawn(float x, float y, float w, float h) const
  {
    // Callers give box units, and the frame buffer is read in pixels. In a window 512 wide, x =
    // 150 becomes pixel 75.
    const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
    const auto box = [&](float bx, float by, float bw, float bh) {
      return block(static_cast<int>(bx * sx), static_cast<int>(by * sy), static_cast<int>(bw * sx), static_cast<int>(bh * sy));
    };
    // The reference colour is the first pixel of this patch, so the window must leave the patch
    // plain.
    const auto ref = box(500.0f, 100.0f, 4.0f, 4.0f);
    const auto px = box(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      n += std::abs(px[i] - ref[0]) + std::abs(px[i + 1] - ref[1]) + std::abs(px[i + 2] - ref[2]) > 60 ? 1 : 0;
    return n;
  }
  void save_png(const std::string& name) const
  {
    std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
    glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    TEX_image_desc desc{};
    desc.width = window_dx;
    desc.height = window_dy;
    desc.format = GL_RGBA;
    TEX_save_png(testing::TempDir() + name, desc, px.data());
  }

  temp_dir folder;

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  // Copied while the fixture is constructed, before SetUp moves the geoid's centre.
  UTL_geoid saved_geoid = geoid;
  xtim_class saved_xtim = xtim;
};

TEST_F(fldr_window, ShowsTheLoadedHeaderAndSamplesAndHoldsTheReplayPaused)
{
  draw();
  EXPECT_LT(drawn(20.0f, 240.0f, 300.0f, 40.0f), 5);  // no file: only the label row
  EXPECT_EQ(descrip_str, "Move the mouse over any column to see its description.");

  std::ostringstream body;
  body << "I\n1 version\nTIME,18:54:32\nWIND,230,17\n";
  for (int k = 0; k < 40; ++k) body << "DATA," << k << ",15,-122.3,47.45,1000\n";
  flt[0].load_fdr_file(folder.write("flight.fdr", body.str()).string());
  ASSERT_EQ(fdr_info.records, 40);
  // Starts away from zero, so the zero expected below can come only from drawing the window.
  xtim.total_running_time = 12.0f;
  mnw.replay_state = 0;
  mnw.mouse_x = 25.0f;  // over the first column
  mnw.mouse_y = 200.0f;
  draw();
  save_png("fldr_window.png");
  EXPECT_EQ(mnw.replay_state, 927);
  EXPECT_FLOAT_EQ(xtim.total_running_time, 0.0f);
  EXPECT_GT(drawn(20.0f, 10.0f, 40.0f, 280.0f), 100);   // the time column's values
  EXPECT_GT(drawn(150.0f, 360.0f, 100.0f, 14.0f), 20);  // "18:54:32" beside "time, local:"
  EXPECT_NE(descrip_str.find("time in seconds"), std::string::npos);
  // The state holds the last sample shown: 28 rows, records 0 to 27.
  EXPECT_FLOAT_EQ(flt[0].lon_deg, -122.3f);
}

}  // namespace
