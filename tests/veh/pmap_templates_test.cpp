// The compound transfers of the property map: arrays, enumerations and
// vectors of part records, their keys, count handling and write filters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "utl/io_pmap.h"
#include "veh/veh.h"
#include "veh/veh_part_filters.h"

namespace {

using pmap_templates_props_t = std::map<std::string, std::string>;

TEST(pmap_templates, ArraysWriteTheirCountsAndElementKeys)
{
  io_pmap_class map(IO_write);
  // The prefix goes in front of each key until it is popped, so the part's keys further down start
  // at "_geo_xyz" without "acf/".
  map.push_prefix("acf");
  float pe[3] = {1.0f, 0.5f, -2.0f};
  map.io_arr(pe, 3, "_pe_xyz");
  float tank[9][3] = {};
  tank[3][1] = 7.0f;
  map.io_arr_2d(tank, 9, 3, "_tank_xyz");
  map.pop_prefix();
  veh_part_class part;
  // These sizes do not limit what is written: element 19,17,2 lies far outside 2 by 5 and still
  // gets its key, as the arrays go out at full capacity.
  part.s_dim = 2;
  part.r_dim = 5;
  part.geo_xyz[19][17][2] = 4.0f;
  part.io(map);

  EXPECT_EQ(map.prefix, "");
  // Whole floats are written with ".0" and others with nine decimals. Indices of one element are
  // joined by commas, and each dimension has its own count key.
  const pmap_templates_props_t expected = {
      {"acf/_pe_xyz/count", "3"},      {"acf/_pe_xyz/0", "1.0"},        {"acf/_pe_xyz/1", "0.500000000"},
      {"acf/_pe_xyz/2", "-2.0"},       {"acf/_tank_xyz/i_count", "9"},  {"acf/_tank_xyz/j_count", "3"},
      {"acf/_tank_xyz/3,1", "7.0"},    {"acf/_tank_xyz/8,2", "0.0"},    {"_geo_xyz/i_count", "20"},
      {"_geo_xyz/j_count", "18"},      {"_geo_xyz/k_count", "3"},       {"_geo_xyz/19,17,2", "4.0"},
      {"_st/k_count", "2"},            {"_locked/j_count", "18"},       {"_locked/19,17", "0"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(map.props[key], text) << key;
  // Absence is tested with count, because looking a key up with [] would add it to the map. The
  // indices tried are the first ones past the end.
  EXPECT_EQ(map.props.count("acf/_tank_xyz/9,0"), 0u);
  EXPECT_EQ(map.props.count("acf/_tank_xyz/0,3"), 0u);
  EXPECT_EQ(map.props.count("_geo_xyz/20,0,0"), 0u);
}

TEST(pmap_templates, ArrayCountsInTheFileAreClampedAndMissingOnesKeepTheCapacity)
{
  struct array_case {
    const char* count;  // nullptr: no count key
    int last_read;      // elements 0 to last_read become 100 + i
  };
  // The array holds 9: a count of 12 is cut to 9, a count of 4 reads elements 0 to 3, no count
  // reads all 9, and zero or less reads nothing.
  const array_case cases[] = {{"12", 8}, {"4", 3}, {nullptr, 8}, {"0", -1}, {"-5", -1}};
  for (const array_case& c : cases) {
    SCOPED_TRACE(c.count ? c.count : "absent");
    io_pmap_class map(IO_read);
    if (c.count) map.props["a/count"] = c.count;
    for (int i = 0; i < 12; ++i) map.props["a/" + std::to_string(i)] = std::to_string(100 + i);
    int data[9];
    // Elements that the read does not touch keep this -1, which tells them apart from the values
    // of 100 and up.
    for (int& d : data) d = -1;
    map.io_arr(data, 9, "a");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(data[i], i <= c.last_read ? 100 + i : -1) << i;
  }
}

TEST(pmap_templates, EnumerationsGoByExactName)
{
  struct enum_case {
    const char* text;  // nullptr: key absent
    int result;
    veh_lite_type after;
  };
  // The variable starts as taxi, so a refused text shows as taxi unchanged with a result of 0.
  // "beacon" is only the start of a valid name, and that is not enough.
  const enum_case cases[] = {
      {"beacon_strobe", 1, veh_lite_type::beacon_strobe},
      {"landing", 1, veh_lite_type::landing},
      {"BEACON_STROBE", 0, veh_lite_type::taxi},
      {"beacon", 0, veh_lite_type::taxi},
      {nullptr, 0, veh_lite_type::taxi},
  };
  for (const enum_case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "absent");
    io_pmap_class map(IO_read);
    if (c.text) map.props["_lite_type"] = c.text;
    veh_lite_type kind = veh_lite_type::taxi;
    EXPECT_EQ(map.io_enum(kind, veh_lite_type_names, veh_lite_type_count, "_lite_type"), c.result);
    EXPECT_EQ(kind, c.after);
  }

  io_pmap_class out(IO_write);
  int engine = JET_HIB;
  // The key is a format string: the 1 at the end fills the %d and gives "_engn/1/_type".
  EXPECT_EQ(out.io_enum(engine, engn_enum_names, engn_enum_count, "_engn/%d/_type", 1), 1);
  EXPECT_EQ(out.props["_engn/1/_type"], "JET_HIB");
  // A value with no name stores nothing, so a reader keeps what it had.
  int bad = engn_enum_count;
  EXPECT_EQ(out.io_enum(bad, engn_enum_names, engn_enum_count, "_bad"), 0);
  EXPECT_EQ(out.props.count("_bad"), 0u);
}

TEST(pmap_templates, VectorsWriteFilteredElementsAndReadGrowsWithDefaults)
{
  veh_class v;
  v.acf_num_engn = 2;
  v.engn.assign(6, veh_engn_class());
  // Each of the six engines gets a mass, so one written by mistake would stand out, and engines 2
  // to 5 reading back as defaults proves that they were left out.
  for (veh_engn_class& e : v.engn) e.engn_mass = 300.0f;
  io_pmap_class out(IO_write);
  // The functor keeps a pointer to the design and decides for each index whether that element is
  // written; the count still covers the whole list.
  out.io_vec_opt(v.engn, "_engn", has_this_engn_functor{&v});
  EXPECT_EQ(out.prefix, "");
  EXPECT_EQ(out.props["_engn/count"], "6");
  EXPECT_EQ(out.props["_engn/1/_engn_mass"], "300.0");
  for (const auto& [key, text] : out.props)
    EXPECT_TRUE(key == "_engn/count" || key.rfind("_engn/0/", 0) == 0 || key.rfind("_engn/1/", 0) == 0) << key;

  io_pmap_class in(IO_read);
  in.props = out.props;
  std::vector<veh_engn_class> read;
  in.io_vec(read, "_engn");
  ASSERT_EQ(read.size(), 6u);
  EXPECT_EQ(read[1].engn_mass, 300.0f);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(read[i], veh_engn_class()) << i;

  // A grown light list gets default lights: kind landing, no colour.
  io_pmap_class lights(IO_read);
  // Light 0 has no key at all, yet the count of 2 creates it with the constructor's defaults, such
  // as an attached part of -1.
  lights.props = {{"_lite/count", "2"}, {"_lite/1/_lite_type", "strobe"}};
  std::vector<veh_lite_class> lites;
  lights.io_vec(lites, "_lite");
  ASSERT_EQ(lites.size(), 2u);
  EXPECT_EQ(lites[0], veh_lite_class());
  EXPECT_EQ(lites[0].v10_att_part, -1);
  EXPECT_EQ(lites[1].lite_type, veh_lite_type::strobe);
}

TEST(pmap_templates, AVectorCountOutOfBoundsIsTakenAsAbsent)
{
  struct count_case {
    const char* count;
    std::size_t size;
  };
  // Zero is a valid count and empties the list. A negative count or one of 4097 or more is ignored
  // and the five records stay, so a damaged file cannot ask for an enormous list.
  const count_case cases[] = {{"3", 3}, {"0", 0}, {"-1", 5}, {"2147483647", 5}, {"4097", 5}};
  for (const count_case& c : cases) {
    SCOPED_TRACE(c.count);
    io_pmap_class map(IO_read);
    map.props["_gear/count"] = c.count;
    std::vector<veh_gear_class> gear(5);
    map.io_vec(gear, "_gear");
    EXPECT_EQ(gear.size(), c.size);
  }
}

TEST(pmap_templates, WriteFiltersFollowTheDesign)
{
  veh_class v;
  // Four propellers put wings and parts 0 to 3 in use, and part 9 adds itself by its flag.
  v.acf_num_prop = 4;
  v.acf_num_engn = 1;
  v.part[9].part_specs_eq = 1;
  v.part.resize(30);  // a short part list: wings past it are not in use
  v.wpna[2].v10_att_file_stl = "Weapons/gun.wpn";
  io_pmap_class out(IO_write);
  out.io_vec_opt(v.wing, "_wing", has_this_wing_functor{&v});
  out.io_vec_opt(v.part, "_part", has_this_part_functor{&v});
  // Weapons are chosen by their file name alone, so this filter needs no design to ask.
  out.io_vec_opt(v.wpna, "_wpna", want_this_attached_file{});

  // Wing 40 has no part record after the cut to 30 and is skipped without reading past the list.
  // Wing 8 has a record, but its flag is not set.
  const struct {
    const char* key;
    bool written;
  } cases[] = {
      {"_wing/count", true},           {"_wing/3/_Croot", true},   {"_wing/4/_Croot", false},
      {"_wing/8/_Croot", false},       {"_wing/9/_Croot", true},   {"_wing/40/_Croot", false},
      {"_part/3/_part_x", true},       {"_part/4/_part_x", false}, {"_part/9/_part_x", true},
      {"_part/10/_part_x", false},     {"_wpna/count", true},      {"_wpna/2/_v10_att_part", true},
      {"_wpna/0/_v10_att_part", false},
  };
  for (const auto& c : cases) EXPECT_EQ(out.props.count(c.key), c.written ? 1u : 0u) << c.key;
  EXPECT_EQ(out.props["_wing/count"], "56");
  EXPECT_EQ(out.props["_wpna/count"], "24");
  EXPECT_EQ(out.props["_wpna/2/_v10_att_file_stl"], "Weapons/gun.wpn");

  // Reading reads every element, whatever the design counts say.
  veh_class r;
  io_pmap_class in(IO_read);
  in.props = {{"_engn/count", "3"}, {"_engn/2/_engn_mass", "5"}};
  // The filter is passed here too but has no say when reading: engine 2 gets its mass although the
  // design's engine count was never set.
  in.io_vec_opt(r.engn, "_engn", has_this_engn_functor{&r});
  ASSERT_EQ(r.engn.size(), 3u);
  EXPECT_EQ(r.engn[2].engn_mass, 5.0f);
}

TEST(pmap_templates, KeysAreWrittenInByteOrder)
{
  veh_class v;
  // Eleven records are the fewest that give a two-digit index, which is where byte order and
  // number order part.
  v.gear.resize(11);
  for (veh_gear_class& g : v.gear) g.leg_len = 3.0f;
  io_pmap_class out(IO_write);
  out.push_prefix("acf");
  float rat[2] = {1.0f, 0.5f};
  out.io_arr(rat, 2, "_tank_rat");
  out.pop_prefix();
  out.io_vec(v.gear, "_gear");
  std::ostringstream text;
  out.write_to_disk(text);
  const std::string s = text.str();
  // The space after the key keeps a longer key with the same start from matching.
  const auto at = [&s](const std::string& key) { return s.find("P " + key + " "); };
  ASSERT_NE(at("_gear/10/_leg_len"), std::string::npos);
  // Keys compare character by character: '1' sorts before '2', so gear 10 precedes gear 2. Digits
  // sort before letters, which puts "count" after the elements, and '_' sorts before 'a', which
  // puts the gear ahead of "acf".
  EXPECT_LT(at("_gear/10/_leg_len"), at("_gear/2/_leg_len"));
  EXPECT_LT(at("_gear/9/_leg_len"), at("_gear/count"));
  EXPECT_LT(at("_gear/count"), at("acf/_tank_rat/0"));
}

}  // namespace
