// Starting a window in the aircraft editor: its size from the window table,
// the parameter screens at the left edge of a wide screen, the panel views,
// the key screen and the boxes in the middle, and the weapons carried read
// again when the weapon design screen is left.
#include <gtest/gtest.h>

#include "hwr_settings.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

struct placement_case {
  int screen_w, screen_h, id;
  float w, h, left, bottom;
};

TEST(EditorStartWin, WindowsTakeTheirSizeAndPlace)
{
  const placement_case cases[] = {
      {1920, 1080, 612, 1920, 1080, 0, 0},    // a whole-screen window
      {1920, 1080, 608, 1020, 760, 0, 160},   // a parameter screen: left edge
      {1920, 1080, 1528, 1024, 768, 448, 156}, // the key screen stays centred
      {1920, 1080, 998, 561, 474, 680, 303},  // so do the boxes (679.5 rounds out)
      {1920, 1080, 602, 1920, 1080, 0, 0},    // and the panel views
      {3200, 1200, 1528, 1024, 768, 288, 216}, // two screens: centred on the left one
      {1024, 768, 608, 1020, 760, 2, 4},      // no room to spare: centred
  };
  for (const placement_case& c : cases) {
    wins = wins_class{};
    wins.draw_dx = c.screen_w;
    wins.draw_dy = c.screen_h;
    wins.start_win(c.id);
    EXPECT_EQ(wins.cur_win, c.id);
    EXPECT_EQ(wins.box_dx, c.w) << c.id;
    EXPECT_EQ(wins.box_dy, c.h) << c.id;
    EXPECT_EQ(wins.org_x, c.left) << c.id << " on " << c.screen_w;
    EXPECT_EQ(wins.org_y, c.bottom) << c.id << " on " << c.screen_w;
  }
  wins = wins_class{};
}

TEST(EditorStartWin, LeavingTheWeaponScreenReadsTheDesignedWeaponIntoTheSlotsThatCarryIt)
{
  alert_catcher alerts;
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  ASSERT_GE(veh[0].wpna.size(), 24u);
  hwr_stg.weapon_path = "/designs/Weapons/bomb.wpn";
  for (int i : {3, 5, 23}) {
    veh[0].wpna[static_cast<std::size_t>(i)].v10_att_file_stl = i == 5 ? "bomb.wpn.old" : "bomb.wpn";
    veh[0].wpn[static_cast<std::size_t>(i)].file_ok = 1;
  }
  wins = wins_class{};
  wins.draw_dx = 1024;
  wins.draw_dy = 768;
  wins.start_win(909);
  wins.start_win(908);
  // The file is not where the aircraft looks, so each read marks its
  // slot's weapon not loaded; the other slot is not read.
  EXPECT_EQ(veh[0].wpn[3].file_ok, 0);
  EXPECT_EQ(veh[0].wpn[23].file_ok, 0);
  EXPECT_EQ(veh[0].wpn[5].file_ok, 1);
  veh[0].wpn[3].file_ok = 1;
  wins.start_win(600);
  EXPECT_EQ(veh[0].wpn[3].file_ok, 1);
  veh.clear();
  wins = wins_class{};
}

}  // namespace
