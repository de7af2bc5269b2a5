// Loading a situation or replay movie: the first samples applied, then the
// forward view (and the replay for a movie), or "PMAP" to the students.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "sim/app_handlemenu.h"
#include "sim/fps_test.h"
#include "sim/load_sitmov.h"
#include "prefs/pref_class.h"
#include "sim/snap_io.h"
#include "snap_fixture.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"

namespace {

// Checks what follows once a situation or movie is loaded. load_sitmov reads the file and gives 0
// if it cannot be used; load_sitmov_apply puts the aircraft at their first recorded samples and
// then either presses the view and replay commands or, if students are connected, sends them the
// placement and returns how many were told. The tests fill the global flight, recorder and network
// tables by hand. Commands are seen through their press counts, which are compared before and
// after.
class LoadSitmov : public snap_fixture {
 protected:
  void SetUp() override
  {
    snap_fixture::SetUp();
    // No machine is connected to begin with; tests that need students mark their slots themselves.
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

  // The counts are not reset between tests, so only the difference between two readings means
  // anything.
  int presses(int32_t index) const { return cmnd.held_count[static_cast<size_t>(index)]; }

  int32_t view = 0;
  int32_t toggle = 0;
};

// Puts the float together from its bytes, lowest first, so the result does not depend on the byte
// order of the machine.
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
  // Only the latest id is kept. That it is 615 and not the view's 1800 shows that the toggle came
  // last.
  EXPECT_EQ(g_last_menu_id, 615);
}

TEST_F(LoadSitmov, AStudentAt45GetsOnePmapAndTheViewStays)
{
  inet.in_use[45] = 1;
  const int v = presses(view), t = presses(toggle);
  // Cleared so that a menu item run by mistake would leave its id here.
  g_last_menu_id = 0;
  EXPECT_EQ(load_sitmov_apply(menu_load_movie), 1);
  EXPECT_EQ(presses(view), v);
  EXPECT_EQ(presses(toggle), t);
  EXPECT_EQ(g_last_menu_id, 0);

  inet.in_use[41] = 1;  // this machine's master, not a student
  inet.in_use[61] = 1;
  // Slots 45 and 61 are counted and 41 is not, which gives 2.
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
  // As a number this is 0xC2F50000, stored with its lowest byte first.
  const unsigned char lon[4] = {0x00, 0x00, 0xF5, 0xC2};  // -122.5f
  EXPECT_EQ(std::memcmp(bytes.data() + 4, lon, 4), 0);
  // Six floats of four bytes make up the 24 bytes. All the values are exact in binary, so they can
  // be compared for equality.
  const float expected[6] = {0.0f, -122.5f, 47.25f, 1234.5f, 270.0f, 55.0f};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(float_at(bytes.data() + 4 * i), expected[i]) << "offset " << 4 * i;
}

TEST_F(LoadSitmov, EachHandledAircraftStandsAtItsFirstSample)
{
  place(0, 100.0, 500.0, -200.0, 90.0f);
  shot_struct first;
  snap[0].snap_save(0, first, snap_use_record);
  snap[0].append(first);
  // The second sample lies far from the first, and the aircraft is left there, so ending near 100
  // proves that the first one was applied.
  place(0, 900.0, 800.0, 700.0, 10.0f);
  snap[0].snap_save(0, first, snap_use_record);
  snap[0].append(first);

  // Slot 1 is empty: a recorder left over for it changes nothing.
  place(1, 50.0, 50.0, 50.0);
  shot_struct other;
  snap[1].snap_save(1, other, snap_use_record);
  snap[1].append(other);
  // Emptied only after the sample was taken, so the recorder has data for a slot that no longer
  // holds an aircraft.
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
  // Closing writes out what is still buffered before the file is read back.
  xer.close();
  EXPECT_EQ(mnw.replay_state, 0);
  EXPECT_EQ(g_has_fps_test_movie, 0.0f);
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_EQ(log.str(), "ERROR: I could not load the situation file: Output/replays/missing.rep\n");
}

// A saved file with a number that is not finite, in its state block or in
// one of its records, cannot be placed: it is refused with a log line (the
// menu that asked for it then alerts) and the flight stays as it was.
TEST_F(LoadSitmov, AFileWithNumbersThatAreNotFiniteIsRefusedAndTheFlightStays)
{
  temp_dir dir;
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Output/situations");
  stg.save_preferences = 1;
  stg.num_acf = 1;
  place(0, 100.0, 500.0, -200.0, 90.0f);
  // Two samples, so that a fault can also sit in a record after the first.
  for (int k = 0; k < 2; ++k) {
    shot_struct shot;
    snap[0].snap_save(0, shot, snap_use_record);
    snap[0].append(shot);
  }

  // Comes to 529, with the local date four bytes on at 533. These offsets follow the layout of the
  // saved file; if that changes they must change too, or the wrong number gets spoiled.
  constexpr std::size_t zulu_at = 5 + 500 + 12 + 8 + 4;  // after the airport, three ints, radius and mu
  constexpr std::size_t first_record = 973 + 4;
  // The first record starts at 977 and each takes 2476 bytes, so this is 3453.
  constexpr std::size_t second_record = first_record + 2476;
  const std::uint32_t nan32 = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
  const std::uint32_t inf32 = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
  struct bad_case {
    const char* what;
    int type;
    int menu;
    std::size_t at;
    std::uint32_t value;
    const char* logged;
  };
  // The latitude case overwrites the upper half of an eight-byte number: 0x7FF80000 there makes it
  // a NaN whatever the lower half holds. The last case spoils only the second record, so the check
  // has to read past the first.
  const bad_case cases[] = {
      {"zulu time", pref_situation, menu_load_situation, zulu_at, nan32, "state file"},
      {"local date", pref_situation, menu_load_situation, zulu_at + 4, inf32, "state file"},
      {"record time of day", pref_situation, menu_load_situation, first_record + 24 + 4, nan32, "record 0"},
      {"record latitude", pref_situation, menu_load_situation, first_record + 616 + 4, 0x7FF80000u, "record 0"},
      {"replay design value", pref_replay, menu_load_movie, second_record + 24 + 4 * 20, nan32, "record 1"},
  };
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.type == pref_replay ? "Output/situations/bad.rep" : "Output/situations/bad.sit";
    // Each round saves a good file and then spoils one number in it, so nothing else can be the
    // reason for the refusal.
    ASSERT_EQ(pref.IO_sta(c.type, 1, path.c_str()), 1);
    // Opening for both reading and writing keeps the contents; writing alone would empty the file.
    std::fstream file(dir.path() / path, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char bytes[4];
    UTL_put_le32(bytes, c.value);
    file.seekp(static_cast<std::streamoff>(c.at));
    file.write(reinterpret_cast<const char*>(bytes), 4);
    file.close();

    // Values unlike those in the file, so that a load which applied some of it before refusing
    // would show.
    place(0, 7.0, 8.0, 9.0, 45.0f);
    xtim.zulu_time_sec = 5000.0f;
    xtim.local_date_days = 100.0f;
    const int view_presses = presses(view);
    const captured_log log;
    EXPECT_EQ(load_sitmov(c.menu, c.type, path), 0);
    EXPECT_NE(log.text().find("Refused"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
    EXPECT_EQ(flt[0].local_x, 7.0);
    EXPECT_EQ(flt[0].psi, 45.0f);
    EXPECT_EQ(xtim.zulu_time_sec, 5000.0f);
    EXPECT_EQ(xtim.local_date_days, 100.0f);
    EXPECT_EQ(snap[0].size(), 2);
    EXPECT_EQ(presses(view), view_presses);
  }
  // The same file unharmed is placed.
  ASSERT_EQ(pref.IO_sta(pref_situation, 1, "Output/situations/good.sit"), 1);
  EXPECT_EQ(load_sitmov(menu_load_situation, pref_situation, "Output/situations/good.sit"), 1);
  // The aircraft stood at 7 when this file was saved, so 100 can only come from its first record.
  EXPECT_NEAR(flt[0].local_x, 100.0, 0.5);
  app_path.clear();
}
