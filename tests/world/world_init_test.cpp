// World start-up: the frame-rate test presets, the shared airport objects
// found through the scenery libraries, and the shared textures in the
// assembled install folder.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/install_folder_fixture.h"
#include "files/scenery_packages.h"
#include "obj/obj_registry.h"
#include "render/ren_settings.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/gl_test_context.h"
#include "support/ren_settings_fixture.h"
#include "tex/tman.h"
#include "utl/cmdline.h"
#include "utl/geoid.h"
#include "weather/wxr_region.h"
#include "world/world_fps_test.h"
#include "world/world_objects.h"
#include "world/world_objects_load.h"
#include "world/world_textures.h"

namespace {

// Checks what world start-up leaves behind in global state: the weather cells a frame-rate test
// number selects, the settings and planet it resets, the objects held in ren and the textures held
// in tman. Weather starts from a cell with recognisable values, so a preset that changes nothing
// can be told from one that does, and expect_cell compares the result with a row of weather_cases.
// The fixtures point app_path at the install folder or write a small scenery package, and put back
// or release what they changed.
constexpr float metres_per_statute_mile = 1609.344f;

// A weather cell no preset produces, to see what a preset leaves alone.
wxr_envelope_class marked_cell()
{
  wxr_envelope_class c;
  for (int i = 0; i < 3; ++i) {
    c.cloud_type[i] = 9.0f;
    // Bases become 111, 222 and 333 and tops 444, 555 and 666, so a swapped or half-written layer
    // shows.
    c.cloud_base_msl_m[i] = 111.0f * static_cast<float>(i + 1);
    c.cloud_tops_msl_m[i] = 111.0f * static_cast<float>(i + 4);
  }
  c.rain_percent = 0.33f;
  c.thunderstorm_percent = 0.44f;
  c.visibility_sm = 7.0f;
  c.temperature_sealevel_c = 33.0f;
  return c;
}

// One expected outcome per tens digit. The table's rows stand in digit order, so a test can index
// it by digit, as weather_cases[7] does.
struct weather_case {
  int digit;
  std::array<float, 3> clouds;
  float lowest_m;
  float rain, storms, visibility_m, temperature_c;
  bool changed;
};

// The presets as the frame-rate test defines them; 7 to 9 leave the weather.
const weather_case weather_cases[] = {
    {0, {0, 0, 0}, 2000, 0.0f, 0.0f, 46300.0f, 15, true},  {1, {2, 1, 0}, 2000, 0.0f, 0.0f, 46300.0f, 15, true},
    {2, {0, 0, 0}, 2000, 0.0f, 0.0f, 18520.0f, 15, true},  {3, {4, 1, 0}, 2000, 0.0f, 0.0f, 18520.0f, 15, true},
    {4, {6, 1, 0}, 1000, 0.7f, 0.1f, 5556.0f, 15, true},   {5, {5, 1, 0}, 500, 1.0f, 0.7f, 1852.0f, 15, true},
    {6, {5, 1, 0}, 500, 1.0f, 0.7f, 1481.6f, -3, true},    {7, {9, 9, 9}, 111, 0.33f, 0.44f, 7.0f * 1609.344f, 33, false},
    {8, {9, 9, 9}, 111, 0.33f, 0.44f, 7.0f * 1609.344f, 33, false},
    {9, {9, 9, 9}, 111, 0.33f, 0.44f, 7.0f * 1609.344f, 33, false},
};

void expect_cell(const wxr_envelope_class& c, const weather_case& w)
{
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.cloud_type[i], w.clouds[static_cast<std::size_t>(i)]) << i;
  EXPECT_FLOAT_EQ(c.cloud_base_msl_m[0], w.lowest_m);
  if (w.changed) {
    // Each layer a sheet: its top at its base.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.cloud_tops_msl_m[i], c.cloud_base_msl_m[i]) << i;
    EXPECT_FLOAT_EQ(c.cloud_base_msl_m[1], 5000.0f);
    EXPECT_FLOAT_EQ(c.cloud_base_msl_m[2], 8000.0f);
  } else {
    // 111 * (0 + 4): the marked cell's own top, still above its base of 111, so the layer was not
    // flattened to a sheet.
    EXPECT_FLOAT_EQ(c.cloud_tops_msl_m[0], 444.0f);
  }
  EXPECT_FLOAT_EQ(c.rain_percent, w.rain);
  EXPECT_FLOAT_EQ(c.thunderstorm_percent, w.storms);
  // The weather keeps statute miles: the preset's metres are converted.
  EXPECT_FLOAT_EQ(c.visibility_sm, w.visibility_m / metres_per_statute_mile);
  EXPECT_FLOAT_EQ(c.temperature_sealevel_c, w.temperature_c);
}

