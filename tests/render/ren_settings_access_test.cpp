// The settings at run time: usability, clamping, effect rows reaching the
// tunables through the plug-in manager, reload requests, preferences and
// the frame-rate test's time demos; and the install's own file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ogl/gl_ext.h"
#include "render/ren_settings.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "shaders/ogl_hdr.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "support/alert_catcher.h"
#include "support/ren_settings_fixture.h"
#include "support/zvpm_manager.h"
#include "utl/cmdline.h"
#include "utl/stats.h"

namespace {

// Indices of the keys the small files below use.
constexpr int view_ind = 0, gload = 1, planet = 2, fire_ball = 3;

// Fixture for settings read from small texts. Each test calls read() first, then changes values
// through the setters and looks at g_settings, the two tunables and the reload flag. The tunables
// start at -100, a value no row in these tests writes, so an untouched one is easy to tell.
class RenSettingsAccess : public ::testing::Test {
 protected:
  RenSettingsAccess()
  {
    // The extension counts as present unless a test turns it off, so that REQUIRE_DX10 lines
    // withhold nothing by default.
    glExt.gpu_shad4_avail = 1;
    mnw.reload_scenery = 0;
  }
  ~RenSettingsAccess() override { cmdline.clear(); }

  // The 24 keys, the first four as given, the rest plain; rows write the
  // int tunable "test/i" and the float "test/f".
  void read(const std::string& first_four, const std::string& rows = "")
  {
    // The second argument names the first four keys so that the plain body leaves them out and
    // none is defined twice. Rows come last, after the settings they refer to.
    read_settings_text(first_four + plain_settings_body(9, {g_setting_names, g_setting_names + 4}) + rows);
  }

