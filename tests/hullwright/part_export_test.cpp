// The per-part export: one object file per present body and loaded weapon,
// in a folder named after the aircraft, whose strips the object reader
// takes, the right-hand wings wound the other way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "fm/flt.h"
#include "hwr_all_subwin.h"
#include "hwr_export.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "obj/obj_point_pool.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

// The fixture builds a small aircraft in slot 0 with app_path pointing at a temporary folder, and
// acf_to_obj(1) writes its parts there as text. The tests then split those files into lines to
// compare headers and vertices, or hand one to build_obs. Each test gets a new folder, so it has
// to export before it reads. The last test checks only how the file stem is cut from a path.
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class PartExport : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = app_path;
    app_path = dir.str();
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    veh[0].veh_clear(0);
    veh_class& v = veh[0];
    v.acf_path_rel = "Aircraft/Cub/Cub.acf";
    // Both wings and the fuselage take the same base body, so the wing files can be compared
    // vertex by vertex, with is_right_mult set apart below.
    for (int i : {8, 9, 56}) {
      v.part[i].part_specs_eq = 1;
      set_base_body(56, &v.part[i], 0);
    }
    v.wing[8].is_right_mult = -1.0f;
    v.wing[9].is_right_mult = 1.0f;
    // This arm shows up in the exported z: 10 × 0.3048 is 3.048, and the station's own 0.305
    // brings it to the 3.353 expected below.
    v.part[56].part_z = 10.0f;
    v.part[57].part_specs_eq = 1;  // present but with a single station
    v.part[57].s_dim = 1;
    v.part[57].r_dim = 18;
    v.wpn[5].file_ok = 1;
    set_base_body(5, &v.wpn[5].body, 1);
    // Weapon 12 is marked loaded but given no body here, so its file shows that file_ok is enough
    // to get one.
    v.wpn[12].file_ok = 1;
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
    // The path goes back before the temp_dir member is destroyed, so later tests don't inherit a
    // folder that is gone.
    app_path = saved;
  }
  temp_dir dir;
  std::string saved;
};

TEST_F(PartExport, EachPresentBodyAndWeaponGetsItsFile)
{
  veh[0].acf_to_obj(1);
  EXPECT_EQ(HWR_export_failures(), 0);
  const auto folder = dir.path() / "Cub_folder";
  const std::string fuselage = file_bytes(folder / "Cub_FUSELAGE.obj");
  const std::vector<std::string> l = lines(fuselage);
  // Lines up to index 8 must exist before they are indexed, and ASSERT stops the test here if the
  // export came out short.
  ASSERT_GT(l.size(), 8u);
  EXPECT_EQ(l[0], "A");
  EXPECT_EQ(l[1], "700\t// file version, leave this alone.");
  EXPECT_EQ(l[4], "Cub_paint   // texture. this texture is used for the entire object.");
  EXPECT_EQ(l[6], "tri_strip\t36 // verts following are a tristrip for FUSELAGE station 0");
  // Station 1's top point first, metres, moved by the fuselage's arm.
  EXPECT_EQ(l[7], " 0.000  0.610  3.353 0.0000 0.0000");
  EXPECT_EQ(fuselage.substr(fuselage.size() - 5), "end\n\n");

  // A strip joins two neighbouring stations, so a body with one station has nothing to draw.
  EXPECT_EQ(file_bytes(folder / "Cub_MISC BODY 1.obj").find("tri_strip"), std::string::npos);
  // The weapon number is padded to two characters: 5 gives "wpn 5" with a space, 12 gives "wpn12".
  EXPECT_TRUE(std::filesystem::exists(folder / "Cub_wpn 5.obj"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Cub_wpn12.obj"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Cub_PROPELLER 1.obj"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Cub_MISC BODY 2.obj"));
  EXPECT_NE(file_bytes(folder / "Cub_wpn 5.obj").find("tristrip for weapon 5 station 0"), std::string::npos);
}

TEST_F(PartExport, TheTwoWingsListTheirStationsTheOtherWayRound)
{
  veh[0].acf_to_obj(1);
  const auto folder = dir.path() / "Cub_folder";
  const std::vector<std::string> left = lines(file_bytes(folder / "Cub_LEFT WING 1.obj"));
  const std::vector<std::string> right = lines(file_bytes(folder / "Cub_RIGT WING 1.obj"));
  ASSERT_GT(left.size(), 9u);
  ASSERT_EQ(left.size(), right.size());
  EXPECT_EQ(left[7], right[8]);
  EXPECT_EQ(left[8], right[7]);
  // If the two vertices were equal, the swap checks above would pass whatever the order.
  EXPECT_NE(left[7], left[8]);
}

TEST_F(PartExport, TheObjectReaderTakesTheFiles)
{
  veh[0].acf_to_obj(1);
  obj_mod_struct* o = build_obs("Cub_folder/Cub_FUSELAGE.obj", 0, tex_load_later, tex_fail_quiet, 0);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->pool.vt_count, 9 * 36);  // nine strips between ten stations
  obj_release_kill(o);
}

TEST(PartExportNames, TheStemLosesFolderAndExtension)
{
  EXPECT_EQ(HWR_export_name("Aircraft/Cub/Cub.acf"), "Cub");
  EXPECT_EQ(HWR_export_name("plane.acf"), "plane");
  // A leading dot with nothing before it isn't taken as an extension, so the stem never becomes
  // empty here.
  EXPECT_EQ(HWR_export_name(".acf"), ".acf");
}

}  // namespace
