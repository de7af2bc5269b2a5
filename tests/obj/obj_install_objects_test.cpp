// The objects the build generates into the install folder read cleanly
// through the object reader: every count and index fits, every texture is
// found and nothing is logged against them. The buildings carry their
// levels of detail and hard roofs; each install aircraft's cockpit object
// carries its panel region and controls bound to the simulator's data
// references and commands.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cmnd/cmnd.h"
#include "files/install_folder_fixture.h"
#include "obj/obj_registry.h"
#include "support/zvpm_manager.h"
#include "world/yter_surfaces.h"

namespace {

// Copies generated objects from ZV_INSTALL_DIR into the test's temporary folder, reads them with
// build_obs by install-relative path, checks the resulting structures and frees them with
// obj_release_kill. The tests that build objects compare Log.txt at their end, so a complaint
// about any object read on the way fails the test even when its structure looks right. The library
// test builds nothing: it reads library.txt and looks for the exported files directly in the
// install folder.
const std::string package = "Resources/default scenery/airport objects/";
const std::string objects_folder = package + "objects/";

// Sends the xer stream to Log.txt in the temporary folder for the length of one test. Opening with
// trunc starts the file empty, which lets a test compare the whole log with an empty string.
class obj_install_objects : public install_folder_test {
 protected:
  obj_install_objects() { xer.open(tmp.path() / "Log.txt", std::ios::trunc); }
  ~obj_install_objects() override { xer.close(); }

  // Copies the files of an installed folder (not its sub-folders).
  void copy_installed(const std::string& folder)
  {
    std::filesystem::create_directories(tmp.path() / folder);
    // copy_file throws when the target already exists, so a test may copy a given folder only
    // once. Textures are copied along with the objects, since the reader has to find them too.
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZV_INSTALL_DIR) + "/" + folder))
      if (e.is_regular_file()) std::filesystem::copy_file(e.path(), tmp.path() / folder / e.path().filename());
  }

  std::string log()
  {
    // Log.txt is read back separately from the stream, so lines still in the stream's buffer would
    // be missed without the flush.
    xer.flush();
    return slurp("Log.txt");
  }
};

// Flattens the linked list of levels in list order, so that neighbours can be compared by index.
// An object without levels gives an empty vector.
std::vector<const obj_lod_struct*> levels(const obj_mod_struct* o)
{
  std::vector<const obj_lod_struct*> out;
  for (const obj_lod_struct* l = o->lods; l; l = l->next) out.push_back(l);
  return out;
}

TEST_F(obj_install_objects, every_generated_airport_object_reads_without_a_complaint)
{
  copy_installed(objects_folder);
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path() / objects_folder)) {
    if (entry.path().extension() != ".obj") continue;
    const std::string path = objects_folder + entry.path().filename().string();
    obj_mod_struct* o = build_obs(path, 0, tex_load_later, tex_fail_quiet, 0);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_GT(o->pool.vt_count, 0) << path;
    ASSERT_NE(o->lods, nullptr) << path;
    EXPECT_FALSE(o->lods->cmds.empty()) << path;
    obj_release_kill(o);
    ++read;
  }
  // Without this count, an empty folder would pass: the loop would check nothing and the log would
  // stay empty.
  EXPECT_GT(read, 0);
  EXPECT_EQ(log(), "");
}

TEST_F(obj_install_objects, the_library_exports_only_files_it_has_and_every_building)
{
  std::ifstream in(std::string(ZV_INSTALL_DIR) + "/" + package + "library.txt");
  std::set<std::string> exported;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, name, file;
    // Lines with fewer than three words, blank ones included, are skipped along with other
    // keywords. Extraction stops at white space, so a file name containing a space would be cut at
    // it.
    if (!(words >> key >> name >> file) || key != "EXPORT") continue;
    exported.insert(name);
    EXPECT_TRUE(std::filesystem::exists(std::string(ZV_INSTALL_DIR) + "/" + package + file)) << file;
  }
  for (const char* name : {"lib/airport/buildings/control_tower.obj", "lib/airport/buildings/terminal.obj",
                           "lib/airport/buildings/hangar_large.obj", "lib/airport/buildings/hangar_small.obj",
                           "lib/airport/vehicles/fuel_truck.obj"})
    EXPECT_TRUE(exported.count(name)) << name;
}

