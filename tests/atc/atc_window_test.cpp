// The flight plan window and the pilot's menu over the scene, drawn in a
// real window: the form files what it shows, the menu picks by row.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>

#include "atc/aitc.h"
#include "atc/atc_pilot_menu.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "ui/widget_window_fixture.h"
#include "ui/wins.h"

namespace {

class atc_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = atc_flight_plan_window;
    wins.box_dx = 550.0f;
    wins.box_dy = 550.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    aitc = aitc_class{};
  }
  float sx() const { return static_cast<float>(window_dx) / wins.box_dx; }
  float sy() const { return static_cast<float>(window_dy) / wins.box_dy; }
  void shot(const char* name) const
  {
    std::vector<unsigned char> px = block(0, 0, window_dx, window_dy);
    FILE* f = std::fopen(name, "wb");
    if (f == nullptr) return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(window_dx), static_cast<png_uint_32>(window_dy), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = window_dy - 1; y >= 0; --y) png_write_row(png, &px[static_cast<std::size_t>(y) * window_dx * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
  }
};

TEST_F(atc_window, the_form_files_a_plan_for_the_users_aircraft)
{
  atc_fixture f;
  app_path = f.saved_app_path;  // the fonts are read from the install
  test_aircraft acf;
  gUsersAircraft = &acf;
  for (int k = 0; k < 2; ++k) frame([] { aitc.aitc_wind(); });
  // The form's labels and fields light the window's upper half.
  EXPECT_GT(lit_pixels(block(static_cast<int>(60 * sx()), static_cast<int>(330 * sy()), static_cast<int>(400 * sx()),
                             static_cast<int>(180 * sy()))),
            200);
  shot("atc_flight_plan_window.png");

  // The VFR box clears IFR; clicking it again leaves both clear.
  aitc.ifr_box = 1;
  press(100.0f, 470.0f);
  frame([] { aitc.aitc_wind(); });
  EXPECT_EQ(aitc.vfr_box, 1);
  EXPECT_EQ(aitc.ifr_box, 0);
  press(100.0f, 470.0f);
  frame([] { aitc.aitc_wind(); });
  EXPECT_EQ(aitc.vfr_box, 0);

  std::snprintf(aitc.departure, sizeof aitc.departure, "ksea");
  std::snprintf(aitc.arrival, sizeof aitc.arrival, "kpae");
  aitc.enroute_alt_ft = 6000.0f;
  frame([] { aitc.aitc_wind(); });
  EXPECT_STREQ(aitc.departure, "KSEA") << "upper case from the next frame";
  wins.cur_win = atc_flight_plan_window;
  press(300.0f, 340.0f);  // "File"
  frame([] { aitc.aitc_wind(); });
  EXPECT_EQ(acf.departure_apt, "KSEA");
  EXPECT_EQ(acf.destination_apt, "KPAE");
  EXPECT_EQ(acf.filed_cruise_alt_ft, 6000);
  EXPECT_EQ(acf.flight_type, atc_flight_ifr) << "both boxes clear files IFR";
  EXPECT_EQ(wins.cur_win, 0) << "filing closes the window";
  gUsersAircraft = nullptr;
}

TEST_F(atc_window, the_menu_draws_its_rows_and_picks_by_row)
{
  atc_fixture f;
  app_path = f.saved_app_path;  // the fonts are read from the install
  test_aircraft acf;
  gUsersAircraft = &acf;
  // The whole window is the drawing area, 1024 by 768 points.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1024, 0, 768, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  aitc.menu_shown = 1;
  mnw.mouse_x = 20.0f;
  mnw.mouse_y = 724.0f;  // the second row, "sub menu"
  frame([] { aitc.aitc_options(0); });
  const float kx = static_cast<float>(window_dx) / 1024.0f, ky = static_cast<float>(window_dy) / 768.0f;
  EXPECT_GT(lit_pixels(block(static_cast<int>(5 * kx), static_cast<int>(730 * ky), static_cast<int>(120 * kx),
                             static_cast<int>(14 * ky))),
            20)
      << "File Flight Plan";
  // The frame round the row under the mouse reaches 340 points across.
  EXPECT_GT(lit_pixels(block(static_cast<int>(250 * kx), static_cast<int>(718 * ky), static_cast<int>(80 * kx),
                             static_cast<int>(16 * ky))),
            4);
  shot("atc_menu.png");

  aitc.aitc_options(1);
  EXPECT_EQ(aitc.menu_shown, 1) << "a submenu keeps the menu open";
  mnw.mouse_y = 734.0f;
  aitc.aitc_options(1);  // "menu item a": runs and closes
  EXPECT_EQ(aitc.menu_shown, 0);
  aitc.menu_shown = 1;
  mnw.mouse_y = 600.0f;
  aitc.aitc_options(1);  // below the list
  EXPECT_EQ(aitc.menu_shown, 0);
  gUsersAircraft = nullptr;
}

}  // namespace
