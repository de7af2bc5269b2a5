// The airport window in a real window over the install's default airports:
// the filter, what it shows of the airport, and starts on its runways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "placement/place_world.h"
#include "prefs/stls.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "windows/airp_wind.h"

namespace {

class airp_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    world = std::make_unique<place_world>();
    app_path = std::string(ZV_INSTALL_DIR) + "/";  // the fonts are in the assembled install
    sea = place_world::apt_index("KSEA");
    ASSERT_GE(sea, 0);
    saved_search = stls.apt_search;
    wins.cur_win = 1;
    wins.box_dx = 631.0f;
    wins.box_dy = 753.0f;
    // The whole window squeezed into the test's smaller one, so every part
    // of it can be read back.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
  }
  // The pixels of a box given in window units.
  std::vector<unsigned char> units_block(float x, float y, float w, float h) const
  {
    const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
    return block(static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(w * sx), static_cast<int>(h * sy));
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      stls.apt_search = saved_search;
      world.reset();
    }
    WidgetWindow::TearDown();
  }
  void draw()
  {
    frame([] { airp_wind(); });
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

  std::unique_ptr<place_world> world;
  int sea = -1;
  std::string saved_search;
};

TEST(airp_texts, RunwayButtonTexts)
{
  const struct {
    const char* designator;
    const char* text;
  } rows[] = {{"0 9 L", "RWY 0 9 L"}, {"3 4 x", "RWY 3 4  "}, {"H 1 x", "PAD H 1  "}, {"", "RWY "}};
  for (const auto& r : rows) {
    std::string text;
    rway_to_cs(r.designator, &text);
    EXPECT_EQ(text, r.text) << r.designator;
  }
}

TEST_F(airp_window, TheFilterFindsKseaAndGoToThisAirportPutsTheAircraftOnItsRunway)
{
  stls.apt_search = "ksea";
  draw();
  EXPECT_EQ(stls.apt_search, "KSEA");
  ASSERT_EQ(stg.shown_apt, sea);
  draw();
  save_png("airport_window.png");
  EXPECT_GT(lit_pixels(units_block(8.0f, 386.0f, 180.0f, 20.0f)), 200);  // the first runway's buttons
  // The pavement drawn in the information frame in the glass text colour.
  int white = 0;
  const auto layout = units_block(341.0f, 440.0f, 270.0f, 240.0f);
  for (std::size_t i = 0; i < layout.size(); i += 4) white += layout[i] > 240 && layout[i + 1] > 240 && layout[i + 2] > 240;
  EXPECT_GT(white, 300);

  press(247.0f, 438.0f);
  draw();
  EXPECT_EQ(wins.cur_win, 0);
  const flt_class& f = flt[0];
  EXPECT_EQ(f.start_type, 10);
  const vec_rwy_struct& r = vec_apt[static_cast<std::size_t>(sea)].runways[0];
  EXPECT_LT(std::hypot(place_world::north_m(r.end1_lat, f.lat_deg), place_world::east_m(r.end1_lat, r.end1_lon, f.lon_deg)),
            r.length_mtr * 0.5);
  EXPECT_NEAR(f.y_agl, 0.0f, 3.0f);
}

// The window stands centred in the program's window: the pavement is drawn
// in the information frame wherever the window's origin lies, like every
// other part of the window.
TEST_F(airp_window, ThePavementIsDrawnInTheInformationFrameAtTheWindowsOrigin)
{
  // Far enough that a drawing left at the origin misses the frame.
  constexpr float org_x = 320.0f, org_y = 60.0f;
  wins.org_x = org_x;
  wins.org_y = org_y;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, wins.box_dx + org_x, 0, wins.box_dy + org_y, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  stls.apt_search = "ksea";
  draw();
  draw();
  save_png("airport_window_at_origin.png");
  const float sx = static_cast<float>(window_dx) / (wins.box_dx + org_x);
  const float sy = static_cast<float>(window_dy) / (wins.box_dy + org_y);
  const auto pavement = [&](float x, float y, float w, float h) {
    const auto px = block(static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(w * sx),
                          static_cast<int>(h * sy));
    int white = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) white += px[i] > 240 && px[i + 1] > 240 && px[i + 2] > 240;
    return white;
  };
  EXPECT_GT(pavement(org_x + 341.0f, org_y + 440.0f, 270.0f, 240.0f), 150);
}

TEST_F(airp_window, AFilterThatFindsNothingShowsTheFirstAirportAndStartsNothing)
{
  stls.apt_search = "QQQQQQ";
  flt[0].start_type = 0;
  draw();
  EXPECT_EQ(stg.shown_apt, 0);
  return_hit = 1;
  draw();
  return_hit = 0;
  EXPECT_EQ(wins.cur_win, 1);
  EXPECT_EQ(flt[0].start_type, 0);
}

}  // namespace
