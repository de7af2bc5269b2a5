// Every part record carries all its stored fields through the property map
// in both directions with one key list.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

using props_t = io_pmap_map;

// Texts are set to this before the first write so that their keys show up
// (the map leaves empty texts out).
const std::string text_mark = "text";

template <class T>
props_t write(T& record)
{
  io_pmap_class map(IO_write);
  record.io(map);
  return map.props;
}

template <class T>
T read(const props_t& props, T record = T())
{
  io_pmap_class map(IO_read);
  map.props = props;
  record.io(map);
  return record;
}

// Every key of the record with its own value, in the form the writer
// uses: a name for each enumeration, a distinct text for each text, and a
// distinct small whole number for each number (floats written with ".0").
// Array counts keep their values.
props_t part_keys_distinct_values(const props_t& keys)
{
  const std::map<std::string, std::string> names = {
      {"_type", "TRB_FIX"}, {"_gear_attach_mode", "wheel_v9"}, {"_lite_type", "beacon_rotate"}};
  props_t out;
  int n = 1;
  for (const auto& [key, value] : keys) {
    const std::size_t slash = key.rfind('/');
    const std::string leaf = slash == std::string::npos ? key : key.substr(slash + 1);
    const std::string number = std::to_string(n++ % 250 + 1);
    if (leaf.ends_with("count"))
      out[key] = value;
    else if (names.count(leaf) && value != "0")
      out[key] = names.at(leaf);
    else if (value == text_mark)
      out[key] = "text " + number;
    else if (value.find('.') != std::string::npos)
      out[key] = number + ".0";
    else
      out[key] = number;
  }
  return out;
}

// Fills every key with its own value, reads that into a record, and checks
// that writing the record gives the same map back and that a second read
// gives an equal record.
template <class T>
void round_trip(T start, std::size_t key_count)
{
  const props_t keys = write(start);
  EXPECT_EQ(keys.size(), key_count);
  const props_t filled = part_keys_distinct_values(keys);
  T once = read<T>(filled);
  EXPECT_NE(once, T());
  EXPECT_EQ(write(once), filled);
  EXPECT_EQ(read<T>(write(once)), once);
}

TEST(part_keys, EveryRecordRoundTripsEveryKey)
{
  cgpt_class cgpt;
  cgpt.name = text_mark;
  round_trip(cgpt, 6);
  round_trip(veh_engn_class(), 5);
  round_trip(veh_prop_class(), 13 + 1 + 10);
  veh_wing_class wing;
  wing.afl_file_R0 = wing.afl_file_R1 = wing.afl_file_T0 = wing.afl_file_T1 = text_mark;
  // 31 values and 4 airfoil names, 34 arrays of 10 or 11 with their counts,
  // two point arrays of 20 x 3 with two counts each.
  round_trip(wing, 35 + 3 * 11 + 3 * 12 + 2 * 11 + 23 * 11 + 3 * 12 + 2 * 62);
  round_trip(veh_part_class(), 34 + 2 * (3 + 20 * 18 * 3) + (3 + 20 * 18 * 2) + (2 + 20 * 18));
  round_trip(veh_gear_class(), 35);
  round_trip(veh_door_class(), 14 + 4 + 2 * (3 + 48));
  veh_slid_class slid;
  slid.dataref_str = text_mark;
  round_trip(slid, 4);
  veh_att_class att;
  att.v10_att_file_stl = text_mark;
  round_trip(att, 11);
  veh_lite_class lite;
  lite.v10_att_file_stl = text_mark;
  round_trip(lite, 11 + 4 + 4);
  round_trip(veh_lite_equip_class(), 2);
}

TEST(part_keys, KeysSitUnderTheirListAndIndex)
{
  veh_class v;
  v.gear[3].leg_len = 2.5f;
  v.wing[9].Croot = 6.0f;
  v.sbrk[1].ext_ang = 60.0f;
  v.lite.assign(3, veh_lite_class());
  v.lite[2].lite_type = veh_lite_type::strobe;
  v.engn[0].type = TIP;
  io_pmap_class map(IO_write);
  map.io_vec(v.gear, "_gear");
  map.io_vec(v.wing, "_wing");
  map.io_vec(v.sbrk, "_sbrk");
  map.io_vec(v.lite, "_lite");
  map.io_vec(v.engn, "_engn");
  const props_t expected = {
      {"_gear/3/_leg_len", "2.500000000"}, {"_wing/9/_Croot", "6.0"},        {"_sbrk/1/_ext_ang", "60.0"},
      {"_lite/2/_lite_type", "strobe"}, {"_lite/2/_v10_att_part", "-1"}, {"_engn/0/_type", "TIP"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(map.props[key], text) << key;
  // An empty object file name never reaches the file.
  std::ostringstream file;
  map.write_to_disk(file);
  EXPECT_NE(file.str().find("P _lite/2/_lite_type strobe\n"), std::string::npos);
  EXPECT_EQ(file.str().find("_v10_att_file_stl"), std::string::npos);
}

TEST(part_keys, AnUnknownEngineTypeKeepsTheOldOne)
{
  veh_engn_class before;
  before.type = ROC;
  EXPECT_EQ(read<veh_engn_class>({{"_type", "DIESEL"}}, before).type, ROC);
  EXPECT_EQ(read<veh_engn_class>({{"_type", "ELE"}}, before).type, ELE);
}

}  // namespace
