/*
 * Checks what happens when a saved record is applied to a live aircraft slot. The usual path is to
 * place an aircraft, pack it with saved, change the live state and call snap_recall, so that
 * whatever returns must have come from the record. The same record is passed as earlier and later
 * sample, which leaves nothing to blend. The last argument decides the treatment: recorded state
 * is taken over directly, while a network aircraft is steered towards the record unless it has
 * just appeared or is too far off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fm/flt.h"
#include "prefs/stls.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "sim/xtim.h"
#include "snap_fixture.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"

namespace {

using SnapRecall = snap_fixture;

// Packs the slot's live state as it is at this moment, so the order of changes around the call
// matters. The record is returned and not filed in the slot's history.
shot_struct saved(int slot)
{
  shot_struct s;
  snap[static_cast<std::size_t>(slot)].snap_save(slot, s, snap_use_send);
  return s;
}

}  // namespace

TEST_F(SnapRecall, ANewAircraftPathIsLoaded)
{
  temp_dir dir;
  app_path = dir.str();
  put_install_aircraft(dir.path(), "Aircraft/Other/other.acf");
  place(3, 0.0, 100.0, 0.0);
  veh[3].acf_path_rel = "Aircraft/Other/other.acf";
  shot_struct s = saved(3);
  // The live path is changed after packing; recall must notice the difference and load the
  // recorded aircraft, once.
  veh[3].acf_path_rel = "Aircraft/Mine/mine.acf";
  EXPECT_TRUE(snap[3].snap_recall(3, s, s, 0.5f, snap_use_record));
  EXPECT_EQ(veh[3].acf_path_rel, "Aircraft/Other/other.acf");
  EXPECT_EQ(veh[3].load_count, 1);
  // app_path is global and names this test's temporary folder, so it must not remain set.
  app_path.clear();
}

TEST_F(SnapRecall, PathsOutsideTheInstallFolderAreNeverLoaded)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  place(3, 0.0, 100.0, 0.0);
  // Covers an absolute path, parent steps inside a path, a bare parent step, a drive letter and
  // parent steps written with backslashes.
  for (const char* bad : {"/etc/passwd", "Aircraft/../../secret.acf", "..", "C:\\x.acf", "Aircraft\\..\\..\\x.acf"}) {
    SCOPED_TRACE(bad);
    shot_struct s = saved(3);
    // Overwrites the packed record itself, as a received one could hold any text. The aircraft and
    // weapon paths must both stay empty and nothing may be loaded.
    std::strcpy(s.acf_path, bad);
    std::strcpy(s.wpn_name[0], "../w.wpn");
    snap[3].snap_recall(3, s, s, 0.5f, snap_use_network);
    EXPECT_EQ(veh[3].acf_path_rel, "");
    EXPECT_EQ(veh[3].load_count, 0);
    EXPECT_EQ(veh[3].wpn[0].file_path, "");
  }
  // Closing flushes the log, so the file is complete before it is read back.
  xer.close();
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  const std::string text = log.str();
  const std::string line = "outside the install folder";
  // Five bad records must leave a single log line. This has to be an ASSERT: if nothing were
  // found, npos + 1 would wrap to 0 and the next search would start at the beginning.
  ASSERT_NE(text.find(line), std::string::npos);
  EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos);
  // Two dots inside a folder name are not a parent step.
  EXPECT_TRUE(snap_path_is_safe("Aircraft/a..b/x.acf"));
}

TEST_F(SnapRecall, FolderSuffixIsAddedForTheUsersAircraft)
{
  temp_dir dir;
  app_path = dir.str();
  put_install_aircraft(dir.path(), "Aircraft/Cub_net/cub.acf");
  place(0, 0.0, 100.0, 0.0);
  veh[0].acf_path_rel = "Aircraft/Cub/cub.acf";
  shot_struct s = saved(0);
  veh[0].acf_path_rel = "";
  // Only the folder gets the suffix: Aircraft/Cub/cub.acf becomes Aircraft/Cub_net/cub.acf, the
  // one aircraft file this test installs.
  stls.fol_name_mod = "_net";
  snap[0].snap_recall(0, s, s, 0.5f, snap_use_record);
  stls.fol_name_mod.clear();
  EXPECT_EQ(veh[0].acf_path_rel, "Aircraft/Cub_net/cub.acf");
  app_path.clear();
}

TEST_F(SnapRecall, WeaponStations)
{
  temp_dir dir;
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Weapons");
  wpn_class gun;
  gun.type = wpn_gun;
  // Writes a real weapon file for recall to load. Without it the checks on station 1 mean nothing,
  // hence the ASSERT.
  ASSERT_EQ(gun.IO_wpn(1, 0, 0, (dir.path() / "Weapons/gun.wpn").string(), 1), 1);
  place(3, 0.0, 100.0, 0.0);
  shot_struct s = saved(3);
  // A station's name field holds either a file name, looked up under Weapons, or a fixed text that
  // gives its state. Station 0 keeps the text it was packed with.
  std::strcpy(s.wpn_name[1], "gun.wpn");
  std::strcpy(s.wpn_name[2], "firing weapon");
  // The firing text names no file, so the station has to hold a weapon beforehand.
  veh[3].wpn[2].exists = 1;
  snap[3].snap_recall(3, s, s, 0.5f, snap_use_record);
  EXPECT_EQ(veh[3].wpn[0].exists, 0);  // "inactive weapon" into an unloaded station
  EXPECT_EQ(veh[3].wpn[1].exists, 1);
  EXPECT_EQ(veh[3].wpna[1].v10_att_file_stl, "gun.wpn");
  EXPECT_EQ(veh[3].wpn[2].fired, 1);
  app_path.clear();
}

TEST_F(SnapRecall, ANetworkAircraftGlidesFromNearAndJumpsFromFar)
{
  place(3, 0.0, 100.0, 0.0);
  shot_struct s = saved(3);
  snap[3].snap_recall(3, s, s, 0.5f, snap_use_network);
  EXPECT_EQ(flt[3].update_type, flt_kind_network);
  // Files one sample, so that the checks below can tell whether the history was kept or dropped.
  shot_struct rec;
  snap[3].append(rec);

  flt[3].local_x = 250.0;  // the record says 0: steer back
  flt[3].local_vx = 0.0f;
  snap[3].snap_recall(3, s, s, 0.5f, snap_use_network);
  EXPECT_NEAR(flt[3].local_x, 250.0, 1e-6);
  // The position stays put and the velocity closes the gap: 0 - 250 gives -125, half of the gap.
  EXPECT_NEAR(flt[3].local_vx, -125.0f, 0.01f);
  EXPECT_EQ(snap[3].size(), 1);

  // At 350 the gap is too wide to steer. The aircraft is put on the recorded position and its
  // filed history is dropped.
  flt[3].local_x = 350.0;
  snap[3].snap_recall(3, s, s, 0.5f, snap_use_network);
  EXPECT_NEAR(flt[3].local_x, 0.0, 1e-3);
  EXPECT_EQ(snap[3].size(), 0);
}

TEST_F(SnapRecall, ALocalAircraftGetsItsAttitudeDerived)
{
  place(3, 0.0, 100.0, 0.0, 90.0f);
  shot_struct s = saved(3);
  // Spoils the live heading, so that 90 can only come from the record.
  flt[3].psi = 0.0f;
  snap[3].snap_recall(3, s, s, 0.5f, snap_use_record);
  EXPECT_NEAR(flt[3].psi, 90.0f, 1e-4f);
  EXPECT_NEAR(flt[3].sh, 1.0f, 1e-6f);
  // The expected value is the cosine of half the heading, 45 degrees.
  EXPECT_NEAR(flt[3].q[0], std::cos(0.25 * 3.14159265), 1e-5);
  // The previous heading is set along with the new one, so the correction does not look like a
  // turn.
  EXPECT_EQ(flt[3].psi_was, flt[3].psi);
}

// A peer's aircraft that appears, or jumps from too far to glide, takes the
// received attitude at once; a small turn is steered over the frames.
TEST_F(SnapRecall, ANetworkAircraftTakesItsHeadingWhereItAppearsAndSteersSmallTurns)
{
  const float level_north[4] = {1.0f, 0.0f, 0.0f, 0.0f};
  place(3, 0.0, 100.0, 0.0, 160.0f);
  const shot_struct joined = saved(3);
  // Puts the live aircraft back on heading 0 after the record with 160 was packed.
  place(3, 0.0, 100.0, 0.0, 0.0f);
  std::memcpy(flt[3].q, level_north, sizeof level_north);
  snap[3].snap_recall(3, joined, joined, 0.5f, snap_use_network);
  EXPECT_NEAR(flt[3].psi, 160.0f, 1e-3f) << "the peer that appears";
  EXPECT_NEAR(flt[3].q[0], std::cos(80.0 * 3.14159265 / 180.0), 1e-5);

  place(3, 1000.0, 100.0, 0.0, 250.0f);
  const shot_struct far = saved(3);
  // The record is 1000 away, further than the 350 that already counts as a jump, so the heading
  // changes at once from 160 to 250.
  flt[3].local_x = 0.0;
  flt[3].psi = 160.0f;
  snap[3].snap_recall(3, far, far, 0.5f, snap_use_network);
  EXPECT_NEAR(flt[3].local_x, 1000.0, 0.1);
  EXPECT_NEAR(flt[3].psi, 250.0f, 1e-3f) << "the peer that jumps";

  place(3, 1000.0, 100.0, 0.0, 256.0f);
  // Marks the slot as a network aircraft already, otherwise recall would treat it as one that has
  // just appeared and set the heading directly.
  flt[3].update_type = flt_kind_network;
  const shot_struct turned = saved(3);
  flt[3].psi = 250.0f;
  snap[3].snap_recall(3, turned, turned, 0.5f, snap_use_network);
  EXPECT_NEAR(flt[3].psi, 250.0f, 1e-3f) << "a small turn is steered, not jumped";
  // The missing 6 degrees show up as a positive turn rate while the heading itself stays at 250.
  EXPECT_GT(flt[3].Rrad, 0.0f);
}

// A situation or replay carries the brightness of landing lights 0 to 3:
// lights that were lit when it was saved shine on its first frame, as the
// world's landing-light pass reads them.
TEST_F(SnapRecall, LandingLightsComeBackAtTheirSavedBrightness)
{
  place(0, 0.0, 100.0, 0.0);
  const float lit[4] = {1.0f, 0.0f, 1.0f, 0.0f};
  for (int i = 0; i < 4; ++i) flt[0].landing_lights_brightness_ratio[i] = lit[i];
  const shot_struct s = saved(0);
  // Flips each light, so one that recall leaves alone fails the comparison.
  for (float& b : flt[0].landing_lights_brightness_ratio) b = 1.0f - b;
  snap[0].snap_recall(0, s, s, 0.5f, snap_use_record);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(flt[0].landing_lights_brightness_ratio[i], lit[i]) << i;
}
