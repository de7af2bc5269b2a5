// Loading objects: what the loader derives after a file is read (far
// distances, empty levels, complex and small objects, draped distance),
// library lookups, objects made from a triangle list, and the debug log.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/library_file.h"
#include "files/scenery_fixture.h"
#include "obj/obj_library.h"
#include "obj/obj_library_region.h"
#include "obj/obj_load_geo.h"
#include "obj/obj_registry.h"
#include "obj/obj_test_files.h"
#include "obj/obj_tris.h"
#include "ui/wins.h"

namespace {

// One triangle through three corners, its index list and its draw.
std::string one_triangle(const float a[3], const float b[3], const float c[3])
{
  // A number printed with %g takes at most 12 characters here, as in -1.23457e-38, so nine of them
  // and 87 characters of fixed text come to 195. snprintf cuts off whatever passes the buffer's
  // size, so a longer format needs a larger buffer.
  char text[400];
  std::snprintf(text, sizeof text,
                "POINT_COUNTS 3 0 0 3\nVT %g %g %g 0 1 0 0 0\nVT %g %g %g 0 1 0 1 0\nVT %g %g %g 0 1 0 0 1\n"
                "IDX 0\nIDX 1\nIDX 2\n",
                a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
  return text;
}

// One triangle's vertices drawn n times in each level, levels 0-100,
// 100-200 and so on.
std::string repeated_triangle_levels(const std::vector<int>& per_level)
{
  // The index count belongs in the first line of the text, so the levels are summed before
  // anything is written. {13, 12} gives 25 triangles and 75 indices, then TRIS 0 39 for the first
  // level and TRIS 39 36 for the second.
  int total = 0;
  for (int n : per_level) total += n;
  std::string s = "POINT_COUNTS 3 0 0 " + std::to_string(3 * total) + "\n";
  s += "VT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\nVT 0 1 0 0 1 0 0 1\n";
  // The same three vertices are indexed again for each triangle, so levels differ in how much they
  // draw and not in their box.
  for (int i = 0; i < total; ++i) s += "IDX 0\nIDX 1\nIDX 2\n";
  int start = 0;
  for (size_t l = 0; l < per_level.size(); ++l) {
    s += "ATTR_LOD " + std::to_string(100 * l) + " " + std::to_string(100 * (l + 1)) + "\n";
    s += "TRIS " + std::to_string(start) + " " + std::to_string(3 * per_level[l]) + "\n";
    start += 3 * per_level[l];
  }
  return s;
}

// Added to an object's text, this light gives a small object its 16 km in one test and makes it
// complex, hence not small, in another.
const std::string light_line = "LIGHT_CUSTOM 0 1 0 1 1 1 1 0 0 1 1 0 NULL\n";

class obj_load : public obj_file_test {};

TEST_F(obj_load, a_file_without_levels_gets_a_far_distance_from_its_box)
{
  const float o[3] = {0, 0, 0};
  const float x20[3] = {20, 0, 0}, up[3] = {0, 9, 16};           // box 20 x 9 x 16
  const float x100[3] = {100, 0, 0}, z40[3] = {0, 0, 40};        // flat box 100 x 0 x 40
  const float x1[3] = {1, 0, 0}, yz1[3] = {0, 1, 1};             // box 1 x 1 x 1
  // The lightless expected distances share one factor, the 927.058 m of the 1 m cube: 9 x 927.058
  // = 8343.52 for the first box and 40 / 7 x 927.058 = 5297.47 for the flat one.
  const struct {
    std::string body;
    float far_m;
  } cases[] = {
      // The middle size decides; a footprint alone counts a seventh.
      {one_triangle(o, x20, up) + "TRIS 0 3\n", 8343.52f},
      {one_triangle(o, x100, z40) + "TRIS 0 3\n", 5297.47f},
      // Lights keep a small object in sight out to 16 km, even a point.
      {one_triangle(o, x1, yz1) + "TRIS 0 3\n", 927.058f},
      {one_triangle(o, x1, yz1) + "TRIS 0 3\n" + light_line, 16000.0f},
      {one_triangle(o, o, o) + "TRIS 0 3\n" + light_line, 16000.0f},
      {one_triangle(o, o, o) + "TRIS 0 3\n", 0.0f},
      // A level the file declares keeps its distance.
      {one_triangle(o, x20, up) + "ATTR_LOD 0 750\nTRIS 0 3\n", 750.0f},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Loaded objects are shared by path, so each case gets a path of its own.
    const std::string path = "objects/far" + std::to_string(n++) + ".obj";
    put(path, obj_header() + c.body);
    obj_mod_struct* obj = load(path);
    ASSERT_NE(obj, nullptr);
    ASSERT_NE(obj->lods, nullptr);
    // The level stores the squared distance. The fixed millimetre in the tolerance serves the case
    // that expects 0, where the relative part vanishes. A level left at -1 would give NaN here,
    // which EXPECT_NEAR rejects.
    EXPECT_NEAR(std::sqrt(obj->lods->far_sqr), c.far_m, c.far_m * 1e-5f + 1e-3f) << path;
    obj_release_kill(obj);
  }
  // Geometry-only loads leave the default level's -1 alone.
  obj_mod_struct* geo = load("objects/far0.obj", load_geo_only);
  // far0.obj is still on disk from the first case, whose object has been released, so it is read
  // afresh with the new flag.
  ASSERT_NE(geo, nullptr);
  EXPECT_EQ(geo->lods->far_sqr, -1.0f);
  obj_release_kill(geo);
}

TEST_F(obj_load, levels_without_commands_are_dropped)
{
  const float o[3] = {0, 0, 0}, x[3] = {4, 0, 0}, y[3] = {0, 4, 0};
  // The level from 100 to 200 has no command between its ATTR_LOD and the next one, so it has
  // nothing to draw.
  put("objects/e.obj", obj_header() + one_triangle(o, x, y) +
                           "ATTR_LOD 0 100\nTRIS 0 3\nATTR_LOD 100 200\nATTR_LOD 200 300\nTRIS 0 3\n");
  obj_mod_struct* obj = load("objects/e.obj");
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->lods, nullptr);
  ASSERT_NE(obj->lods->next, nullptr);
  // The list runs straight on to the level starting at 200, which keeps its own range: the gap is
  // not closed by stretching a neighbour.
  EXPECT_EQ(obj->lods->next->near_sq, 200.0f * 200.0f);
  EXPECT_EQ(obj->lods->next->next, nullptr);
  // The empty level leaves the storage as well as the linked list.
  EXPECT_EQ(obj->lod_store.size(), 2u);
  obj_release_kill(obj);
}

TEST_F(obj_load, complex_objects_are_those_that_do_more_than_draw_textured_triangles)
{
  const float o[3] = {0, 0, 0}, x[3] = {4, 0, 0}, y[3] = {0, 4, 0};
  // "before" goes ahead of the draw command and "after" behind it, so the attributes are in force
  // when the triangle is drawn and the animation encloses it.
  const struct {
    const char* before;
    const char* after;
    int32_t flags;
    bool complex;
  } cases[] = {
      {"", "", 0, false},
      {"GLOBAL_shadow_blend 0.5\n", "", 0, false},
      {"ATTR_hard\n", "", 0, false},
      {"ATTR_no_blend\n", "", 0, true},
      {"ATTR_cockpit\n", "", 0, true},
      {"ANIM_begin\nANIM_hide 0 1 sim/x\n", "ANIM_end\n", 0, true},
      {"", "LIGHT_CUSTOM 0 1 0 1 1 1 1 0 0 1 1 0 NULL\n", 0, true},
      // Cockpit objects keep their geometry in system memory: complex.
      {"", "", load_cockpit_ok, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = "objects/c" + std::to_string(n++) + ".obj";
    put(path, obj_header() + one_triangle(o, x, y) + c.before + "TRIS 0 3\n" + c.after);
    obj_mod_struct* obj = load(path, c.flags);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ((obj->flags & obj_mod_struct::complex) != 0, c.complex) << c.before << c.after;
    obj_release_kill(obj);
  }
}

TEST_F(obj_load, a_simple_object_with_a_level_of_twelve_triangles_or_fewer_is_small)
{
  // The cutoff counts indices, three to a triangle, and is inclusive: 12 triangles give 36, which
  // passes a cutoff of 36, while 13 give 39 and need a cutoff of 39. One level within the cutoff
  // is enough, whether first or last.
  const struct {
    std::vector<int> per_level;
    std::string extra;  // added to the last level
    float cutoff;
    bool small;
  } cases[] = {
      {{13, 12}, "", 36.0f, true},
      {{12, 13}, "", 36.0f, true},
      {{13, 13}, "", 36.0f, false},
      {{13, 13}, "", 39.0f, true},  // the tunable decides
      {{2}, light_line, 36.0f, false},  // complex objects are never small
  };
  int n = 0;
  for (const auto& c : cases) {
    // Smallness is settled while loading, so the tunable has to be set before load().
    obj_tiny_obj_cutoff.value = c.cutoff;
    const std::string path = "objects/t" + std::to_string(n++) + ".obj";
    // The tint gives a second sign of smallness: its second value, 0.5 in the file, reads 0 on a
    // small object and is kept on any other.
    put(path, obj_header() + "GLOBAL_tint 0.25 0.5\n" + repeated_triangle_levels(c.per_level) + c.extra);
    obj_mod_struct* obj = load(path);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ((obj->flags & obj_mod_struct::need_geo_in_sysmem) != 0, c.small) << path;
    EXPECT_EQ(obj->tint[1], c.small ? 0.0f : 0.5f) << path;
    obj_release_kill(obj);
  }
  // The tunable is global, so it goes back to the 36 that the other cases use.
  obj_tiny_obj_cutoff.value = 36.0f;
}

TEST_F(obj_load, draped_geometry_takes_the_distance_of_the_last_level)
{
  const float o[3] = {0, 0, 0}, x[3] = {20, 0, 0}, z[3] = {0, 0, 20};
  // ATTR_draped comes before the only draw command, so this body leaves no ordinary geometry in a
  // level. The third file adds an undraped draw, which keeps its default level from being dropped
  // as empty.
  const std::string draped = one_triangle(o, x, z) + "ATTR_draped\nTRIS 0 3\n";
  put("objects/d1.obj", obj_header() + "ATTR_LOD 0 500\n" + draped);
  put("objects/d2.obj", obj_header() + "ATTR_LOD_draped 300\nATTR_LOD 0 500\n" + draped);
  put("objects/d3.obj", obj_header() + draped + "ATTR_no_draped\nTRIS 0 3\n");

  obj_mod_struct* d1 = load("objects/d1.obj");
  ASSERT_NE(d1, nullptr);
  // Three corners at five floats each.
  EXPECT_EQ(d1->draped_tris.size(), 15u);
  EXPECT_FLOAT_EQ(d1->lod_draped, 500.0f);
  EXPECT_EQ(d1->lods, nullptr);  // the level drew nothing of its own
  obj_mod_struct* d2 = load("objects/d2.obj");
  ASSERT_NE(d2, nullptr);
  // A distance given for draped geometry wins over the 500 of the level.
  EXPECT_FLOAT_EQ(d2->lod_draped, 300.0f);
  // Without levels: the distance the default level is given, never NaN.
  obj_mod_struct* d3 = load("objects/d3.obj");
  ASSERT_NE(d3, nullptr);
  ASSERT_NE(d3->lods, nullptr);
  EXPECT_GT(d3->lod_draped, 0.0f);
  // The default level starts with a squared distance of -1, whose root is NaN, so the draped
  // distance must be taken after the far distance has been worked out.
  EXPECT_FLOAT_EQ(d3->lod_draped, std::sqrt(d3->lods->far_sqr));
  for (obj_mod_struct* obj : {d1, d2, d3}) obj_release_kill(obj);
}

TEST_F(obj_load, the_network_debug_switch_logs_each_request)
{
  put("objects/n.obj", obj_header());
  mnw.debug_network = 1;
  obj_mod_struct* first = load("objects/n.obj");
  // A second request for a loaded path returns the same record and takes another reference, which
  // is why two releases follow.
  obj_mod_struct* second = load("objects/n.obj");
  // Switched off before the first assertion, so a failure cannot leave logging on for later tests.
  mnw.debug_network = 0;
  ASSERT_NE(first, nullptr);
  EXPECT_NE(log().find("Will try to read the OBJ, path=objects/n.obj\n"), std::string::npos);
  // The message is checked in two pieces because the number between them differs from run to run.
  EXPECT_NE(log().find("We already have that object! Index=0x"), std::string::npos);
  EXPECT_NE(log().find(", so we will use that index rather than re-loading the object.\n"), std::string::npos);
  obj_release_kill(second);
  obj_release_kill(first);
}

TEST_F(obj_load, objects_from_a_triangle_list)
{
  // The window's centre is global state, so it is saved here and put back at the end.
  const float saved_half_width = wins.pix_center_x;
  wins.pix_center_x = 512.0f;
  // One whole triangle spanning 20 x 9 x 16, and one float too many.
  std::vector<float> tris = {0, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 1, 0, 1, 0, 0, 9, 16, 0, 1, 0, 0, 1, 7};
  obj_mod_struct* obj = build_obs_from_geo(tris, "cockpit geometry");
  ASSERT_NE(obj, nullptr);
  // Eight floats make a vertex: 25 floats hold three whole ones, and the odd 7 at the end is
  // ignored.
  EXPECT_EQ(obj->pool.vt_count, 3);
  ASSERT_NE(obj->lods, nullptr);
  // The same triangle as in the first far-distance case, so the same distance: both ways of making
  // an object share that rule.
  EXPECT_NEAR(std::sqrt(obj->lods->far_sqr), 8343.52f, 0.1f);
  EXPECT_NE(obj->flags & obj_mod_struct::full_panel, 0);
  EXPECT_NE(obj->flags & obj_mod_struct::complex, 0);  // panel-textured
  ASSERT_EQ(obj->manips.size(), 1u);
  EXPECT_EQ(obj->manips[0].kind, manip_panel);
  EXPECT_EQ(obj->manips[0].region, -1);
  // The two corners furthest apart are 27.1 m from each other, so a sphere around them needs a
  // radius of at least 13.5. The bound of 9 is deliberately loose.
  EXPECT_GT(obj->sphere[3], 9.0f);
  std::vector<float> raw;
  obj_get_triangles_raw(obj, obj->lods, raw);
  EXPECT_EQ(raw, std::vector<float>(tris.begin(), tris.begin() + 24));

  // The same name again: the same record, rebuilt, one more reference.
  obj_mod_struct* empty = build_obs_from_geo({}, "cockpit geometry");
  EXPECT_EQ(empty, obj);
  // Both pointers name one record, so the rebuild also shows through the first one, and each
  // pointer owes a release.
  EXPECT_EQ(obj->ref_count.load(), 2);
  EXPECT_EQ(obj->pool.vt_count, 0);
  EXPECT_EQ(obj->lods, nullptr);
  // Without vertices the sphere still gets a radius of 1 rather than 0.
  EXPECT_EQ(obj->sphere[3], 1.0f);
  obj_release_kill(empty);
  obj_release_kill(obj);
  wins.pix_center_x = saved_half_width;
}

// Sets up a scenery package whose library offers two files under one virtual path, and under
// another a file that was never written, to tell a failed load from an unknown path.
class obj_library_lookup : public scenery_test {
 protected:
  obj_library_lookup()
  {
    // These three arrays run in parallel by package index, so an entry is added to each. The
    // package is then read as number 0.
    scenery_packages.push_back("Custom Scenery/P/");
    package_is_custom.push_back(1);
    package_problems.push_back(0);
    put("Custom Scenery/P/objects/a.obj", obj_header());
    put("Custom Scenery/P/objects/b.obj", obj_header());
    library("Custom Scenery/P/", "EXPORT lib/pair.obj objects/a.obj\nEXPORT lib/pair.obj objects/b.obj\n"
                                 "EXPORT lib/lost.obj objects/none.obj\n");
    DSF_ReadLibraryFile(0);
  }
  // Gives back one reference per entry. The pointers stay in the array, so they must not be used
  // afterwards unless another array still holds a reference.
  static void release_all(std::vector<obj_mod_struct*>& objs)
  {
    for (obj_mod_struct* o : objs) obj_release_kill(o);
  }
};

TEST_F(obj_library_lookup, every_file_of_a_virtual_path_loads_once_per_entry)
{
  std::vector<obj_mod_struct*> objs;
  ASSERT_EQ(build_obs_lib_region(0, 0, "lib/pair.obj", objs, load_defer_build_vbos), 2);
  EXPECT_EQ(objs[0]->path, "Custom Scenery/P/objects/a.obj");
  EXPECT_EQ(objs[1]->path, "Custom Scenery/P/objects/b.obj");
  // The caller's load flag stays readable in the object's own flags.
  EXPECT_EQ(objs[0]->flags & load_defer_build_vbos, load_defer_build_vbos);

  // The array starts with a null entry to show that the call replaces the contents instead of
  // appending to them.
  std::vector<obj_mod_struct*> again = {nullptr};
  ASSERT_EQ(build_obs_lib_multi("lib/pair.obj", again, 0), 2);
  EXPECT_EQ(again, objs);
  // One reference from each of the two arrays.
  EXPECT_EQ(objs[0]->ref_count.load(), 2);
  release_all(again);

  // Unknown paths and files that do not load leave the array empty.
  std::vector<obj_mod_struct*> none = {objs[0]};
  EXPECT_EQ(build_obs_lib_region(0, 0, "lib/unknown.obj", none, 0), 0);
  EXPECT_TRUE(none.empty());
  // Put in without taking a reference, just so that an empty array afterwards proves it was
  // cleared.
  none = {objs[0]};
  EXPECT_EQ(build_obs_lib_multi("lib/lost.obj", none, 0), 0);
  EXPECT_TRUE(none.empty());

  obj_mod_struct* one = build_obs_lib("lib/pair.obj", 0, 0);
  // Either file may be chosen for a path with two entries, so the test accepts both.
  EXPECT_TRUE(one == objs[0] || one == objs[1]);
  EXPECT_EQ(build_obs_lib("lib/unknown.obj", 0, 0), nullptr);
  if (one) obj_release_kill(one);
  release_all(objs);
}

}  // namespace
