// The weapon console and the thruster buttons: picking selects and clears,
// released weapons leave the console, an empty console shows its
// background, and a held button or command fires its thruster just ahead.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>

#include "panel/ins_enum.h"
#include "panel/inst_specs.h"
#include "panel/panel_switches.h"
#include "panel/weapon_console.h"
#include "sim/xtim.h"
#include "ui/mbar.h"

namespace {

class ConsolePanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    flt.assign(2, flt_class{});  // the user and one other aircraft
    flt[0].wpn_sel_console = console_no_weapon;
  }
  void console()
  {
    add(inst_console_wpn, 128, 128);
    finish();
    acf().acf_size_tot = 20.0f;
    acf().init_panel();
    const auto t = static_cast<std::size_t>(inst_console_wpn);
    cus_dat_1[t] = -100.0f;
    cus_dat_2[t] = -50.0f;
    cus_dat_3[t] = 100.0f;
    cus_dat_4[t] = 50.0f;
  }
  // Weapon w carried at (x, z) metres of the aircraft.
  void carry(int w, float x, float z)
  {
    acf().wpn[static_cast<std::size_t>(w)].exists = 1;
    acf().wpna[static_cast<std::size_t>(w)].v10_att_x_acf_prt_now = x;
    acf().wpna[static_cast<std::size_t>(w)].v10_att_z_acf_prt_now = z;
  }
  void shot(const std::string& name) const
  {
    const char* shots = std::getenv("ZV_PANEL_SHOT_DIR");
    if (shots == nullptr) return;
    const auto px = gl->read_pixels(0, 0, 256, 256);
    write_gl_pixels_png(std::string(shots) + "/" + name + ".png", px, 256, 256);
  }
  // Pixels of the frame with the given green level (within 20).
  int green_pixels(int level) const
  {
    const auto px = gl->read_pixels(0, 0, 256, 256);
    int n = 0;
    for (std::size_t p = 0; p < px.size(); p += 4) n += px[p] < 40 && std::abs(px[p + 1] - level) < 20 ? 1 : 0;
    return n;
  }
};

TEST_F(ConsolePanel, ClickingPicksTheNearestWeaponAndClickingItAgainClears)
{
  if (!gl) GTEST_SKIP() << "no display";
  console();
  carry(2, -5.0f, 0.0f);
  carry(5, 5.0f, 0.0f);
  // The view: d = 10 x the 10 m spread; 0.1 d = 10 m to the console's
  // 100-unit half width, so 5 m is 50 units.
  const console_view v = weapon_console_view();
  EXPECT_FLOAT_EQ(v.d, 100.0f);
  draw(128 + 48, 128 + 3, true);
  EXPECT_EQ(flt[0].wpn_sel_console, 5);
  draw(128 - 45, 128, true);
  EXPECT_EQ(flt[0].wpn_sel_console, 2);
  draw(128 - 45, 128, true);
  EXPECT_EQ(flt[0].wpn_sel_console, console_no_weapon);
  draw(128 + 48, 128 + 60, true);  // above the console
  EXPECT_EQ(flt[0].wpn_sel_console, console_no_weapon);
  // A released weapon is neither shown nor picked.
  acf().wpn[5].fired = 1;
  draw(128 + 48, 128, true);
  EXPECT_EQ(flt[0].wpn_sel_console, 2);
}

TEST_F(ConsolePanel, FrameShowsTheBackgroundTheWeaponsAndTheSelectedOne)
{
  if (!gl) GTEST_SKIP() << "no display";
  console();
  glClear(GL_COLOR_BUFFER_BIT);
  draw(-50, -50, false);
  // No weapons: the background alone, the view sized from 5 % of 20 m.
  EXPECT_FLOAT_EQ(weapon_console_view().d, 10.0f);
  EXPECT_NEAR(green_pixels(25), 200 * 100, 500);
  carry(0, -5.0f, 2.0f);
  carry(1, 5.0f, -2.0f);
  flt[0].wpn_sel_console = 1;
  glClear(GL_COLOR_BUFFER_BIT);
  draw(-50, -50, false);
  EXPECT_GT(green_pixels(153), 20) << "the weapon";
  shot("weapon_console");
  const box b = red_box();
  EXPECT_GT(b.count, 20) << "the selected weapon, in yellow";
  EXPECT_GT(b.x0, 128 + 30);
  EXPECT_GT((b.y0 + b.y1) / 2, 128 + 10);  // 2 m forward of the middle is up
}

TEST_F(ConsolePanel, ThrusterButtonFiresWhileHeldAndTheCommandFiresItsSlot)
{
  if (!gl) GTEST_SKIP() << "no display";
  add(inst_roc_pos_vrt, 128, 128);
  finish();
  acf().init_panel();
  xtim.total_running_time = 50.0f;
  draw(128 + 11, 128 - 11, false, true);
  EXPECT_EQ(flt[0].rocket_mode, inst_roc_pos_vrt);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 50.1f);
  xtim.total_running_time = 51.0f;
  draw(128 + 13, 128, false, true);  // outside the box
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 50.1f);
  update_rockets(1, inst_roc_neg_lat, 0.04f);
  EXPECT_EQ(flt[1].rocket_mode, inst_roc_neg_lat);
  EXPECT_FLOAT_EQ(flt[1].rocket_timeout, 51.04f);
  // The command and the button in one frame: whichever ran last.
  update_rockets(0, inst_roc_neg_lon, 0.04f);
  draw(128, 128, false, true);
  EXPECT_EQ(flt[0].rocket_mode, inst_roc_pos_vrt);
  update_rockets(7, inst_roc_neg_lon, 0.04f);  // no such aircraft: nothing
}

}  // namespace
