// The sound-options window in a real window: its boxes and sliders, what
// the first check box hides, and the sliders setting the group volumes.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <vector>

#include "sound/soun.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"

namespace {

class sound_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = 9;
    wins.box_dx = 620.0f;
    wins.box_dy = 438.0f;
    soun.sound_on = 1;
    for (float& v : soun.volume_rat) v = 1.0f;
  }
  void draw() { frame([] { soun.soun_wind(); }); }
  // The pixels of the slider column unlike its box's plain background
  // (its bottom-left pixel, where nothing is drawn).
  int sliders_lit() const
  {
    const std::vector<unsigned char> px = block(330, 130, 220, 270);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      n += px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2] ? 1 : 0;
    return n;
  }
};

TEST_F(sound_window, SlidersShowOnlyWhileSoundIsOn)
{
  draw();
  const int with_sound = sliders_lit();
  write_gl_pixels_png(std::filesystem::temp_directory_path() / "zv_sound_window.png", block(0, 0, 620, 438), 620, 438);
  soun.sound_on = 0;
  draw();
  EXPECT_GT(with_sound, 2000);
  EXPECT_LT(sliders_lit(), with_sound / 10);
}

TEST_F(sound_window, SlidersSetTheGroupVolumesAndTheBoxSwitchesSoundOff)
{
  const struct {
    int group;
    float y;
  } rows[] = {{soun_vol_engines, 380.0f}, {soun_vol_weather, 260.0f}, {soun_vol_fan, 140.0f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.group);
    mnw.mouse_x = 330.0f;  // left of the slider's start: its least
    mnw.mouse_y = r.y + 4.0f;
    mnw.mouse_is_down = 1;
    mnw.mouse_went_down = 1;
    draw();
    mnw.mouse_is_down = 0;
    EXPECT_FLOAT_EQ(soun.volume_rat[r.group], 0.01f);
    EXPECT_FLOAT_EQ(soun.volume_rat[soun_vol_props], 1.0f);
  }
  mnw.mouse_x = 30.0f;
  mnw.mouse_y = 383.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(soun.sound_on, 0);
}

}  // namespace