  // The order of members matters: the manager is built before the registrations and destroyed
  // after them, and the variables exist before their addresses are registered.
  zvpm_manager_loaded manager;
  int tunable_i = -100;
  float tunable_f = -100.0f;
  scoped_dataref ri{register_int("sim/private/controls/test/i", &tunable_i)};
  scoped_dataref rf{register_float("sim/private/controls/test/f", &tunable_f)};
  alert_catcher alerts;
};

// Four settings with values 0 to 4. The first defaults to 2 and never asks for a reload, the
// second has a reload threshold of 2, the third one of 0, and the fourth needs the shader
// extension from value 3.
const std::string four_levels =
    "SETTING DRAW POPUP renopt_view_ind 4\nSETTING_NAME a\nSETTING_DEFAULT 2\n"
    "SETTING DRAW POPUP renopt_gload 4\nSETTING_NAME b\nREQUIRE_RELOAD 2\n"
    "SETTING DRAW POPUP renopt_planet 4\nSETTING_NAME c\nREQUIRE_RELOAD 0\n"
    "SETTING DRAW POPUP renopt_fire_ball 4\nSETTING_NAME d\nREQUIRE_DX10 3\n";

TEST_F(RenSettingsAccess, ValuesAreClampedAndAnUnchangedValueWritesNothing)
{
  read(four_levels, "SETTING_1 renopt_view_ind 0 test/i 10\nSETTING_1 renopt_view_ind 4 test/i 14\n");
  // Asked value and stored value for a range of 0 to 4: -3 is raised to 0, 9 is cut to 4, and 2 is
  // kept.
  const std::pair<int, int> cases[] = {{-3, 0}, {9, 4}, {2, 2}};
  for (const auto& [asked, stored] : cases) {
    REN_setting_set_value(view_ind, asked);
    EXPECT_EQ(g_settings[view_ind]->value, stored) << asked;
  }
  // Value 4 wrote 14. The later change to 2 has no row of its own, so the tunable keeps what was
  // written last.
  EXPECT_EQ(tunable_i, 14);
  tunable_i = 99;
  REN_setting_set_value(view_ind, 2);  // the stored value: no rows written
  EXPECT_EQ(tunable_i, 99);
}

TEST_F(RenSettingsAccess, ValuesNeedingTheShaderExtensionAreWithheldWithoutIt)
{
  read("SETTING DRAW POPUP renopt_view_ind 4\nSETTING_NAME a\nREQUIRE_DX10 1\n"
       "SETTING DRAW POPUP renopt_gload 4\nSETTING_NAME b\n"
       "SETTING DRAW POPUP renopt_planet 4\nSETTING_NAME c\n"
       "SETTING DRAW POPUP renopt_fire_ball 4\nSETTING_NAME d\nREQUIRE_DX10 3\n");
  glExt.gpu_shad4_avail = 0;
  // The fourth setting needs the extension from value 3, so without it 2 is the highest value
  // left.
  EXPECT_EQ(REN_setting_get_max(fire_ball), 2);
  REN_setting_set_value(fire_ball, 4);
  EXPECT_EQ(REN_setting_get_value(fire_ball), 2);
  // Stored directly, past the setter's limits, to give the getters a value they have to hide.
  g_settings[view_ind]->value = 3;
  // The requirement starts at 1 here, which leaves only 0, and the whole setting counts as
  // unusable.
  EXPECT_EQ(REN_setting_get_allowed(view_ind), 0);
  EXPECT_EQ(REN_setting_get_value(view_ind), 0);
  EXPECT_EQ(REN_setting_get_max(view_ind), 0);
  glExt.gpu_shad4_avail = 1;
  EXPECT_EQ(REN_setting_get_max(fire_ball), 4);
  // The stored 3 was hidden and not overwritten, so it returns with the extension.
  EXPECT_EQ(REN_setting_get_value(view_ind), 3);
}

TEST_F(RenSettingsAccess, AnUnusableRequirementMakesItsDependentsUnusable)
{
  // a needs b at 1, b needs c in 2..3.
  read("SETTING DRAW POPUP renopt_planet 4\nSETTING_NAME c\n"
       "SETTING DRAW POPUP renopt_gload 4\nSETTING_NAME b\nREQUIRE_SETTING renopt_planet 2 3\n"
       "SETTING DRAW POPUP renopt_view_ind 4\nSETTING_NAME a\nREQUIRE_SETTING renopt_gload 1 1\n"
       "SETTING DRAW POPUP renopt_fire_ball 4\nSETTING_NAME d\n",
       "SETTING_1 renopt_view_ind 3 test/i 3\n");
  // planet is still 0, outside 2 to 3, so gload is unusable at this point and so is view_ind,
  // which depends on it.
  REN_setting_set_value(gload, 1);
  REN_setting_set_value(view_ind, 3);  // unusable settings still keep and apply values
  EXPECT_EQ(tunable_i, 3);
  // 1 is outside planet's required range of 2 to 3. That makes gload read as 0, so view_ind, which
  // needs gload at 1, falls with it.
  REN_setting_set_value(planet, 1);
  EXPECT_EQ(REN_setting_get_allowed(gload), 0);
  EXPECT_EQ(REN_setting_get_value(gload), 0);
  EXPECT_EQ(REN_setting_get_allowed(view_ind), 0);
  EXPECT_EQ(REN_setting_get_value(view_ind), 0);
  EXPECT_EQ(g_settings[view_ind]->value, 3);
  // Only planet is set again. The stored 1 of gload and 3 of view_ind become visible without being
  // written a second time.
  REN_setting_set_value(planet, 2);
  EXPECT_EQ(REN_setting_get_value(view_ind), 3);
}

TEST_F(RenSettingsAccess, ReloadIsAskedForByTheSettingsThreshold)
{
  read(four_levels);
  struct step {
    int index, from, to, reload;
  };
  // A reload is asked for when a change touches values at or above the threshold from below, or
  // leaves them. With threshold 2, 1 to 2 and 3 to 1 cross it, while 2 to 3 and 0 to 1 stay on one
  // side. Threshold 0 reloads on both changes tried, and a setting without one does not.
  const step steps[] = {
      {gload, 1, 2, 1}, {gload, 2, 3, 0}, {gload, 3, 1, 1}, {gload, 0, 1, 0},
      {planet, 0, 1, 1}, {planet, 1, 4, 1}, {view_ind, 0, 4, 0},
  };
  for (const step& s : steps) {
    // The start value is written directly, so that only the step being tested can raise the reload
    // flag.
    g_settings[s.index]->value = s.from;
    mnw.reload_scenery = 0;
    REN_setting_set_value(s.index, s.to);
    EXPECT_EQ(mnw.reload_scenery, s.reload) << s.index << ": " << s.from << " to " << s.to;
  }
}

TEST_F(RenSettingsAccess, OnlyTheRowsOfTheNewValueAreWrittenTheLastWinning)
{
  read(four_levels,
       "SETTING_1 renopt_gload 2 test/i 2 test/f 2\n"
       "SETTING_1 renopt_gload 1 test/i 2.9 test/i 7 test/i -2.9\n"
       // Written while gload and planet both hold these values.
       "SETTING_2 renopt_gload 3 renopt_planet 1 test/f 31\n");
  REN_setting_set_value(gload, 2);
  EXPECT_EQ(tunable_f, 2.0f);
  REN_setting_set_value(gload, 1);
  // The row writes 2.9, then 7, then -2.9 to the same tunable; the last one stays and loses its
  // fraction, giving -2.
  EXPECT_EQ(tunable_i, -2);  // truncated toward zero, the last row winning
  // The row for value 1 doesn't name test/f, so the 2 written for value 2 remains.
  EXPECT_EQ(tunable_f, 2.0f);

  REN_setting_set_value(gload, 3);
  // planet is still 0, so only half of the SETTING_2 condition holds and nothing is written.
  EXPECT_EQ(tunable_f, 2.0f);
  REN_setting_set_value(planet, 1);  // the second setting's change applies the row too
  EXPECT_EQ(tunable_f, 31.0f);
}

TEST_F(RenSettingsAccess, PreferencesRoundTripAndAreKeptToTheRange)
{
  read(four_levels, "SETTING_1 renopt_gload 4 test/i 4\n");
  REN_setting_set_value(planet, 3);
  std::map<std::string, int> saved;
  REN_get_all_settings(saved);
  ASSERT_EQ(saved.size(), 24u);
  EXPECT_EQ(saved["renopt_planet"], 3);

  mnw.reload_scenery = 0;
  // Values from a preferences file go through the same limits as the setter: 40 becomes 4 and -5
  // becomes 0.
  REN_read_prefs({{"renopt_gload", 40}, {"renopt_planet", -5}});
  EXPECT_EQ(g_settings[view_ind]->value, 2);  // not in the file: its default
  EXPECT_EQ(g_settings[gload]->value, 4);
  // Reading preferences also applies the effect rows, here the one for gload at 4.
  EXPECT_EQ(tunable_i, 4);
  EXPECT_EQ(g_settings[planet]->value, 0);
  // gload went from 0 to 4, across its threshold, yet loading preferences asks for no reload.
  EXPECT_EQ(mnw.reload_scenery, 0);

  REN_read_prefs(saved);
  std::map<std::string, int> again;
  REN_get_all_settings(again);
  EXPECT_EQ(again, saved);
}

TEST_F(RenSettingsAccess, FrameRateTestTakesOptionsThenTheTimeDemoThenDefaults)
{
  read(four_levels, "TIMEDEMO 1\nDEMO_SETTING renopt_gload 3\nDEMO_SETTING renopt_planet 1\n");
  struct demo_case {
    int demo;
    std::vector<const char*> args;
    int view_ind, gload, planet;
  };
  // Three layers, the later ones winning: defaults 2, 0, 0; then demo 1 with gload 3 and planet 1;
  // then the command line. Demos 0 and 2 are not defined and leave the defaults. Option text is
  // read as far as it is a number and then limited, so "3x" gives 3, an empty text 0, 77 and
  // 99999999999 the maximum 4, and -2 gives 0.
  const demo_case cases[] = {
      {1, {}, 2, 3, 1},
      {0, {}, 2, 0, 0},
      {2, {}, 2, 0, 0},
      {1, {"--ren:renopt_gload=1"}, 2, 1, 1},
      {1, {"--ren:renopt_planet=3x", "--ren:renopt_view_ind=77"}, 4, 3, 3},
      {1, {"--ren:renopt_gload=-2", "--ren:renopt_planet=", "--ren:renopt_view_ind=99999999999"}, 4, 0, 0},
  };
  for (const demo_case& c : cases) {
    // The first argument is the program name, as on a real command line; the options follow it.
    std::vector<const char*> argv = {"Zarvex"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Without this, options from the case before would still count.
    cmdline.clear();
    cmdline.init_unix(static_cast<int>(argv.size()), argv.data());
    REN_set_for_fps_test(c.demo);
    EXPECT_EQ(g_settings[view_ind]->value, c.view_ind) << c.demo;
    EXPECT_EQ(g_settings[gload]->value, c.gload) << c.demo;
    EXPECT_EQ(g_settings[planet]->value, c.planet) << c.demo;
  }
}

TEST(RenSettingsInstall, TheInstallsFileLoadsAndDrivesTheRenderingOptions)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  // The static lets init_stats run only once in the process, even when the test is repeated.
  static const bool published = (UTL_stat::init_stats(), true);
  (void)published;
  const alert_catcher alerts;
  glExt.gpu_shad4_avail = 1;
  const std::string saved = app_path;
  // app_path points at the install only while the settings file is read, and is put back before
  // any check can fail.
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  REN_init_settings();
  app_path = saved;
  EXPECT_TRUE(alerts.alerts().empty());
  for (int c = 0; c < ren_category_count; ++c) EXPECT_GT(REN_count_settings(c), 0);
  EXPECT_EQ(g_timedemos.size(), 4u);

  // Empty preferences put each setting at its default, so the checks below read the defaults of
  // the install's file.
  REN_read_prefs({});
  EXPECT_EQ(reno.draw_HDR, 0);
  EXPECT_EQ(reno.draw_for_05, 2);
  EXPECT_EQ(stuf.draw_boats, 1);
  EXPECT_FLOAT_EQ(reno.LOD_bias_rat, 1.0f);
  EXPECT_EQ(REN_setting_get_allowed(20), 0);  // scattering needs HDR

  REN_read_prefs({{"renopt_HDR", 1}, {"renopt_wat_05", 3}, {"renopt_shadows_06", 3}, {"renopt_lod_50", 0},
                  {"renopt_def_antial", 1}, {"renopt_vec_03", 2}, {"renopt_car_05", 4}});
  EXPECT_EQ(reno.draw_HDR, 1);
  EXPECT_EQ(reno.draw_fft_water, 1);
  EXPECT_EQ(reno.draw_reflect_water05, 3);
  // One setting can drive several tunables: shadows at 3 set both the enable switch and the number
  // of forward layers.
  EXPECT_EQ(gCSMEnable.value, 1.0f);
  EXPECT_EQ(gCSMFwdLayers.value, 4.0f);
  // Level 0 of renopt_lod_50 gives 2.0, where the default gave 1.0.
  EXPECT_FLOAT_EQ(reno.LOD_bias_rat, 2.0f);
  EXPECT_EQ(hdr_use_post_aa.value, 1.0f);
  EXPECT_EQ(reno.draw_cars_05, 4);
  EXPECT_EQ(REN_setting_get_allowed(20), 1);

  // No roads, no traffic, whatever the traffic setting says.
  REN_setting_set_value(9, 0);
  EXPECT_EQ(reno.draw_cars_05, 0);
  REN_setting_set_value(9, 3);
  // The traffic level of 4 was kept while roads were off, and turning roads on again applies it
  // without the traffic setting being touched.
  EXPECT_EQ(reno.draw_cars_05, 4);

  // Time demo 3 turns HDR on; the defaults elsewhere.
  REN_set_for_fps_test(3);
  EXPECT_EQ(reno.draw_HDR, 1);
  EXPECT_EQ(reno.draw_scattering, 1);
  EXPECT_EQ(stuf.draw_boats, 1);
}

}  // namespace