TEST(world_fps_test, weather_follows_the_tens_digit_everywhere_in_the_region)
{
  for (const weather_case& w : weather_cases) {
    SCOPED_TRACE("digit " + std::to_string(w.digit));
    wxr_region_class region;
    region.fill_all(marked_cell());
    set_weather_for_fps_test(region, w.digit);
    expect_cell(region.uniform_env, w);
    // The uniform cell and the grid are separate stores; two cells far apart on the diagonal stand
    // for the grid.
    expect_cell(region.wxr_grid[0][0], w);
    expect_cell(region.wxr_grid[16][16], w);
    // Also requires that fill_all above leaves the flag alone, or the rows for 7 to 9 would find
    // it set.
    EXPECT_EQ(region.wxr_changed, w.changed ? 1 : 0);
  }
}

// The whole set-up on the assembled install folder, which holds the
// planet's pictures and navigation data that selecting the Earth reads.
class world_fps_setup : public ::testing::Test {
 protected:
  world_fps_setup() : saved_app_path_(app_path) { app_path = std::string(ZV_INSTALL_DIR) + "/"; }
  ~world_fps_setup() override
  {
    app_path = saved_app_path_;
    // The command line is global too: a "--ren:" option left in it could override the settings of
    // later tests.
    cmdline.clear();
    tman.unload_numbered_textures();
  }

  // A fatal alert fails the test instead of ending the process.
  alert_catcher alerts;

 private:
  std::string saved_app_path_;
};

