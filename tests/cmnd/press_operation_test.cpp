// The press actions of the operation, general, view and map commands.
#include <cstring>
#include <fstream>
#include <sstream>

#include "apt/apt_tables.h"
#include "atc/aitc.h"
#include "atc/atc_user_aircraft.h"
#include "failures/fail.h"
#include "placement/reset_flt.h"
#include "press_fixture.h"
#include "prefs/stls.h"
#include "sim/app_handlemenu.h"
#include "sim/chec.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "utl/dev_console.h"
#include "views/pmap.h"
#include "views/zoom.h"

namespace {

// Runs the press actions of the operation, general, view and map commands and checks the global
// records they change. The base fixture clears the aircraft, time and network state and records
// hook calls and messages; this one registers the actions and starts the checklist, ATC, view, map
// and window state afresh. Settings, failures and tow links are not reset by either, so tests that
// leave a mark there clear it themselves. Several tests also check whether the plug-in hook was
// told after the press, because some actions suppress that call.
class PressOperation : public press_test {
 protected:
  void SetUp() override
  {
    // The base goes first, so that the hook and the message recorder are in place before an action
    // can run.
    press_test::SetUp();
    CMND_register_press_operation();
    chec = chec_class{};
    aitc = aitc_class{};
    gUsersAircraft = nullptr;
    zoom = zoom_class{};
    pmap = pmap_class{};
    wins = wins_class{};
    wins.draw_dx = 1280;
    wins.draw_dy = 1024;
    wins.ui_scale = 1.0f;
    reset_flt = reset_flt_class{};
  }
  void TearDown() override
  {
    // Some tests point this at a local object that is gone by now, so it must not stay set for the
    // next test.
    gUsersAircraft = nullptr;
    aitc = aitc_class{};
    wins = wins_class{};
    gShowDevCon = false;
    // The quit command leaves this at 1.
    app_done = 0;
    press_test::TearDown();
  }
};

TEST_F(PressOperation, PauseToggleMovesTheReplayModeInReplayAndTheSpeedOtherwise)
{
  // Mode 0 means no replay: the speed goes to 0 from any running speed and from 0 to 1, so a pause
  // at 4 does not come back as 4. In a replay the speed is left alone and the mode changes
  // instead, 927 to 929 and back, with 923 going to 927.
  const struct {
    int mode;
    float speed;
    int mode_after;
    float speed_after;
  } cases[] = {
      {0, 1.0f, 0, 0.0f},     {0, 0.0f, 0, 1.0f},     {0, 4.0f, 0, 0.0f},
      {927, 0.0f, 929, 0.0f}, {929, 1.0f, 927, 1.0f}, {923, 2.0f, 927, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.speed);
    mnw.replay_state = c.mode;
    xtim.sim_speed = c.speed;
    press("sim/operation/pause_toggle");
    EXPECT_EQ(mnw.replay_state, c.mode_after);
    EXPECT_EQ(xtim.sim_speed, c.speed_after);
  }
}

TEST_F(PressOperation, SpeedCommandsCycleAndFreezeToggles)
{
  // Both speed commands follow the cycle 1, 2, 4, 6 and back to 1. A value off the cycle, such as
  // 0 or 3, also goes to 1. Freeze acts on the ground speed only, giving 0 from any running speed
  // and 1 from 0.
  const struct {
    const char* path;
    float xtim_class::*speed;
    float before, after;
  } cases[] = {
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 0.0f, 1.0f},
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 1.0f, 2.0f},
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 2.0f, 4.0f},
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 4.0f, 6.0f},
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 6.0f, 1.0f},
      {"sim/operation/flightmodel_speed_change", &xtim_class::sim_speed, 3.0f, 1.0f},
      {"sim/operation/ground_speed_change", &xtim_class::ground_speed, 4.0f, 6.0f},
      {"sim/operation/ground_speed_change", &xtim_class::ground_speed, 6.0f, 1.0f},
      {"sim/operation/ground_speed_change", &xtim_class::ground_speed, 0.0f, 1.0f},
      {"sim/operation/freeze_toggle", &xtim_class::ground_speed, 0.0f, 1.0f},
      {"sim/operation/freeze_toggle", &xtim_class::ground_speed, 4.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " from " << c.before);
    xtim.*c.speed = c.before;
    press(c.path);
    EXPECT_EQ(xtim.*c.speed, c.after);
  }
}

