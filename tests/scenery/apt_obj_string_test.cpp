// Object strings placed along chains: spacing carried across nodes, the
// entries taking turns, the lateral offset and the heading along the chain.
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_obj_string.h"
#include "scenery/ren_extrude_sinks.h"
#include "support/temp_dir.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// The models pointer leads into the definition's object list, so it holds only while that
// definition is alive and unchanged.
struct placed {
  float x, z, heading;
  obj_mod_struct* const* models;
  int count;
};

// Checks that each object is asked to stand on the ground. It returns null, and the builder still
// goes on to place the rest.
struct object_sink : REN_extrude_object {
  std::vector<placed> out;
  obj_mod_struct* extrude_obj(float x, float, float z, float heading, bool on_ground, float, obj_mod_struct* const* m,
                              int count, float*, float*, int, int) override
  {
    EXPECT_TRUE(on_ground);
    out.push_back({x, z, heading, m, count});
    return nullptr;
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

// Each range is a half-open pair of indices into objects, so these are two entries of one object
// each. Equal heading limits of 0 leave no spread, and the headings can be compared exactly with
// the chain's direction.
struct fixture {
  UTL_geoid frame;
  REN_obj_string_def def;
  // Two entries of one stand-in object each; the sink never touches them.
  std::vector<char> dummies = std::vector<char>(2);
  fixture()
  {
    frame.radius = yter_sphere_radius();
    frame.width = frame.height = 1;
    frame.set_center(0.0f, 0.0f);
    def.objects = {reinterpret_cast<obj_mod_struct*>(&dummies[0]), reinterpret_cast<obj_mod_struct*>(&dummies[1])};
    def.ranges = {{0, 1}, {1, 2}};
    def.heading_min = {0, 0};
    def.heading_max = {0, 0};
  }
  // Metres to degrees on the equator, where the same factor serves both axes.
  double deg(double metres) const { return metres / (frame.radius * M_PI / 180.0); }
};

// Ten objects fit in 100 m: the first at 6.5 m, then one every 10 m up to 96.5 m. A chain to the
// east has heading 90.
TEST(apt_obj_string, ten_metre_spacing_along_a_straight_chain)
{
  fixture f;
  REN_bezier_placement p;
  p.param = 10;
  p.rings = {{0.0, 0.0, f.deg(100), 0.0}};  // 100 m east
  object_sink sink;
  REN_build_obj_string(f.def, p, &sink, nullptr, &f.frame, 0);
  ASSERT_EQ(sink.out.size(), 10u);
  for (std::size_t i = 0; i < sink.out.size(); ++i) {
    EXPECT_NEAR(sink.out[i].x, 6.5f + 10.0f * static_cast<float>(i), 0.05f) << i;
    EXPECT_NEAR(sink.out[i].heading, 90.0f, 0.01f);
    // The pointer is to the first object of the entry's range, so even placements give entry 0 and
    // odd ones entry 1.
    EXPECT_EQ(sink.out[i].models, f.def.objects.data() + (i % 2)) << "entries take turns";
  }

  // Offset 2 to the right of an eastward chain is 2 m south (+z).
  f.def.offset = 2;
  object_sink right;
  REN_build_obj_string(f.def, p, &right, nullptr, &f.frame, 0);
  ASSERT_FALSE(right.out.empty());
  EXPECT_NEAR(right.out[0].z, 2.0f, 0.01f);
}

// The middle node lies at 15 m, between the first two objects. An unbroken count would put the
// second at 16.5 m, which the tolerance of 0.3 m excludes.
TEST(apt_obj_string, the_distance_carries_across_nodes_and_bad_spacing_places_nothing)
{
  fixture f;
  REN_bezier_placement p;
  p.param = 10;
  p.rings = {{0.0, 0.0, f.deg(15), 0.0, f.deg(30), 0.0}};
  object_sink sink;
  REN_build_obj_string(f.def, p, &sink, nullptr, &f.frame, 0);
  // 6.5 m, then 17 m: the half step between 14.5 m and the node is lost.
  ASSERT_GE(sink.out.size(), 2u);
  EXPECT_NEAR(sink.out[0].x, 6.5f, 0.05f);
  EXPECT_NEAR(sink.out[1].x, 17.5f, 0.3f);

  // A spacing of zero would never advance along the chain, so nothing is placed.
  p.param = 0;
  object_sink none;
  REN_build_obj_string(f.def, p, &none, nullptr, &f.frame, 0);
  EXPECT_TRUE(none.out.empty());
}

// Rejection does not mean that d is untouched: the offset read before the missing object stays at
// 2, while the entry itself leaves no range or heading behind. The second file fails because its
// header names another kind.
TEST(apt_obj_string, a_file_without_a_found_object_is_rejected)
{
  temp_dir dir;
  REN_obj_string_def d;
  EXPECT_FALSE(REN_read_obj_string(0, 0, dir.write("a.str", "A\n850\nOBJECT_STRING\n\nOFFSET 2\nOBJECT 0 0 missing.obj\n").string(), d, nullptr));
  EXPECT_TRUE(d.ranges.empty() && d.heading_min.empty());
  EXPECT_EQ(d.offset, 2.0f);
  EXPECT_FALSE(REN_read_obj_string(0, 0, dir.write("b.str", "A\n850\nFACADE\n").string(), d, nullptr));
}

}  // namespace
