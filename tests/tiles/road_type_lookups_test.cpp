// Resolving road type numbers of a road definition.
#include <gtest/gtest.h>

#include "scenery/road_network.h"

namespace {

// Real types 10, 11, 12 (12 also a virtual number), a power line 20, a
// road with wires 21, a bare type 22; virtual 30 drapes 10, 11, 12; virtual
// 31 names the missing real type 99.
RoadDef_t make_def()
{
  RoadDef_t d;
  for (int t : {10, 11, 12, 20, 21, 22}) d.road_types[t].color[0] = static_cast<float>(t);
  for (road_obj_mode m : {road_obj_vert, road_obj_crease}) d.road_types[10].objects.emplace_back().mode = m;
  d.road_types[20].wires.resize(2);
  d.road_types[21].wires.resize(1);
  d.road_types[21].segments.resize(1);
  for (int t : {10, 11, 12}) d.virtual_types[30].real_types.push_back(t);
  d.virtual_types[31].real_types.push_back(99);
  d.virtual_types[12].real_types.push_back(11);
  return d;
}

const RoadDef_t::RoadType* real(const RoadDef_t& d, int t) { return &d.road_types.at(t); }

TEST(road_type_lookups, numbers_resolve_to_real_types)
{
  const RoadDef_t d = make_def();
  EXPECT_EQ(d.get_real_type_for(10, 0), real(d, 10));
  EXPECT_EQ(d.get_a_type_for(10), real(d, 10));
  EXPECT_EQ(d.get_real_type_for(30, 1), real(d, 11));
  EXPECT_EQ(d.get_a_type_for(30), real(d, 12));
  // A number that is both: the real type here, the virtual one there.
  EXPECT_EQ(d.get_real_type_for(12, 0), real(d, 12));
  EXPECT_EQ(d.get_a_type_for(12), real(d, 11));
  EXPECT_EQ(d.get_road_color(30), real(d, 12)->color);
  const struct {
    int type, choice;
  } nothing[] = {{31, 0}, {77, 0}, {30, 3}, {30, -1}};
  for (const auto& c : nothing) {
    SCOPED_TRACE(c.type * 10 + c.choice);
    EXPECT_EQ(d.get_real_type_for(c.type, c.choice), nullptr);
  }
  EXPECT_EQ(d.get_a_type_for(31), nullptr);
  EXPECT_EQ(d.get_a_type_for(77), nullptr);
  EXPECT_EQ(d.get_road_color(77), nullptr);
  EXPECT_FALSE(d.is_road_powerline(77));
  EXPECT_FALSE(d.rt_has_obj_of_type(77, road_obj_vert));
}

TEST(road_type_lookups, power_lines_and_objects)
{
  const RoadDef_t d = make_def();
  EXPECT_TRUE(d.is_road_powerline(20));
  EXPECT_FALSE(d.is_road_powerline(21));
  EXPECT_FALSE(d.is_road_powerline(22));
  EXPECT_TRUE(d.rt_has_obj_of_type(10, road_obj_crease));
  EXPECT_FALSE(d.rt_has_obj_of_type(10, road_obj_dist));
  EXPECT_FALSE(d.rt_has_obj_of_type(22, road_obj_vert));
  // Virtual numbers are not resolved here.
  EXPECT_FALSE(d.rt_has_obj_of_type(30, road_obj_vert));
}

TEST(road_type_lookups, clear_empties_the_real_types)
{
  RoadDef_t d = make_def();
  d.Clear();
  EXPECT_TRUE(d.road_types.empty());
  EXPECT_EQ(d.get_a_type_for(30), nullptr);
}

}  // namespace