TEST_F(PressOperation, DateStepsWholeDaysAndWrapsTheYear)
{
  // The fraction is dropped before the step: 45.7 up gives 45 + 1 = 46, and 10.5 down gives 10 - 1
  // = 9. Days run from 0 to 364 and wrap at both ends.
  const struct {
    const char* path;
    float before, after;
  } cases[] = {
      {"sim/operation/date_up", 364.0f, 0.0f},  {"sim/operation/date_down", 0.0f, 364.0f},
      {"sim/operation/date_up", 45.7f, 46.0f},  {"sim/operation/date_down", 10.5f, 9.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " from " << c.before);
    xtim.local_date_days = c.before;
    press(c.path);
    EXPECT_EQ(xtim.local_date_days, c.after);
  }
}

TEST_F(PressOperation, ChecklistStepsStopAtTheEmptyItemAndAtTheFirst)
{
  chec.item_count = 3;
  chec.items[0] = "Fuel";
  chec.items[1] = "Flaps";
  chec.items[2] = "Trim";
  // Items 0 to 2 hold text, so this is the last one. The next step reaches the empty item 3, where
  // nothing is spoken, and a further step stays there.
  chec.item_index = 2;
  press("sim/operation/checklist_next");
  EXPECT_EQ(chec.item_index, 3);
  EXPECT_EQ(stls.spoken_text, "");
  press("sim/operation/checklist_next");
  EXPECT_EQ(chec.item_index, 3);

  // Stepping back onto an item speaks its text; at item 0 the index stops.
  chec.item_index = 1;
  press("sim/operation/checklist_previous");
  EXPECT_EQ(chec.item_index, 0);
  EXPECT_EQ(stls.spoken_text, "Fuel");
  press("sim/operation/checklist_previous");
  EXPECT_EQ(chec.item_index, 0);
}

TEST_F(PressOperation, SwitchesToggleAndSlidersActOnTheFocusedAircraft)
{
  press("sim/operation/text_file_toggle");
  press("sim/operation/checklist_toggle");
  // The second press hides the list again, while the text file, with a switch of its own, stays
  // shown.
  press("sim/operation/checklist_toggle");
  EXPECT_TRUE(chec.text_shown);
  EXPECT_FALSE(chec.list_shown);

  stg.test_data_ref = 7;  // any nonzero value counts as on
  press("sim/operation/test_data_ref");
  EXPECT_EQ(stg.test_data_ref, 0);

  set_plane_focus(2);
  // Slider numbers count from 1, so slider_03 is index 2 and slider_24 is index 23. Pressing
  // slider_24 twice turns it back off.
  press("sim/operation/slider_03");
  press("sim/operation/slider_24");
  press("sim/operation/slider_24");
  EXPECT_EQ(flt[2].custom_slider_on[2], 1);
  EXPECT_EQ(flt[2].custom_slider_on[23], 0);
  EXPECT_EQ(flt[0].custom_slider_on[2], 0);

  press("sim/operation/quit");
  EXPECT_EQ(app_done, 1);
  press("sim/operation/fail_system");
  EXPECT_EQ(fail.fail_now_hit, 1);
  // Neither fixture clears this request, so it is dropped here.
  fail.fail_now_hit = 0;
}

TEST_F(PressOperation, NoticesComeBeforeTheRequests)
{
  // Has to exist before the first press to collect the notices of all three commands.
  alert_catcher alerts;
  set_plane_focus(3);
  press("sim/operation/cycle_dump");
  EXPECT_EQ(flt[0].cycle_dump_request, 1);  // slot 0 whatever the focus
  EXPECT_EQ(flt[3].cycle_dump_request, 0);
  press("sim/operation/stab_deriv_pitch");
  press("sim/operation/stab_deriv_heading");
  EXPECT_EQ(stg.stab_ptch_test, 2);
  EXPECT_EQ(stg.stab_hdng_test, 2);
  // The settings outlive the test, so the requested tests are cleared again.
  stg.stab_ptch_test = stg.stab_hdng_test = 0;

  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(alerts.alerts().size(), 3u);
  const alert_message& dump = alerts.alerts()[0];
  EXPECT_EQ(dump.kind, t_warn);
  EXPECT_EQ(dump.file, "OOPS_cpp/cmnd_sim");
  EXPECT_EQ(dump.line, 823);
  EXPECT_EQ(dump.lines[0], "I will dump all the data for the next cycle of Zarvex to the file 'Cycle Dump.txt'.");
  // The two stability notices come from the same place and share their fourth line.
  for (int i : {1, 2}) {
    EXPECT_EQ(alerts.alerts()[i].line, 831);
    EXPECT_EQ(alerts.alerts()[i].lines[3], alerts.alerts()[1].lines[3]);
  }
  EXPECT_NE(alerts.alerts()[1].lines[0].find("trimmed, level flight"), std::string::npos);
}

