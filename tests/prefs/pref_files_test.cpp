/*
 * Saves and loads the three kinds of preferences file (screen resolution, main, calibration)
 * through pref.IO_set and compares the text on disk with the global settings. A second argument of
 * 1 writes a file from the globals, and 0 reads it back into them. Tests of reading prepare a file
 * body or command line options with the fixture's helpers, call IO_set, then look at globals such
 * as wins, joys and stg. Those globals outlive a single test, so a few tests end by putting back a
 * value they changed, such as save_preferences.
 */
#include <algorithm>
#include <cstring>

#include "cmnd/cmnd.h"
#include "failures/fail.h"
#include "hardware/hard.h"
#include "input/joys.h"
#include "net/inet.h"
#include "prefs/res_tags.h"
#include "prefs_fixture.h"
#include "render/reno.h"
#include "render/ren_settings.h"
#include "sound/soun.h"
#include "support/ren_settings_fixture.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "weather/wxr_real_weather.h"
#include "windows/book.h"
#include "world/colr.h"

namespace {

using pref_files = prefs_test;

// Gives the position of key, or -1 when it is absent, because 0 is a valid position.
long index_of(const std::vector<std::string>& keys, const std::string& key)
{
  const auto it = std::find(keys.begin(), keys.end(), key);
  return it == keys.end() ? -1 : it - keys.begin();
}

// Pins the order by its block edges. Indexes 0 and 4 start two tags, so a tag has four size keys;
// index 11 ends the sizes, and 12 to 20 run from the first full-screen flag to the last refresh
// rate.
TEST_F(pref_files, ScreenResolutionKeysInFileOrder)
{
  pref.IO_set(pref_screen_res, 1);
  const auto keys = keys_of(pref_screen_res);
  ASSERT_EQ(keys.size(), 28u);  // "_sound_driver" is left out while empty
  EXPECT_EQ(keys.front(), "_x_res_wind_HWR");
  EXPECT_EQ(keys[4], "_x_res_wind_KVX");
  EXPECT_EQ(keys[11], "_y_res_full_ALL");
  EXPECT_EQ(keys[12], "_is_full_HWR");
  EXPECT_EQ(keys[20], "_hz_full_ALL");
  EXPECT_EQ(keys[21], "_use_vsync1");
  EXPECT_EQ(keys[23], "_lang");
  EXPECT_EQ(keys.back(), "_sec_mon_inuse");
  EXPECT_EQ(value_of(pref_screen_res, "_prefs_found"), "1");
}

// The 48 keys are three runs of 16 axes: minimums at 0 to 15, centres at 16 to 31, maximums at 32
// to 47. A centre that was not calibrated is written as 64.
TEST_F(pref_files, CalibrationKeysInFileOrder)
{
  pref.IO_set(pref_calibration, 1);
  const auto keys = keys_of(pref_calibration);
  ASSERT_EQ(keys.size(), 48u);
  EXPECT_EQ(keys[0], "_PFC_axis_min0");
  EXPECT_EQ(keys[15], "_PFC_axis_min15");
  EXPECT_EQ(keys[16], "_PFC_axis_cen0");
  EXPECT_EQ(keys[47], "_PFC_axis_max15");
  EXPECT_EQ(value_of(pref_calibration, "_PFC_axis_cen3"), "64.000000");
}

TEST_F(pref_files, MainKeysInFileOrder)
{
  read_plain_settings();
  stls.message_1 = "hello";
  rwx_server = "127.0.0.1:8080";  // written only when set
  veh.resize(veh_slots);
  veh[0].acf_path_rel = acf_path_def;
  pref.IO_set(pref_main, 1);
  const auto keys = keys_of(pref_main);
  EXPECT_EQ(keys[0], "_message_1");
  EXPECT_EQ(keys[1], "_screen_gamma");  // messages 2 to 4 and the suffix are empty
  // Pairs of keys that must stand directly next to each other. They sit mostly where one group or
  // array ends and another begins, so a group that moves, or an array that changes length, breaks
  // a pair without the whole key list being spelled out here.
  const struct {
    const char* before;
    const char* after;
  } neighbours[] = {
      {"_warn_bb", "_FOVx"},
      {"_rwx_download_selected", "_rwx_server"},
      {"_eq_pfc_fuel_cutoff", "_eq_CHthroquad"},
      {"_g1000_gia_vers", "_g1000_unit_ip"},
      {"_g1000_unit_ip", "_tex_res"},
      {"_bow_top", "_dis_lft"},
      {"_tr_dy", "_master_view_setting"},
      {"_warn_text", "_ref_v_ktas"},
      {"_rel_path_sit_3", "_use_MTBF"},
      {"_real_MTBF_hours", "_acf_path_rel0"},
      {"_acf_path_rel0", "_team0"},  // empty slots have no path line
      {"_team19", "_volume_rat0"},
      {"_Binet199", "_Bdisk0"},
      {"_Psumm3", "_mp_xmts_per_sec"},
      {"_snd_pt_str75", "saved_with_roll"},
      {"saved_with_mixt", "_dev_rank_saved0"},
      {"_joy_AXIS_use99", "_joy_BUTN_use0"},
      {"_joy_BUTN_use1599", "renopt_HDR"},
      {"renopt_HDR", "renopt_apt_03"},
  };
  for (const auto& n : neighbours) {
    const long at = index_of(keys, n.before);
    // This has to stop the test: a missing key gives -1, and at + 1 would then compare against
    // keys[0].
    ASSERT_GE(at, 0) << n.before;
    EXPECT_EQ(keys[static_cast<std::size_t>(at + 1)], n.after) << n.before;
  }
  EXPECT_EQ(keys.back(), "renopt_wat_05");
  EXPECT_EQ(value_of(pref_main, "_joy_BUTN_use7"), "sim/none/none");
  // The float nearest to 9.9e9 is 9900000256, since floats of that size are 1024 apart. The
  // written text shows the stored float, not the decimal literal.
  EXPECT_EQ(value_of(pref_main, "_lo_raw_dat0"), "9900000256.000000");
  EXPECT_EQ(value_of(pref_main, "_rel_path_sit_1"), "not yet selected");
  EXPECT_EQ(value_of(pref_main, "_snd_ip_str0"), "192.168.0.1");  // the table's default address
  EXPECT_EQ(value_of(pref_main, "_rwx_server"), "127.0.0.1:8080");
  // The server address is a global, and a leftover value would add a line to main files written by
  // later tests.
  rwx_server.clear();
}

// Takes one or more fields from many modules through write, wipe and read. Most of the fractions,
// such as 200.5 and 72.125, are exact in binary and fit in six decimals, so they are compared
// exactly; the gamma of 2.2 is not exact and gets EXPECT_FLOAT_EQ.
TEST_F(pref_files, EachFileRoundTrips)
{
  veh.resize(veh_slots);
  wins.win_dx = 1280;
  wins.win_dy = 1024;
  wins.pick_hz = 75;
  res_tags[0].x_res_wind = 800;  // the aircraft editor's
  soun.sound_driver = "hw:1";
  joys.PFC_axis_max[15] = 200.5f;
  colr.gamma = 2.2f;
  book.log_pilot = "Ann Smith";
  zoom.FOVx = 72.125;
  std::strcpy(hard.g1000_gdu_vers, "9.14");
  std::strcpy(inet.snd_ip_str[3], "192.168.1.20");
  veh[5].acf_path_rel = "Aircraft/x.acf";
  // The largest unsigned 64-bit number, which a signed conversion on either the write or the read
  // side could not carry.
  joys.dev_rank_saved[9] = 18446744073709551615ull;
  joys.joy_AXIS_use[7] = 4;
  joys.lo_raw_dat[7] = -123.5f;
  joys.joy_BUTN_use[12] = cmnd.get_cmnd_by_name("sim/operation/quit");
  fail.real_MTBF_hours = 123.25f;
  for (int kind : {pref_screen_res, pref_main, pref_calibration}) pref.IO_set(kind, 1);
  const std::string written[] = {text_of(pref_screen_res), text_of(pref_main), text_of(pref_calibration)};

  // Wipes the fields set above, so that the values checked after the read must have come from the
  // files and not from memory.
  wins.win_dx = wins.win_dy = wins.pick_hz = 0;
  res_tags[0].x_res_wind = 0;
  soun.sound_driver.clear();
  joys.PFC_axis_max[15] = 0.0f;
  colr.gamma = 1.0f;
  book.log_pilot.clear();
  zoom.FOVx = 0.0;
  hard.g1000_gdu_vers[0] = 0;
  inet.snd_ip_str[3][0] = 0;
  veh[5].acf_path_rel.clear();
  joys.dev_rank_saved[9] = 0;
  joys.joy_AXIS_use[7] = 0;
  joys.lo_raw_dat[7] = 0.0f;
  joys.joy_BUTN_use[12] = 0;
  fail.real_MTBF_hours = 0.0f;
  for (int kind : {pref_screen_res, pref_main, pref_calibration}) pref.IO_set(kind, 0);

  EXPECT_EQ(wins.win_dx, 1280);
  EXPECT_EQ(wins.win_dy, 1024);
  EXPECT_EQ(wins.pick_hz, 75);
  EXPECT_EQ(res_tags[0].x_res_wind, 800);
  EXPECT_EQ(soun.sound_driver, "hw:1");
  EXPECT_EQ(joys.PFC_axis_max[15], 200.5f);
  EXPECT_FLOAT_EQ(colr.gamma, 2.2f);
  EXPECT_EQ(book.log_pilot, "Ann Smith");
  EXPECT_EQ(zoom.FOVx, 72.125);
  EXPECT_STREQ(hard.g1000_gdu_vers, "9.14");
  EXPECT_STREQ(inet.snd_ip_str[3], "192.168.1.20");
  EXPECT_EQ(veh[5].acf_path_rel, "Aircraft/x.acf");
  EXPECT_EQ(joys.dev_rank_saved[9], 18446744073709551615ull);
  EXPECT_EQ(joys.joy_AXIS_use[7], 4);
  EXPECT_EQ(joys.lo_raw_dat[7], -123.5f);
  EXPECT_EQ(joys.joy_BUTN_use[12], cmnd.get_cmnd_by_name("sim/operation/quit"));
  EXPECT_EQ(fail.real_MTBF_hours, 123.25f);

  // Written again, every file comes out byte for byte the same.
  for (int kind : {pref_screen_res, pref_main, pref_calibration}) pref.IO_set(kind, 1);
  EXPECT_EQ(text_of(pref_screen_res), written[0]);
  EXPECT_EQ(text_of(pref_main), written[1]);
  EXPECT_EQ(text_of(pref_calibration), written[2]);
}

// Reading a kind whose file does not exist must change neither values set just before nor defaults
// such as the start airport. The untouched high raw value of -9.9e9 is one of those defaults.
TEST_F(pref_files, MissingFilesLeaveSettingsAlone)
{
  soun.sound_on = 1;
  joys.PFC_axis_cen[2] = 70.0f;
  std::strcpy(stg.rel_path_tow, "Aircraft/tow.acf");
  pref.IO_set(pref_main, 0);
  pref.IO_set(pref_calibration, 0);
  EXPECT_EQ(soun.sound_on, 1);
  EXPECT_EQ(joys.PFC_axis_cen[2], 70.0f);
  EXPECT_STREQ(stg.rel_path_tow, "Aircraft/tow.acf");
  EXPECT_EQ(stls.start_apt, "KSEA");
  EXPECT_EQ(joys.joy_AXIS_use[0], 2);
  EXPECT_EQ(joys.hi_raw_dat[99], -9.9e9f);
}

// Unlike the other two kinds, a missing screen file does reset settings: the 1600 wide full-screen
// setup becomes a 1024 by 768 window.
TEST_F(pref_files, MissingScreenFileGivesTheDefaultWindow)
{
  wins.win_dx = 1600;
  wins.full_screen = 1;
  pref.IO_set(pref_screen_res, 0);
  EXPECT_EQ(wins.win_dx, 1024);
  EXPECT_EQ(wins.win_dy, 768);
  EXPECT_EQ(wins.full_screen, 0);
  EXPECT_EQ(wins.pick_dx, 0);
}

// Sizes from 600 to 9999 are accepted, both ends included. A size outside is replaced by the
// default (1024 wide, 768 high) rather than clamped to the nearest limit, and width and height are
// judged apart: 500 by 700 becomes 1024 by 700.
TEST_F(pref_files, WindowSizeBounds)
{
  const struct {
    int x_in, y_in, x_out, y_out;
  } cases[] = {
      {500, 700, 1024, 700}, {10000, 9999, 1024, 9999}, {600, 599, 600, 768}, {9999, 600, 9999, 600},
  };
  for (const auto& c : cases) {
    write_file(pref_screen_res, "_x_res_wind_ALL " + std::to_string(c.x_in) + "\n_y_res_wind_ALL " +
                                    std::to_string(c.y_in) + "\n");
    pref.IO_set(pref_screen_res, 0);
    EXPECT_EQ(wins.win_dx, c.x_out) << c.x_in;
    EXPECT_EQ(wins.win_dy, c.y_out) << c.y_in;
  }
}

// The file carries sizes under several tags. A save takes the "_ALL" width from wins, here 1300
// instead of the 1200 read, while values under the other tags must go back out as they were read.
TEST_F(pref_files, OtherProgramsResolutionsSurviveARun)
{
  write_file(pref_screen_res, "_x_res_wind_HWR 1111\n_hz_full_KVX 85\n_x_res_wind_ALL 1200\n");
  pref.IO_set(pref_screen_res, 0);
  wins.win_dx = 1300;
  pref.IO_set(pref_screen_res, 1);
  EXPECT_EQ(value_of(pref_screen_res, "_x_res_wind_HWR"), "1111");
  EXPECT_EQ(value_of(pref_screen_res, "_hz_full_KVX"), "85");
  EXPECT_EQ(value_of(pref_screen_res, "_x_res_wind_ALL"), "1300");
}

TEST_F(pref_files, OverrideWinsAndIsSavedBack)
{
  write_file(pref_main, "_sound_on 1\n_FOVx 60\n");
  set_command_line({"--pref:_sound_on=0", "--pref:_joy_BUTN_use3=sim/operation/quit"});
  pref.IO_set(pref_main, 0);
  EXPECT_EQ(soun.sound_on, 0);
  EXPECT_EQ(zoom.FOVx, 60.0);
  EXPECT_EQ(joys.joy_BUTN_use[3], cmnd.get_cmnd_by_name("sim/operation/quit"));
  // With the options gone, the save can take the overridden values only from the settings in
  // memory, which shows that an override becomes permanent at the next save.
  cmdline.clear();
  pref.IO_set(pref_main, 1);
  EXPECT_EQ(value_of(pref_main, "_sound_on"), "0");
  EXPECT_EQ(value_of(pref_main, "_joy_BUTN_use3"), "sim/operation/quit");
}

// The software renderer's start-up anisotropy of 1 is only a default: a
// level saved in the main file, or given with "--pref:", still wins.
TEST_F(pref_files, SavedAnisotropyWinsOverTheSoftwareRendererDefault)
{
  const struct {
    const char* file;
    std::vector<const char*> options;
    int aniso;
  } cases[] = {
      {"", {}, 1},
      {"_aniso_filter 4\n", {}, 4},
      {"_aniso_filter 4\n", {"--pref:_aniso_filter=2"}, 2},
      {"", {"--pref:_aniso_filter=8"}, 8},
  };
  // The order inside the loop matters: reno_init sets the default of 1 and the read that follows
  // may replace it. Running reno_init again in each pass also removes the level left by the pass
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    reno.max_aniso = 16.0f;
    reno.gl_renderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    reno.reno_init();
    write_file(pref_main, c.file);
    set_command_line(c.options);
    pref.IO_set(pref_main, 0);
    EXPECT_EQ(reno.aniso_filter, c.aniso);
  }
  // The renderer object is global, so the made-up renderer name and limit must not reach later
  // tests.
  reno = reno_class{};
}