TEST_F(obj_install_objects, buildings_have_their_levels_lit_texture_and_hard_roofs)
{
  struct building {
    const char* file;
    size_t levels;
    float roof_m;  // the lowest hard surface; 0: none
  };
  const building buildings[] = {
      {"control_tower.obj", 2, 58.2f}, {"terminal.obj", 2, 17.0f}, {"hangar_large.obj", 2, 24.0f},
      {"hangar_small.obj", 1, 7.0f},   {"fuel_truck.obj", 1, 0.0f},
  };
  copy_installed(objects_folder);
  const int concrete = yter_surface_table::make_surface_code_from_name("concrete", 0);
  ASSERT_GT(concrete, 0);
  for (const building& b : buildings) {
    SCOPED_TRACE(b.file);
    obj_mod_struct* o = build_obs(objects_folder + b.file, 0, tex_load_later, tex_fail_quiet, 0);
    ASSERT_NE(o, nullptr);
    const std::vector<const obj_lod_struct*> lods = levels(o);
    ASSERT_EQ(lods.size(), b.levels);
    for (size_t i = 0; i < lods.size(); ++i) {
      EXPECT_FALSE(lods[i]->cmds.empty()) << "level " << i;
      // A building with a single level is not held to a distance range; only those with several
      // must have far beyond near.
      if (b.levels > 1) {
        EXPECT_GT(lods[i]->far_sqr, lods[i]->near_sq) << "level " << i;
      }
      if (i > 0) {
        // Both sides are squared distances and are compared exactly: a gap or an overlap of any
        // size fails.
        EXPECT_EQ(lods[i]->near_sq, lods[i - 1]->far_sqr) << "levels meet without a gap";
      }
    }
    EXPECT_EQ(o->tex_day_name, "airport_buildings.png");
    EXPECT_EQ(o->tex_lit_name, "airport_buildings_LIT.png");
    EXPECT_TRUE(exists(objects_folder + o->tex_lit_name));

    if (b.roof_m == 0.0f) {
      EXPECT_TRUE(o->hard_tris.empty());
    } else {
      ASSERT_FALSE(o->hard_tris.empty());
      // Roofs only: each hard triangle faces up and lies no lower than the eaves.
      for (size_t k = 0; k + 9 <= o->hard_tris.size(); k += 9) {
        // Nine floats make one triangle, three corners of x, y, z. With 18 floats k takes 0 and 9,
        // and the messages name triangles 0 and 1.
        const float* t = &o->hard_tris[k];
        const float ax = t[3] - t[0], ay = t[4] - t[1], az = t[5] - t[2];
        const float bx = t[6] - t[0], by = t[7] - t[1], bz = t[8] - t[2];
        // The cross product of the two edges from the first corner, so its sign depends on the
        // winding. Edges (0, 0, 1) and (1, 0, 0) give ny = 1, facing up; swapped, they give -1 and
        // fail.
        const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        // Comparing with the normal's length avoids a division: the face may tilt about 25 degrees
        // from level. A normal of (0, 0.8, 0.6) has length 1 and fails, as 0.8 is below 0.9. A
        // triangle without area fails too, since 0 is not greater than 0.
        EXPECT_GT(ny, 0.9f * std::sqrt(nx * nx + ny * ny + nz * nz)) << "hard triangle " << k / 9;
        // The centimetre of slack absorbs rounding: for a 24 m roof, corners down to 23.99 m pass.
        EXPECT_GE(std::min({t[1], t[4], t[7]}), b.roof_m - 0.01f) << "hard triangle " << k / 9;
      }
      for (int code : o->hard_surfaces) EXPECT_EQ(code, concrete);
    }
    obj_release_kill(o);
  }
  EXPECT_EQ(log(), "");
}

// The names the cockpit controls bind to, as the simulator publishes them;
// arrays by their base name.
const char* const cockpit_datarefs[] = {
    "sim/joystick/yoke_pitch_ratio",
    "sim/joystick/yoke_roll_ratio",
    "sim/flightmodel/engine/ENGN_thro",
    "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot",
    "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot",
    "sim/cockpit2/switches/landing_lights_switch",
};