TEST_F(PressOperation, ResetsPlaceTheFocusedAircraft)
{
  set_plane_focus(1);
  press("sim/operation/reset_flight");
  EXPECT_EQ(reset_flt.last_any.slot, 1);
  EXPECT_EQ(reset_flt.last_any.start_kind, 5);
}

TEST_F(PressOperation, GoToDefaultFindsTheDefaultAirportOrDoesNothing)
{
  // With no airports loaded the lookup must fail: nothing is placed, which the slot of -1 shows,
  // and the current airport does not change.
  vec_apt.clear();
  apt_icao_hash.clear();
  stg.current_apt = 0;
  press("sim/operation/go_to_default");
  EXPECT_EQ(reset_flt.last_any.slot, -1);
  EXPECT_EQ(stg.current_apt, 0);

  // The default airport goes in second, so finding it must give index 1 and cannot be confused
  // with simply taking the first entry.
  for (const char* id : {"KBFI", "KSEA"}) {
    vec_apt_struct apt;
    std::strncpy(apt.icao, id, apt_icao_size - 1);
    apt.runways.emplace_back();
    // The size before push_back is the index the airport is about to get: 0 for KBFI and 1 for
    // KSEA. Adding to the vector first would make the hash point one too far.
    apt_icao_hash.emplace(apt_icao_key(id), static_cast<int>(vec_apt.size()));
    vec_apt.push_back(apt);
  }
  press("sim/operation/go_to_default");
  EXPECT_EQ(stg.current_apt, 1);
  EXPECT_EQ(reset_flt.last_any.slot, 0);
  EXPECT_EQ(reset_flt.last_any.start_kind, 8);
  vec_apt.clear();
  apt_icao_hash.clear();
  stg.current_apt = 0;
}

TEST_F(PressOperation, AQuickSituationThatCannotBeLoadedIsLogged)
{
  temp_dir dir;
  // The shared log is sent to a temporary folder, so the message can be read back on its own.
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  C_to_C("Output/situations/missing.sit", stg.rel_path_sit_2);
  press("sim/operation/load_situation_2");
  // Closing writes out what is buffered; reading before that could miss the message.
  xer.close();
  C_to_C("", stg.rel_path_sit_2);
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("I could not load the situation file: Output/situations/missing.sit"), std::string::npos);
}

TEST_F(PressOperation, ContactAtcSendsTheChatWhileInAMultiplayerSession)
{
  // One connection in use is enough to count as a session, which turns the command from ATC to the
  // chat.
  inet.in_use[5] = 1;
  ATCUserAircraft user;
  gUsersAircraft = &user;  // ATC is not asked during a session
  press("sim/operation/contact_atc");
  // The first press only opens the chat line, so nothing has been sent yet.
  EXPECT_EQ(mnw.chat_typing, 1);
  EXPECT_TRUE(sent.empty());

  std::strcpy(inet.chat_text, "hi");
  press("sim/operation/contact_atc");
  EXPECT_EQ(mnw.chat_typing, 0);
  EXPECT_EQ(inet.chat_text[0], '\0');
  // The text goes out on all connections 0 to 18, not just on number 5, which is in use.
  EXPECT_EQ(connections_of("MESS"), range(0, 18));
  // Three bytes for two letters: the closing zero is sent along.
  EXPECT_EQ(sent.front().payload, std::string("hi", 3));
  EXPECT_EQ(aitc.menu_shown, 0);
}

TEST_F(PressOperation, ContactAtcShowsTheAtcMenuThenCarriesOutItsEntry)
{
  press("sim/operation/contact_atc");
  EXPECT_EQ(aitc.menu_shown, 0);  // ATC does not know the user yet

  ATCUserAircraft user;
  gUsersAircraft = &user;
  // A leftover value, to show that opening the menu sets it back to 0.
  aitc.menu_word = 9;
  press("sim/operation/contact_atc");
  EXPECT_EQ(aitc.menu_shown, 1);
  EXPECT_EQ(aitc.menu_word, 0);

  // With the menu already up, the press uses up the pending return instead of opening the menu
  // again.
  return_hit = 1;
  press("sim/operation/contact_atc");
  EXPECT_EQ(return_hit, 0);
  EXPECT_TRUE(sent.empty());
}

