#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

using key_map = io_pmap_map;

// The identity, limit, view, engine and system keys of a design, under "acf/".
key_map write_aircraft(veh_class& v)
{
  io_pmap_class map(IO_write);
  map.push_prefix("acf");
  v.io_aircraft_keys(map);
  map.pop_prefix();
  return map.props;
}

void read_aircraft(veh_class& v, const key_map& props)
{
  io_pmap_class map(IO_read);
  map.props = props;
  map.push_prefix("acf");
  v.io_aircraft_keys(map);
  map.pop_prefix();
}

bool is_count_key(const std::string& key) { return key.size() >= 5 && key.compare(key.size() - 5, 5, "count") == 0; }

constexpr std::size_t long_text = 600;  // longer than any text field

// Every key of an all-zero design with a value of its own: whole numbers
// for ints, numbers with a fraction for floats, and for texts (empty in a
// zero design) a long run of one letter. base shifts the numbers and
// letter the texts, so two sets made with different arguments differ in
// every key.
key_map distinct_values(int base, char letter)
{
  auto zero = std::make_unique<veh_class>();
  key_map props = write_aircraft(*zero);
  int n = base;
  for (auto& [key, text] : props) {
    if (is_count_key(key)) continue;
    ++n;
    if (text.empty())
      text = std::string(long_text, static_cast<char>(letter + n % 20));
    else
      text = text.find('.') == std::string::npos ? std::to_string(n) : std::to_string(n) + ".25";
  }
  return props;
}

TEST(AircraftKeys, EveryFieldHasOneKeyOfItsOwn)
{
  const key_map fed = distinct_values(0, 'a');
  auto first = std::make_unique<veh_class>();
  auto second = std::make_unique<veh_class>();
  read_aircraft(*first, fed);
  read_aircraft(*second, distinct_values(1000, 'A'));

  // Every field is 4 bytes wide or a text whose size is a multiple of 4 and
  // that was filled to capacity, so a field no key reached is a word that is
  // the same in both designs. The file version is no property.
  static_assert(sizeof(veh_fields_aircraft) % 4 == 0);
  const auto* a = reinterpret_cast<const unsigned char*>(static_cast<veh_fields_aircraft*>(first.get()));
  const auto* b = reinterpret_cast<const unsigned char*>(static_cast<veh_fields_aircraft*>(second.get()));
  for (std::size_t at = offsetof(veh_fields_aircraft, file_version) + 4; at < sizeof(veh_fields_aircraft); at += 4)
    EXPECT_NE(std::memcmp(a + at, b + at, 4), 0) << "field at byte " << at << " has no key";

  // Two keys sharing one field would give one of them the other's value.
  const key_map back = write_aircraft(*first);
  ASSERT_EQ(back.size(), fed.size());
  for (const auto& [key, text] : fed) {
    ASSERT_EQ(back.count(key), 1u) << key;
    const std::string& got = back.at(key);
    if (text.size() == long_text) {
      EXPECT_FALSE(got.empty()) << key;
      EXPECT_EQ(got, text.substr(0, got.size())) << key;
    } else {
      EXPECT_DOUBLE_EQ(std::atof(got.c_str()), std::atof(text.c_str())) << key;
    }
  }
}

TEST(AircraftKeys, WrittenDesignReadsBackTheSame)
{
  auto first = std::make_unique<veh_class>();
  read_aircraft(*first, distinct_values(0, 'a'));
  const key_map written = write_aircraft(*first);

  auto fresh = std::make_unique<veh_class>();
  read_aircraft(*fresh, written);
  EXPECT_EQ(std::memcmp(static_cast<veh_fields_aircraft*>(first.get()), static_cast<veh_fields_aircraft*>(fresh.get()),
                        sizeof(veh_fields_aircraft)),
            0);
  EXPECT_EQ(write_aircraft(*fresh), written);
}

TEST(AircraftKeys, KeyTexts)
{
  auto v = std::make_unique<veh_class>();
  std::strcpy(v->acf_tailnum, "N1234");
  v->acf_Vne_kts = 250.0f;
  v->acf_num_engn = 1;
  v->acf_pe_xyz[0] = 1.0f;   // lateral
  v->acf_pe_xyz[1] = 0.5f;   // vertical
  v->acf_pe_xyz[2] = -2.0f;  // longitudinal
  v->acf_xmsn_of_engn[7] = 2;
  v->acf_RSC_redline_ENGN = 2700.0f;
  v->acf_starter_engages_fuel = 1;
  io_pmap_class map(IO_write);
  v->IO_pmap(map);
  const key_map& p = map.props;

  const std::pair<const char*, const char*> rows[] = {
      {"acf/_tailnum", "N1234"},
      {"acf/_Vne_kts", "250.0"},
      {"acf/_num_engn", "1"},
      {"acf/_pe_xyz/count", "3"},
      {"acf/_pe_xyz/0", "1.0"},
      {"acf/_pe_xyz/1", "0.500000000"},
      {"acf/_pe_xyz/2", "-2.0"},
      // Per-engine arrays keep all eight entries for a single engine.
      {"acf/_xmsn_of_engn/count", "8"},
      {"acf/_xmsn_of_engn/0", "0"},
      {"acf/_xmsn_of_engn/7", "2"},
      {"acf/_cockpit_planned_vanish_y/count", "9"},
      {"acf/_new_plot_ZV3D_cock/count", "5"},
      {"acf/_idle_rat/count", "2"},
      {"acf/_RSC_redline_ENGN", "2700.0"},
      {"acf/_starter_engages_fuel", "1"},
      {"acf/_hyd_gear_fail_speed", "0.0"},
  };
  for (const auto& [key, text] : rows) {
    ASSERT_EQ(p.count(key), 1u) << key;
    EXPECT_EQ(p.at(key), text) << key;
  }

  std::ostringstream out;
  map.write_to_disk(out);
  EXPECT_NE(out.str().find("\nP acf/_Vne_kts 250.0\n"), std::string::npos);
  // An empty description is no line of the file.
  EXPECT_EQ(out.str().find("acf/_descrip"), std::string::npos);
}

TEST(AircraftKeys, TextsOnReading)
{
  auto v = std::make_unique<veh_class>();
  std::strcpy(v->acf_tailnum, "kept");
  key_map props;
  props["acf/_descrip"] = std::string(300, 'x');
  read_aircraft(*v, props);

  EXPECT_STREQ(v->acf_tailnum, "kept");  // absent: as the reader prepared it
  EXPECT_EQ(std::string(v->acf_descrip), std::string(259, 'x'));
}

}  // namespace