// With saving off, an existing file keeps its bytes and files that did not exist are not created.
TEST_F(pref_files, SavePreferencesOffWritesNothing)
{
  write_file(pref_main, "_sound_on 1\n");
  const std::string before = text_of(pref_main);
  stg.save_preferences = 0;
  for (int kind : {pref_screen_res, pref_main, pref_calibration}) pref.IO_set(kind, 1);
  stg.save_preferences = 1;
  EXPECT_EQ(text_of(pref_main), before);
  EXPECT_FALSE(std::filesystem::exists(file_of(pref_screen_res)));
  EXPECT_FALSE(std::filesystem::exists(file_of(pref_calibration)));
}

// Covers four kinds of button line. An unknown path under "sim/" gives command 0, an unknown path
// elsewhere is registered as a new command, a known path gives its number, and a line without a
// value gives 0.
TEST_F(pref_files, ButtonCommandsResolveOrRegister)
{
  const int before = cmnd.count();
  write_file(pref_main,
             "_joy_BUTN_use0 sim/no/such_command\n"
             "_joy_BUTN_use1 myplugin/custom/fire\n"
             "_joy_BUTN_use2 sim/operation/quit\n"
             "_joy_BUTN_use3\n");
  // Starts two buttons at 5, so the 0 expected for them can only come from the read.
  joys.joy_BUTN_use[0] = joys.joy_BUTN_use[3] = 5;
  pref.IO_set(pref_main, 0);
  EXPECT_EQ(joys.joy_BUTN_use[0], 0);
  EXPECT_EQ(joys.joy_BUTN_use[2], cmnd.get_cmnd_by_name("sim/operation/quit"));
  EXPECT_EQ(joys.joy_BUTN_use[3], 0);
  // Command numbers are positions in cmnd.paths, so the newly registered command gets the old
  // count as its number. The test must stop here if nothing was added, because paths[before] would
  // not exist.
  ASSERT_EQ(cmnd.count(), before + 1);
  EXPECT_EQ(joys.joy_BUTN_use[1], before);
  EXPECT_EQ(cmnd.paths[static_cast<std::size_t>(before)], "myplugin/custom/fire");
}

// Rendering options differ from the settings that keep their value when their key is absent: one
// that the file does not name drops back to its default.
TEST_F(pref_files, RenderingSettingsMissingFromTheFileGoBackToDefaults)
{
  read_plain_settings();
  std::map<std::string, int> levels;
  REN_get_all_settings(levels);
  // Raises the levels to 3 first, so that a return to 0 is visible.
  for (auto& [name, level] : levels) level = 3;
  REN_read_prefs(levels);
  write_file(pref_main, "renopt_HDR 2\n");
  pref.IO_set(pref_main, 0);
  EXPECT_EQ(REN_setting_level("renopt_HDR"), 2);
  EXPECT_EQ(REN_setting_level("renopt_wat_05"), 0);
}

// No main file exists here and nothing calls rebuild_gamma after the change to 3.0, so the ramp
// can change only if the read itself rebuilds it.
TEST_F(pref_files, GammaRampFollowsTheGammaEvenWithoutTheKey)
{
  colr.gamma = 1.0f;
  colr.rebuild_gamma();
  const unsigned char at_one = colr.ramp18[128];
  colr.gamma = 3.0f;
  pref.IO_set(pref_main, 0);
  EXPECT_NE(colr.ramp18[128], at_one);
}

}  // namespace