TEST_F(PressOperation, GeneralCommandsMoveTheCameraOrTheMapAndTheAtcSelection)
{
  const int32_t up = index_of("sim/general/up");
  press(up);
  EXPECT_EQ(zoom.view_cmnd_index, up);
  EXPECT_TRUE(told_after(up));

  // With the mouse over window 16 the same kind of command goes to the map, and the camera keeps
  // its earlier command.
  wins.mouse_win = 16;
  const int32_t zoom_in = index_of("sim/general/zoom_in_fast");
  press(zoom_in);
  EXPECT_EQ(pmap.pmap_cmnd_index, zoom_in);
  EXPECT_EQ(zoom.view_cmnd_index, up);

  // With the ATC menu up, the arrows also move its selection, and the
  // plug-ins hear nothing afterwards.
  wins.mouse_win = 0;
  aitc.menu_shown = 1;
  // The first press of up was reported to the hook, so without clearing the list told_after(up)
  // would still be true below.
  hook_calls.clear();
  const int32_t down = index_of("sim/general/down");
  press(up);
  press(down);
  press(down);
  press("sim/general/right");
  press("sim/general/left");
  press("sim/general/left");
  // One up and two downs give -1 + 2 = 1. On the other axis one right and two lefts give 1 - 2 =
  // -1, so the selection is allowed to go negative here.
  EXPECT_EQ(aitc.menu_sel_2, 1);
  EXPECT_EQ(aitc.menu_sel_1, -1);
  EXPECT_EQ(zoom.view_cmnd_index, index_of("sim/general/left"));
  EXPECT_FALSE(told_after(up));
  EXPECT_FALSE(told_after(down));
  // The request to skip the hook must not outlast its press, or the next command would go
  // unreported too.
  EXPECT_FALSE(cmnd.skip_after_call);
}

TEST_F(PressOperation, ActionStartsTheTowThenReleasesThenFires)
{
  // One press does one thing, in a fixed order. Start types 24 and 25 become 3 and 35 and leave
  // tow and winch alone even when linked. Otherwise a linked tow is released first, with the winch
  // kept, then the winch, and only with neither linked does the press fire.
  const struct {
    int start_type, tow, winch;
    int start_after, tow_after, winch_after, fire;
  } cases[] = {
      {24, 1, 1, 3, 1, 1, 0},  {25, 0, 0, 35, 0, 0, 0}, {7, 1, 1, 7, 0, 1, 0},
      {0, 0, 1, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 1},
  };
  set_plane_focus(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start_type << " " << c.tow << " " << c.winch);
    // The start type belongs to slot 1 although slot 2 has the focus; firing acts on the focused
    // slot.
    flt[1].start_type = c.start_type;
    ren.glider_tow_linked = c.tow;
    ren.winch_linked = c.winch;
    // Rows share the aircraft, so a trigger held by an earlier row has to be let go.
    flt[2].fire_any_held = 0;
    press("sim/general/action");
    EXPECT_EQ(flt[1].start_type, c.start_after);
    EXPECT_EQ(ren.glider_tow_linked, c.tow_after);
    EXPECT_EQ(ren.winch_linked, c.winch_after);
    EXPECT_EQ(flt[2].fire_any_held, c.fire);
  }
  ren = ren_record{};
}

TEST_F(PressOperation, ViewCommandsSelectTheirViewAndStillTellThePlugins)
{
  // Goes by index rather than by path, covering a run of 31 commands that each record themselves
  // as the current view.
  for (int32_t cmd = 275; cmd <= 305; ++cmd) {
    press(cmd);
    EXPECT_EQ(zoom.view_cmnd_index, cmd);
  }
  // The hold-angle command is not pressed separately: the loop above includes it, as the hook
  // record on the next line shows.
  EXPECT_EQ(zoom.hold_angle, 1);
  EXPECT_TRUE(told_after(index_of("sim/view/3d_cockpit_hold_angle")));

  press("sim/operation/dev_console");
  EXPECT_TRUE(gShowDevCon);
  EXPECT_TRUE(told_after(index_of("sim/operation/dev_console")));
}

TEST_F(PressOperation, MapCommandsOpenTheMapOrCloseIt)
{
  // Cleared so that the 901 below can only come from this press.
  g_last_menu_id = 0;
  press("sim/map/show_sectional");
  EXPECT_EQ(pmap.mapW_tab, 3);
  EXPECT_EQ(g_last_menu_id, 901);
  EXPECT_EQ(wins.cur_win, 15);

  // With the map already open the command closes it, and the next press opens it again.
  press("sim/map/show_current");
  EXPECT_EQ(wins.cur_win, 0);
  press("sim/map/show_current");
  EXPECT_EQ(wins.cur_win, 15);
  press("sim/operation/close_windows");
  EXPECT_EQ(wins.cur_win, 0);
}

}  // namespace
