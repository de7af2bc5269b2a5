// The simulator's menu dispatcher: which id opens which window, presses
// which command or flips which flag, and the ids that do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/builtin_actions.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_command_hook.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "sim/app_handlemenu.h"
#include "sim/chec.h"
#include "ui/btn_opensave.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "utl/dev_console.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/pmap.h"
#include "windows/fwin.h"

namespace {

// Dispatching writes straight into program-wide objects, so set-up replaces each one the tests
// look at with a fresh value and tear-down clears most of them again. A test can therefore expect
// an exact window number, flag or press count without caring which test ran before it.
class MenuDispatch : public ::testing::Test {
 protected:
  void SetUp() override
  {
    CMND_register_press_operation();
    wins = wins_class{};
    wins.draw_dx = 1280;
    wins.draw_dy = 1024;
    wins.ui_scale = 1.0f;
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    pmap = pmap_class{};
    stg.ai_flies_aircraft = 0;
    stg.auto_view_change = 0;
    fwin = fwin_class{};
    gShowDevCon = false;
    chec = chec_class{};
    reset_flt = reset_flt_class{};
    app_done = 0;
  }
  void TearDown() override
  {
    // The hook is a global pointer that the command test sets and does not clear. Left in place it
    // would hold back the actions of later presses, and the quit test needs its action to run.
    zvpmCommandHook = nullptr;
    wins = wins_class{};
    mbar = mbar_class{};
    pmap = pmap_class{};
    mnw = mnw_record{};
    gShowDevCon = false;
    app_done = 0;
  }
};

// Everything a dispatched id may change, to show that some ids change none of it.
struct observed {
  int cur_win;
  std::vector<int32_t> presses;
  int ai_flies, auto_view;
  std::array<int32_t, fwin_count> fwin_open;
  bool console;
  bool chec_loaded;
  int placed_slot;
  int done;
  // The defaulted comparison goes member by member and compares the press counts element by
  // element, so one press of any command is enough to make two observations differ.
  bool operator==(const observed&) const = default;
};

observed observe()
{
  // The values are matched to the members by position, so their order must follow the declaration
  // in the struct.
  return {wins.cur_win, cmnd.held_count, stg.ai_flies_aircraft, stg.auto_view_change, fwin.open,
          gShowDevCon, chec.text_loaded || chec.list_loaded, reset_flt.last_latlonele.slot, app_done};
}

}  // namespace

TEST_F(MenuDispatch, WindowItemsOpenTheirWindow)
{
  const struct {
    int id, window;
    const char* title;
  } cases[] = {
      {1, 18, "Instructions"},        {3, 17, "Pilot Logbook"},
      {5, 21, "Zarvex Add-On Store"}, {306, 12, "Flight Data Recorder"},
      {602, 20, "Flight Plan"},       {604, 6, "Weight & Balance & Fuel"},
      {900, 1, "Select Airport"},     {901, 15, "Local Region"},
      {1200, 4, "Weather"},           {1501, 3, "Net Connections"},
      {1505, 9, "Sound"},             {2112, 19, "Environment Properties"},
  };
  // The window is not reset between cases. Each case expects a different number, so one left over
  // from the case before cannot pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    APP_handlemenu(c.id);
    EXPECT_EQ(wins.cur_win, c.window);
    EXPECT_EQ(wins.title, c.title);
    EXPECT_EQ(g_last_menu_id, c.id);
  }
}

