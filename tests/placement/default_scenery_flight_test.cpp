// The generated default scenery under a flight, read through the region as
// the simulator reads it: an aircraft started on the default airport's runway
// rests on the tile's mesh at the airport's elevation, and a path across a
// tile edge brings the tiles ahead in and drops those behind; the airport is
// built as the flight starts.
#include "support/gl_test_context.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "default_airports.h"
#include "files/library.h"
#include "files/scenery_packages.h"
#include "fm/flit_per_frame.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/inet.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "scenery/ren_inflatable.h"
#include "scenery/ren_inflatable_jobs.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/install_scenery.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "veh/veh.h"

namespace {

const std::string airport_tile = "Resources/default scenery/default dsf/Earth nav data/+40-130/+47-123.dsf";
constexpr float default_scenery_flight_ksea_elevation_m = 433.0f * 0.3048f;
constexpr float path_lat = 47.45f;

// The tiles are read once for the suite (reading them is most of its time);
// each test starts with no cell built and a fresh aircraft, and sees the
// log and alerts of the read before its own. The last test moves the
// region away and back.
class default_scenery_flight : public ::testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    app_path_was_ = app_path;
    geoid_was_ = geoid;
    xtim_was_ = xtim;
    stg_was_ = stg;
    mnw_was_ = mnw;
    recording_was_ = what.recording_flag;
    gl = open_install_with_gl(airport_tile, app_path_was_);
    if (!gl) return;
    ext_was_ = glExt;
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    captured_log read_log;
    alert_catcher read_alerts;
    tman.TEX_init();
    DSF_ScanSceneryFolder();

    load_install_airports();
    start_flight_state();

    set_earth_region_3x3();
    flt[0].ele_mtr = 0.0f;
    geoid.exec_shift(-124, 46, scenery_shift_explicit);
    read_ele_ = flt[0].ele_mtr;
    read_log_text_ = read_log.text();
    read_alerts_ = read_alerts.alerts();
  }
  static void TearDownTestSuite()
  {
    if (!gl) return;
    forget_install_scenery();
    geoid = geoid_was_;
    xtim = xtim_was_;
    stg = stg_was_;
    mnw = mnw_was_;
    what.recording_flag = recording_was_;
    vec_apt.clear();
    app_path = app_path_was_;
    OGL_state_reset_for_tests();
    glExt = ext_was_;
    gl.reset();
  }

  // The aircraft slots, the clock and the start settings of a new flight.
  static void start_flight_state()
  {
    veh.resize(flt.size());
    for (std::size_t s = 0; s < veh.size(); ++s) veh[s].veh_clear(static_cast<int>(s));
    for (int p = 0; p < flt_slots; ++p) flt[static_cast<std::size_t>(p)].flt_clear(p);
    for (flt_class& f : flt) {
      f.wxr.temperature_sealevel_c = 15.0f;
      f.wxr.barometer_sealevel_pa = 101325.0f;
      f.wxr.rho_sealevel = 1.225f;
    }
    xtim = xtim_class();
    xtim.frame_period = 1.0f / 60.0f;
    xtim.ground_speed = 1.0f;
    xtim.frame_count = 7000000;  // far from any frame number another test ran
    zvpmGetNumberPlanesToHandle = nullptr;
    g_threadpool = nullptr;  // every tile is read on this thread
    wins.cur_win = 0;
    joys.eq_ped_wibrk = 0;
    reset_flt = reset_flt_class();
    stg.start_running = 1;
    stg.start_onramp = 0;
    stg.ai_flies_aircraft = 0;
    what.recording_flag = 0;
    mnw.replay_state = 0;
  }

  void SetUp() override
  {
    if (!gl) GTEST_SKIP() << "no X display with GLX, or the install folder has no generated scenery";
    gl->make_current();
    OGL_state_reset_for_tests();
    start_flight_state();
    flt[0].ele_mtr = read_ele_;
  }
  void TearDown() override
  {
    if (!gl) return;
    // Every cell the test built is taken down, so the next builds its own.
    for (REN_degree* t : master_region.degrees)
      for (const auto& g : t->groups)
        for (int k = 0; k < g->size * g->size; ++k)
          if (REN_inflatable* j = g->job(k % g->size, k / g->size)) j->deflate();
  }

  static int apt_index(const char* id)
  {
    for (std::size_t i = 0; i < vec_apt.size(); ++i)
      if (std::string(vec_apt[i].icao) == id) return static_cast<int>(i);
    return -1;
  }

  // Moves the region's reference point along a path at one latitude, as an
  // aircraft flying it would, until the cell (lon, lat) is loaded; each step
  // is one frame of the region's work.
  bool fly_until_loaded(float from_lon, float to_lon, int lon, int lat)
  {
    const float step = to_lon > from_lon ? 0.01f : -0.01f;
    for (float at = from_lon; step > 0 ? at <= to_lon : at >= to_lon; at += step) {
      geoid.check_ref(at, path_lat);
      master_region.load_dsf_per_frame();
      if (master_region.find_lon_lat(lon, lat) != nullptr) return true;
    }
    return false;
  }

  log_after_read log{read_log_text_};
  alerts_after_read alerts{read_alerts_};
  static inline std::unique_ptr<gl_test_context> gl;

 private:
  static inline std::string read_log_text_;
  static inline std::vector<alert_message> read_alerts_;
  static inline float read_ele_ = 0.0f;
  static inline UTL_geoid geoid_was_;
  static inline xtim_class xtim_was_;
  static inline stg_record stg_was_;
  static inline mnw_record mnw_was_;
  static inline int recording_was_ = 0;
  static inline std::string app_path_was_;
  static inline OGL_extensions ext_was_;
};

