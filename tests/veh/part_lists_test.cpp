/*
 * Sends a whole veh_class design through IO_pmap into a key map and back, to check which part
 * records reach the map and that they return equal. Writing and reading each use their own
 * io_pmap_class, opened for one direction, and only the props pass between them. One test looks at
 * the keys of a sparsely used design, the other fills the part lists and compares them after the
 * round trip.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

using key_map = io_pmap_map;

key_map write_design(veh_class& v)
{
  io_pmap_class map(IO_write);
  v.IO_pmap(map);
  return map.props;
}

void read_design(veh_class& v, const key_map& props)
{
  io_pmap_class map(IO_read);
  map.props = props;
  v.IO_pmap(map);
}

// The keys are sorted, so the first one not below the prefix decides: if it does not start with
// the prefix, no key does. Looking for "_engn/2/" when only engines 0 and 1 are written lands on
// "_engn/count" and gives false.
bool any_key_under(const key_map& props, const std::string& prefix)
{
  const auto at = props.lower_bound(prefix);
  return at != props.end() && at->first.rfind(prefix, 0) == 0;
}

TEST(PartLists, UnusedRecordsAreCountedButNotWritten)
{
  auto v = std::make_unique<veh_class>();
  v->acf_num_engn = 2;
  // Three propellers also put wings and parts 0 to 2 in use as blades; part 9 is switched on by
  // its own flag below.
  v->acf_num_prop = 3;
  v->engn.resize(6);
  v->part[9].part_specs_eq = 1;
  v->obja[2].v10_att_file_stl = "objects/antenna.obj";
  const key_map p = write_design(*v);

  // The count is the length of the list, not the number of records written: 6 here, though only
  // engines 0 and 1 have keys.
  EXPECT_EQ(p.at("_engn/count"), "6");
  EXPECT_EQ(p.at("_wing/count"), "56");
  EXPECT_EQ(p.at("_part/count"), "95");
  EXPECT_EQ(p.at("_wpna/count"), "24");
  EXPECT_EQ(p.at("_obja/count"), "24");
  EXPECT_EQ(p.at("_obja/2/_v10_att_file_stl"), "objects/antenna.obj");

  // The closing slash keeps "_wing/2/" from matching wings 20 to 29. Gear, doors, speed brakes,
  // sliders and cgpt records are written even when untouched, and the last case shows that the
  // lists do not sit under "acf/".
  const struct {
    const char* element;
    bool written;
  } cases[] = {
      {"_engn/1/", true},  {"_engn/2/", false}, {"_prop/2/", true},  {"_prop/3/", false},
      {"_wing/2/", true},  {"_wing/3/", false}, {"_wing/8/", false}, {"_wing/9/", true},
      {"_part/2/", true},  {"_part/3/", false}, {"_part/9/", true},  {"_part/10/", false},
      {"_obja/1/", false}, {"_obja/2/", true},  {"_wpna/0/", false}, {"_gear/9/", true},
      {"_door/19/", true}, {"_sbrk/3/", true},  {"_slid/23/", true}, {"_cgpt/7/", true},
      {"acf/_engn/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(any_key_under(p, c.element), c.written) << c.element;

  // Records left out read back as the reader's defaults.
  auto back = std::make_unique<veh_class>();
  // Starting from an empty list, the six records below can only come from the count in the map.
  back->engn.clear();
  read_design(*back, p);
  ASSERT_EQ(back->engn.size(), 6u);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(back->engn[i], veh_engn_class()) << i;
}

TEST(PartLists, EveryListReadsBackIntoAFreshDesign)
{
  auto v = std::make_unique<veh_class>();
  // Few records in use keep the file small; records out of use read back
  // as they were, all zero.
  v->acf_num_engn = 2;
  v->acf_num_prop = 2;
  v->cgpt.resize(9);
  v->gear.resize(12);
  v->door.resize(21);
  v->lite.resize(3);
  // Values grow with the index here and below, so a record that comes back at the wrong place is
  // noticed: wing 9 gets a Croot of 10, wing 55 one of 56.
  for (std::size_t i = 0; i < v->cgpt.size(); ++i) v->cgpt[i].w_max = 100.0f + i;
  for (std::size_t i : {0, 1}) {
    v->engn[i].engn_mass = 200.0f + i;
    v->prop[i].prop_mass = 300.0f + i;
  }
  // Two propeller blades, and two surfaces whose parts are in use.
  for (std::size_t i : {0, 1, 9, 55}) {
    v->wing[i].Croot = 1.0f + i;
    v->part[i].part_specs_eq = 1;
    v->part[i].part_x = 0.5f + i;
  }
  for (std::size_t i = 0; i < v->gear.size(); ++i) v->gear[i].leg_len = 2.0f + i;
  for (std::size_t i = 0; i < v->door.size(); ++i) v->door[i].area = 3.0f + i;
  for (std::size_t i = 0; i < v->sbrk.size(); ++i) v->sbrk[i].ext_ang = 40.0f + i;
  for (std::size_t i = 0; i < v->slid.size(); ++i) v->slid[i].dataref_str = "sim/slider/" + std::to_string(i);
  // A weapon or object without a file name would be left out of the map, so each record gets one.
  for (std::size_t i = 0; i < v->wpna.size(); ++i) v->wpna[i].v10_att_file_stl = "gun" + std::to_string(i) + ".wpn";
  for (std::size_t i = 0; i < v->obja.size(); ++i) v->obja[i].v10_att_file_stl = "obj" + std::to_string(i) + ".obj";
  v->lite[1].lite_type = veh_lite_type::beacon_strobe;
  v->lite[2].index = 2;
  v->lite_equip.land_lite_off_on_retract_EQ = 1;
  v->panel_inst_3d = 7;

  auto back = std::make_unique<veh_class>();
  read_design(*back, write_design(*v));
  EXPECT_EQ(back->cgpt, v->cgpt);
  EXPECT_EQ(back->engn, v->engn);
  EXPECT_EQ(back->prop, v->prop);
  // Wings are compared by Croot alone; the sizes must agree first because the loop indexes both
  // lists.
  ASSERT_EQ(back->wing.size(), v->wing.size());
  for (std::size_t i = 0; i < v->wing.size(); ++i) EXPECT_EQ(back->wing[i].Croot, v->wing[i].Croot) << i;
  EXPECT_EQ(back->part, v->part);
  EXPECT_EQ(back->gear, v->gear);
  EXPECT_EQ(back->door, v->door);
  EXPECT_EQ(back->sbrk, v->sbrk);
  EXPECT_EQ(back->slid, v->slid);
  EXPECT_EQ(back->wpna, v->wpna);
  EXPECT_EQ(back->obja, v->obja);
  EXPECT_EQ(back->lite, v->lite);
  EXPECT_EQ(back->lite_equip, v->lite_equip);
  EXPECT_EQ(back->panel_inst_3d, 7);
}

}  // namespace