TEST_F(world_fps_setup, number_75_keeps_the_weather_but_not_the_users_settings)
{
  read_plain_settings();
  // 75 has the tens digit 7, which keeps the weather. HDR gets 1 from the preferences and 2 from
  // here, so the level at the end shows which one wins.
  const char* argv[] = {"Zarvex", "--fps_test=75", "--ren:renopt_HDR=2"};
  cmdline.init_unix(3, argv);
  REN_read_prefs({{"renopt_shadows_06", 4}, {"renopt_HDR", 1}});
  wxr_region_master_reference.fill_all(marked_cell());
  // Start from real weather and planet 1, so that the uniform weather and planet 0 found
  // afterwards must come from the set-up.
  wxr_region_master_reference.wxr_init_type = wxr_init_real;
  geoid.planet = 1;

  init_world_for_fps_test(fps_test_number(cmdline.get_option("--fps_test")));

  expect_cell(wxr_region_master_reference.uniform_env, weather_cases[7]);
  EXPECT_EQ(wxr_region_master_reference.wxr_init_type, wxr_init_uniform);
  EXPECT_EQ(geoid.planet, 0);
  // No time demo is defined: defaults, except what "--ren:" names.
  EXPECT_EQ(REN_setting_level("renopt_shadows_06"), 0);
  EXPECT_EQ(REN_setting_level("renopt_HDR"), 2);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(world_fps_setup, a_bad_number_is_logged_and_keeps_the_weather)
{
  const captured_log log;
  // Negative numbers and text with trailing letters count as bad and give -1, the value the second
  // half passes on; 0 and one-digit numbers are valid.
  const std::pair<std::string, int> numbers[] = {{"53", 53}, {"7", 7}, {"0", 0}, {"fast", -1},
                                                 {"-4", -1},  {"5x", -1}, {"", -1}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(fps_test_number(text), number) << text;
  EXPECT_NE(log.text().find("\"fast\" is not a whole number"), std::string::npos);

  wxr_region_master_reference.fill_all(marked_cell());
  // No tens digit can be taken from -1, so the marked weather must survive, which row 7 describes.
  init_world_for_fps_test(-1);
  expect_cell(wxr_region_master_reference.uniform_env, weather_cases[7]);
  EXPECT_TRUE(alerts.alerts().empty());
}

// A package whose library exports every shared object but the windsock.
class world_objects_test : public install_folder_test {
 protected:
  world_objects_test()
  {
    std::string library = "A\n800\nLIBRARY\n\n";
    // Writes one object file per table row, named by the last part of its path, and an EXPORT line
    // that maps the library path to that file. The same small triangle serves for all, since only
    // the loading is tested.
    for (const world_object_load& o : world_objects()) {
      if (o.path == "lib/airport/landscape/windsock.obj") continue;
      const std::string file = "objects/" + o.path.substr(o.path.rfind('/') + 1);
      put(def_path + "airport objects/" + file,
          "I\n800\nOBJ\n\nPOINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 0 0\nVT 0 0 -1 0 1 0 0 0\n"
          "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n");
      library += "EXPORT " + o.path + " " + file + "\n";
    }
    put(def_path + "airport objects/library.txt", library);
  }
  ~world_objects_test() override
  {
    // h refers to the handle inside ren, so setting it to null clears the global as well;
    // otherwise it would point to a released object in the next test.
    for (const world_object_load& o : world_objects())
      if (obj_mod_struct*& h = ren.*o.handle) {
        obj_release_kill(h);
        h = nullptr;
      }
  }
};

TEST_F(world_objects_test, a_missing_object_is_logged_and_the_others_load)
{
  const captured_log log;
  const alert_catcher alerts;
  // The scan reads library.txt, so it must run after the constructor has written the package and
  // before the objects are looked up by their library paths.
  DSF_ScanSceneryFolder();
  load_world_objects();

  for (const world_object_load& o : world_objects()) {
    const bool missing = o.path == "lib/airport/landscape/windsock.obj";
    EXPECT_EQ(ren.*o.handle == nullptr, missing) << o.path;
  }
  EXPECT_NE(log.text().find("Could not open object! lib/airport/landscape/windsock.obj"), std::string::npos)
      << log.text();
  EXPECT_TRUE(alerts.alerts().empty());
}

struct slot_case {
  int slot;
  const char* path;
};

TEST(world_textures, slots_and_paths_follow_the_table_rules)
{
  // The first texture is not part of world_textures(), so its slot is entered by hand and a table
  // row that reuses it fails.
  std::set<int> slots = {world_first_texture().slot};
  std::map<int, std::string> paths;
  for (const world_texture_load& t : world_textures()) {
    EXPECT_TRUE(slots.insert(t.slot).second) << "slot " << t.slot << " loaded twice";
    paths[t.slot] = t.path;
  }
  // The sea rows come 16 to a folder from slot 137: folder 4 ends at 137 + 3 * 16 + 15 = 200 and
  // folder 7 at 137 + 6 * 16 + 15 = 248.
  const slot_case cases[] = {
      {5, "runways/asphalt/rway_dis1.dds"},
      {16, "runways/concrete/rway_thr2.dds"},
      {17, "runways/asphalt/numbers/rway_L.dds"},
      {24, "runways/concrete/numbers/rway_space.dds"},
      {25, "runways/asphalt/numbers/rway_1.dds"},
      {98, "runways/concrete/numbers/rway_semi.dds"},
      {107, "runways/asphalt/rway_fdmk_uk.dds"},
      {110, "runways/concrete/rway_tdz_uk.dds"},
      {117, "runways/goodgrass/rway_line.dds"},
      {119, "runways/asphalt/helipad.dds"},
      {126, "runways/gravel/rway_pave.dds"},
      {131, "runways/roughdirt/helipad.dds"},
      {136, "runways/snow/rway_thr1.dds"},
      {137, "terrain/water/1 Calm/sea01.png"},
      {200, "terrain/water/4 Moderate/sea16.png"},
      {248, "terrain/water/7 High/sea16.png"},
      {990, "world/clouds/cloud_puff5.png"},
  };
  // A slot the table lacks gets an empty path from the map and fails the comparison.
  for (const slot_case& c : cases) EXPECT_EQ(paths[c.slot], c.path) << "slot " << c.slot;
}

// Every shared texture is an image in the assembled install folder that the
// texture manager reads with its row's flags (a missing texture of fail
// mode 4 ends the program; the others would show the placeholder).
class world_textures_gl : public gl_probed_test {
 protected:
  void SetUp() override
  {
    // The base class goes first here and last in TearDown, so the folder is changed and restored
    // while its GL set-up stands.
    gl_probed_test::SetUp();
    saved_app_path_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
  }
  void TearDown() override
  {
    app_path = saved_app_path_;
    gl_probed_test::TearDown();
  }

 private:
  std::string saved_app_path_;
};

TEST_F(world_textures_gl, every_shared_texture_loads_from_the_install_folder)
{
  if (!gl) GTEST_SKIP() << "no X display";
  const captured_log log;
  const alert_catcher alerts;
  std::vector<world_texture_load> all = {world_first_texture()};
  all.insert(all.end(), world_textures().begin(), world_textures().end());
  for (const world_texture_load& t : all) {
    // At once, so the result can be read here.
    tman.load_texture(t.fail, t.slot, t.flags, tex_load_now, bmp_path + t.path);
    EXPECT_EQ(tman.tex_err(t.slot), 0) << t.path;
    EXPECT_GT(tman.tex_dx_tot(t.slot), 2.0f) << t.path;
  }
  EXPECT_EQ(log.text().find("missing"), std::string::npos) << log.text();
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