TEST_F(default_scenery_flight, an_aircraft_started_on_the_runway_rests_on_the_mesh_at_the_airport_elevation)
{
  ASSERT_NE(master_region.find_lon_lat(-123, 47), nullptr) << log.text();
  const int sea = apt_index("KSEA");
  ASSERT_GE(sea, 0);
  reset_flt.apt = sea;
  reset_flt.rwy = 0;
  veh[0].acf_path_rel = acf_path_def;
  ASSERT_EQ(veh[0].load_veh(start_takeoff, 0), 1) << log.text();

  for (int i = 0; i < 180; ++i) {
    ++xtim.frame_count;
    xtim.total_running_time += xtim.frame_period;
    flit_per_frame();
  }
  const flt_class& f = flt[0];
  // The ground under the reference point, which stands its equilibrium
  // height above the gear's contact.
  EXPECT_NEAR(f.ele_mtr - veh[0].acf_h_eqlbm - f.y_agl, default_scenery_flight_ksea_elevation_m, 0.5f);
  EXPECT_NEAR(f.y_agl, 0.0f, 0.2f);
  EXPECT_LT(f.groundspeed, 0.5f);
  EXPECT_TRUE(alerts.alerts().empty());
}

// The airport's build job (its runways and pavement) has run when the flight
// is placed, before its first frame: left to the background jobs, it came in
// only after many frames, and a start showed grass under the aircraft
// meanwhile. (This test's texture manager holds no airport art, so the job
// makes no geometry here; the end-to-end runs look at the pavement.)
TEST_F(default_scenery_flight, a_runway_start_has_its_airport_built_before_the_first_frame)
{
  const int sea = apt_index("KSEA");
  ASSERT_GE(sea, 0);
  reset_flt.apt = sea;
  reset_flt.rwy = 0;
  veh[0].acf_path_rel = acf_path_def;
  ASSERT_EQ(veh[0].load_veh(start_takeoff, 0), 1) << log.text();

  const REN_degree* tile = master_region.find_lon_lat(-123, 47);
  ASSERT_NE(tile, nullptr);
  const REN_inflatable_airports* job = nullptr;
  for (const auto& group : tile->groups)
    if (group->name == "airports")
      for (const auto& cell : group->cells) {
        const auto* airports = dynamic_cast<const REN_inflatable_airports*>(cell.get());
        if (airports && std::count(airports->airport_indices.begin(), airports->airport_indices.end(), sea))
          job = airports;
      }
  ASSERT_NE(job, nullptr) << "no airport job holds KSEA";
  // Built, not merely queued behind the frames to come.
  EXPECT_EQ(job->inflated, 1);
  EXPECT_EQ(job->queued, 0);
}

TEST_F(default_scenery_flight, a_path_across_a_tile_edge_loads_the_tiles_ahead_and_drops_those_behind)
{
  ASSERT_NE(master_region.find_lon_lat(-124, 47), nullptr);
  ASSERT_EQ(master_region.find_lon_lat(-121, 47), nullptr);

  // East out of the package: the column beyond it is the default water.
  ASSERT_TRUE(fly_until_loaded(-122.5f, -120.0f, -121, 47));
  EXPECT_EQ(master_region.find_lon_lat(-124, 47), nullptr);
  EXPECT_EQ(master_region.degrees.size(), 9u);

  // Back west: the package's western column is read from its file again.
  const std::size_t before = log.text().size();
  ASSERT_TRUE(fly_until_loaded(-121.5f, -124.0f, -124, 47));
  EXPECT_EQ(master_region.find_lon_lat(-121, 47), nullptr);
  const std::string read_back = log.text().substr(before);
  EXPECT_NE(read_back.find("DSF load time: "), std::string::npos) << read_back;
  EXPECT_NE(read_back.find("+47-124.dsf"), std::string::npos) << read_back;
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
