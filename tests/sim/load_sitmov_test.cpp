// Loading a situation or replay movie: the first samples applied, then the
// forward view (and the replay for a movie), or "PMAP" to the students.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "sim/app_handlemenu.h"
#include "sim/fps_test.h"
#include "sim/load_sitmov.h"
#include "sim/snap_io.h"
#include "snap_fixture.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"

namespace {

class LoadSitmov : public snap_fixture {
 protected:
  void SetUp() override
  {
    snap_fixture::SetUp();
    inet.in_use.fill(0);
    mnw = mnw_record{};
    g_has_fps_test_movie = 0.0f;
    // The user well inside the frame and above the scenery-file limit, so
    // the re-centring check has nothing to do.
    flt[0].lon_deg = 10.5f;
    flt[0].lat_deg = 47.0f;
    flt[0].ele_mtr = 40000.0f;
    flt[0].update_type = 1;
    view = cmnd.get_cmnd_by_name("sim/view/forward_with_panel");
    toggle = cmnd_replay_toggle;
  }
  void TearDown() override { mnw = mnw_record{}; }

  int presses(int32_t index) const { return cmnd.held_count[static_cast<size_t>(index)]; }

  int32_t view = 0;
  int32_t toggle = 0;
};

float float_at(const unsigned char* p) { return std::bit_cast<float>(UTL_get_le32(p)); }

}  // namespace

TEST_F(LoadSitmov, WithoutStudentsASituationTurnsToTheForwardView)
{
  const int v = presses(view), t = presses(toggle);
  EXPECT_EQ(load_sitmov_apply(menu_load_situation), 0);
  EXPECT_EQ(presses(view), v + 1);
  EXPECT_EQ(presses(toggle), t);
  EXPECT_EQ(g_last_menu_id, 1800);
}

TEST_F(LoadSitmov, WithoutStudentsAMovieAlsoTogglesTheReplayAfterTheView)
{
  const int v = presses(view), t = presses(toggle);
  EXPECT_EQ(load_sitmov_apply(menu_load_movie), 0);
  EXPECT_EQ(presses(view), v + 1);
  EXPECT_EQ(presses(toggle), t + 1);
  EXPECT_EQ(g_last_menu_id, 615);
}

TEST_F(LoadSitmov, AStudentAt45GetsOnePmapAndTheViewStays)
{
  inet.in_use[45] = 1;
  const int v = presses(view), t = presses(toggle);
  g_last_menu_id = 0;
  EXPECT_EQ(load_sitmov_apply(menu_load_movie), 1);
  EXPECT_EQ(presses(view), v);
  EXPECT_EQ(presses(toggle), t);
  EXPECT_EQ(g_last_menu_id, 0);

  inet.in_use[41] = 1;  // this machine's master, not a student
  inet.in_use[61] = 1;
  EXPECT_EQ(load_sitmov_tell_students(), 2);
}

TEST_F(LoadSitmov, PmapCarriesTheUserAircraftLittleEndian)
{
  flt[0].lon_deg = -122.5f;
  flt[0].lat_deg = 47.25f;
  flt[0].ele_mtr = 1234.5f;
  flt[0].psi = 270.0f;
  flt[0].groundspeed = 55.0f;
  const auto bytes = pmap_encode(load_sitmov_user_placement());
  ASSERT_EQ(bytes.size(), 24u);
  const unsigned char lon[4] = {0x00, 0x00, 0xF5, 0xC2};  // -122.5f
  EXPECT_EQ(std::memcmp(bytes.data() + 4, lon, 4), 0);
  const float expected[6] = {0.0f, -122.5f, 47.25f, 1234.5f, 270.0f, 55.0f};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(float_at(bytes.data() + 4 * i), expected[i]) << "offset " << 4 * i;
}

TEST_F(LoadSitmov, EachHandledAircraftStandsAtItsFirstSample)
{
  place(0, 100.0, 500.0, -200.0, 90.0f);
  shot_struct first;
  snap[0].snap_save(0, first, snap_use_record);
  snap[0].append(first);
  place(0, 900.0, 800.0, 700.0, 10.0f);
  snap[0].snap_save(0, first, snap_use_record);
  snap[0].append(first);

  // Slot 1 is empty: a recorder left over for it changes nothing.
  place(1, 50.0, 50.0, 50.0);
  shot_struct other;
  snap[1].snap_save(1, other, snap_use_record);
  snap[1].append(other);
  flt[1].update_type = flt_kind_empty;
  flt[1].local_x = 7.0;

  load_sitmov_apply(menu_load_situation);
  EXPECT_NEAR(flt[0].local_x, 100.0, 0.5);
  EXPECT_NEAR(flt[0].local_z, -200.0, 0.5);
  EXPECT_EQ(flt[1].local_x, 7.0);
}

TEST_F(LoadSitmov, AnUnreadableFileChangesNothing)
{
  const int v = presses(view);
  EXPECT_EQ(load_sitmov(menu_load_situation, 14, "Output/situations/none.sit"), 0);
  EXPECT_EQ(presses(view), v);
}

TEST_F(LoadSitmov, LoadSmoWithAMissingFileLogsAndRunsWithoutAReplay)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  EXPECT_EQ(load_smo_start("Output/replays/missing.rep"), 0);
  xer.close();
  EXPECT_EQ(mnw.replay_state, 0);
  EXPECT_EQ(g_has_fps_test_movie, 0.0f);
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_EQ(log.str(), "ERROR: I could not load the situation file: Output/replays/missing.rep\n");
}