TEST_F(MenuDispatch, CommandItemsPressTheirCommandOnce)
{
  // Only the presses are counted here: the hook holds the actions back
  // (the screenshot would read a window this test does not have).
  zvpmCommandHook = [](std::intptr_t, int, int, int before) { return before ? 0 : 1; };
  const struct {
    int id;
    const char* path;
  } cases[] = {
      {308, "sim/operation/screenshot"},  {615, "sim/replay/replay_toggle"},
      {1800, "sim/view/forward_with_panel"}, {1808, "sim/view/chase"},
      {1816, "sim/view/free_camera"},      {1830, "sim/general/zoom_out"},
      {2110, "sim/operation/checklist_toggle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const int32_t index = cmnd.get_cmnd_by_name(c.path);
    ASSERT_NE(index, 0);
    // Copying all the counts and raising just one makes the comparison below check two things: the
    // wanted command was pressed exactly once, and no other command was pressed.
    std::vector<int32_t> expected = cmnd.held_count;
    ++expected[static_cast<size_t>(index)];
    // Starts from a nonzero hold time, because the zero expected afterwards would otherwise prove
    // nothing.
    cmnd.hold_seconds = 3.0f;
    APP_handlemenu(c.id);
    EXPECT_EQ(cmnd.held_count, expected);
    EXPECT_EQ(cmnd.hold_seconds, 0.0f);
    EXPECT_EQ(wins.cur_win, 0);
  }
}

TEST_F(MenuDispatch, QuitItemRunsTheQuitCommand)
{
  // No hook is set here, unlike in the command test, so the press goes through to its action,
  // which raises the flag that set-up cleared.
  APP_handlemenu(312);
  EXPECT_EQ(app_done, 1);
}

TEST_F(MenuDispatch, FlagItemsInvertTheirFlag)
{
  APP_handlemenu(608);
  EXPECT_EQ(stg.ai_flies_aircraft, 1);
  APP_handlemenu(608);
  EXPECT_EQ(stg.ai_flies_aircraft, 0);
  stg.ai_flies_aircraft = 7;  // any nonzero value counts as on
  APP_handlemenu(608);
  EXPECT_EQ(stg.ai_flies_aircraft, 0);

  APP_handlemenu(609);
  EXPECT_EQ(stg.auto_view_change, 1);

  for (int slot = 0; slot < fwin_count; ++slot) {
    SCOPED_TRACE(slot);
    // Starts each pass with every window closed. Otherwise the windows opened by earlier passes
    // would still read 1 and fail the check that only this slot changed.
    fwin = fwin_class{};
    APP_handlemenu(2113 + slot);
    for (int other = 0; other < fwin_count; ++other) EXPECT_EQ(fwin.open[other], other == slot ? 1 : 0);
  }

  APP_handlemenu(2121);
  EXPECT_TRUE(gShowDevCon);
  APP_handlemenu(2121);
  EXPECT_FALSE(gShowDevCon);
}

TEST_F(MenuDispatch, IdsWithoutAnActionChangeNothing)
{
  for (int id : {2, 302, 1803, 1806, 1812, 5000, -1, -5}) {
    SCOPED_TRACE(id);
    // Taken anew for each id, so a change is reported against the id that caused it and not
    // against those after it.
    const observed before = observe();
    APP_handlemenu(id);
    EXPECT_TRUE(observe() == before);
  }
}

TEST_F(MenuDispatch, TextFileAndChecklistItemsOpenTheFileDialog)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";  // the dialog's fonts
  for (int id : {2106, 2109}) {
    SCOPED_TRACE(id);
    // Stays 0 if the modal frame never runs, which the check against the dialog's window number
    // then catches.
    int dialog = 0;
    // The user closes the dialog at once.
    MACIBM_set_modal_frame([&] {
      // The window number has to be read before the window is closed on the next line, as closing
      // replaces it.
      dialog = wins.cur_win;
      wins.start_win(0);
    });
    // A marker to show that the old list is dropped even though the user picks no file.
    chec.items[0] = "old";
    APP_handlemenu(id);
    // The callback holds a reference to the local above, which ends with this pass, so it must be
    // removed before then.
    MACIBM_set_modal_frame({});
    EXPECT_EQ(dialog, opensave_open);
    EXPECT_EQ(chec.items[0], "");
  }
  tman.unload_numbered_textures();  // the dialog's font sheets
  app_path.clear();
}

TEST_F(MenuDispatch, RandomPositionPlacesTheUserInsideTheRegion)
{
  // A region three degrees on a side. The checks below want the position at least half a degree
  // from each edge, so latitude 40 to 43 leaves 40.5 to 42.5.
  geoid.south = 40.0f;
  geoid.north = 43.0f;
  geoid.west = -123.0f;
  geoid.east = -120.0f;
  veh.assign(veh_slots, veh_class());
  veh[0].acf_est_Vs = 40.0f;
  APP_handlemenu(904);
  const auto& p = reset_flt.last_latlonele;
  EXPECT_EQ(p.slot, 0);
  EXPECT_GE(p.lat, 40.5);
  EXPECT_LE(p.lat, 42.5);
  EXPECT_GE(p.lon, -122.5);
  EXPECT_LE(p.lon, -120.5);
  EXPECT_GE(p.ele_mtr, 2000.0);
  EXPECT_LT(p.ele_mtr, 4000.0);
  EXPECT_GE(p.psi_true, 0.0f);
  EXPECT_LT(p.psi_true, 360.0f);
  // One and a half times the estimated speed set above: 1.5 x 40 = 60. The other values are
  // random, so only their ranges are checked.
  EXPECT_FLOAT_EQ(p.speed, 60.0f);
  EXPECT_FALSE(p.flag);
}