TEST_F(obj_install_objects, each_install_aircraft_has_a_cockpit_with_bound_controls)
{
  struct cockpit {
    const char* folder;
    const char* base;
    int moving_parts;  // animations driven by a data reference
    int throttles;
  };
  const cockpit cockpits[] = {
      {"Aircraft/General Aviation/Pipit 4/", "Pipit 4", 8, 1},
      {"Aircraft/Heavy Metal/B747-400 Ostrel/", "747-400 Ostrel", 11, 4},
      {"Aircraft/Helicopters/Wren 5T/", "Wren 5T", 6, 1},
  };
  zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  // The manager's start-up lines come before the objects are read.
  const std::size_t start_up = log().size();
  // Maps handles back to names, because a loaded object holds only the handle. The manager must be
  // loaded before these lookups.
  std::map<zvpm_dataref, std::string> names;
  for (const char* name : cockpit_datarefs) {
    const zvpm_dataref h = zvpmFindDataRef(name);
    ASSERT_NE(h, nullptr) << name;
    names[h] = name;
  }
  const int32_t std_baro = cmnd.get_cmnd_by_name("sim/instruments/barometer_2992");
  ASSERT_GT(std_baro, 0);

  for (const cockpit& c : cockpits) {
    SCOPED_TRACE(c.base);
    copy_installed(c.folder);
    obj_mod_struct* o =
        build_obs(std::string(c.folder) + c.base + "_cockpit.obj", 0, tex_load_later, tex_fail_quiet, load_cockpit_ok);
    ASSERT_NE(o, nullptr);

    ASSERT_EQ(o->panel_regions.size(), 1u);
    EXPECT_EQ(std::vector<int32_t>(o->panel_regions[0].bounds, o->panel_regions[0].bounds + 4),
              (std::vector<int32_t>{0, 0, 1024, 768}));

    int moving = 0;
    std::set<int32_t> throttle_engines;
    for (const obj_animation_struct& a : o->anims) {
      if (!a.dref.handle) continue;  // a fixed offset to a part's pivot
      ++moving;
      // This check must precede the lookup by operator[], which would otherwise insert an empty
      // name for an unknown handle.
      ASSERT_TRUE(names.count(a.dref.handle));
      if (names[a.dref.handle] == "sim/flightmodel/engine/ENGN_thro") throttle_engines.insert(a.dref.index);
    }
    EXPECT_EQ(moving, c.moving_parts);
    // The throttles must drive engines 0 to throttles - 1, so four need {0, 1, 2, 3}. Two levers
    // bound to the same engine collapse into one set entry and fail the comparison.
    std::set<int32_t> engines;
    for (int32_t e = 0; e < c.throttles; ++e) engines.insert(e);
    EXPECT_EQ(throttle_engines, engines);

    std::set<int32_t> kinds;
    for (const obj_manipulation_struct& m : o->manips) {
      kinds.insert(m.kind);
      if (m.kind == manip_drag_axis || m.kind == manip_drag_xy || m.kind == manip_toggle || m.kind == manip_wrap) {
        EXPECT_TRUE(names.count(m.dref1.handle)) << "kind " << m.kind;
        EXPECT_FALSE(m.tooltip.empty()) << "kind " << m.kind;
      }
      if (m.kind == manip_drag_xy) {
        EXPECT_TRUE(names.count(m.dref2.handle));
      }
      if (m.kind == manip_command) {
        EXPECT_EQ(m.cmd1, std_baro);
      }
      if (m.kind == manip_panel) {
        EXPECT_EQ(m.region, 0);
      }
    }
    // Entries of kind manip_none are allowed but not required; erasing a missing key does nothing.
    // The comparison that follows is exact, so a missing kind fails just as an unexpected one
    // does.
    kinds.erase(manip_none);
    EXPECT_EQ(kinds, (std::set<int32_t>{manip_panel, manip_drag_axis, manip_drag_xy, manip_command, manip_toggle,
                                        manip_wrap}));
    EXPECT_EQ(o->tex_day_name, "cockpit_interior.png");
    EXPECT_TRUE(exists(std::string(c.folder) + o->tex_lit_name));
    obj_release_kill(o);
  }
  EXPECT_EQ(log().substr(start_up), "");
}

}  // namespace
