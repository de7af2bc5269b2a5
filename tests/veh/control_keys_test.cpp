#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

using key_map = io_pmap_map;

// The instrument, control and stability keys of a design, under "acf/".
key_map write_controls(veh_class& v)
{
  io_pmap_class map(IO_write);
  map.push_prefix("acf");
  v.io_control_keys(map);
  map.pop_prefix();
  return map.props;
}

void read_controls(veh_class& v, const key_map& props)
{
  io_pmap_class map(IO_read);
  map.props = props;
  map.push_prefix("acf");
  v.io_control_keys(map);
  map.pop_prefix();
}

bool control_keys_is_count_key(const std::string& key) { return key.size() >= 5 && key.compare(key.size() - 5, 5, "count") == 0; }

// Every key of an all-zero design, each given its own value: whole numbers
// for ints (written without a point), numbers with a fraction for floats.
key_map control_keys_distinct_values()
{
  auto zero = std::make_unique<veh_class>();
  key_map props = write_controls(*zero);
  int n = 0;
  for (auto& [key, text] : props) {
    if (control_keys_is_count_key(key)) continue;
    ++n;
    text = text.find('.') == std::string::npos ? std::to_string(n) : std::to_string(n) + ".25";
  }
  return props;
}

TEST(ControlKeys, EveryKeyHasItsOwnFieldAndEveryFieldAKey)
{
  const key_map fed = control_keys_distinct_values();
  auto v = std::make_unique<veh_class>();
  read_controls(*v, fed);

  // Every field of the group is 4 bytes wide, so a field no key reached is a
  // zero word.
  const veh_fields_controls& fields = *v;
  static_assert(sizeof(veh_fields_controls) % 4 == 0);
  const auto* words = reinterpret_cast<const unsigned char*>(&fields);
  for (std::size_t at = 0; at < sizeof(veh_fields_controls); at += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, words + at, 4);
    EXPECT_NE(word, 0u) << "field at byte " << at << " has no key";
  }

  // Two keys sharing one field would give one of them the other's value.
  const key_map back = write_controls(*v);
  ASSERT_EQ(back.size(), fed.size());
  for (const auto& [key, text] : fed) {
    ASSERT_EQ(back.count(key), 1u) << key;
    EXPECT_DOUBLE_EQ(std::atof(back.at(key).c_str()), std::atof(text.c_str())) << key;
  }
}

TEST(ControlKeys, WrittenDesignReadsBackTheSame)
{
  auto first = std::make_unique<veh_class>();
  read_controls(*first, control_keys_distinct_values());
  const key_map written = write_controls(*first);

  auto fresh = std::make_unique<veh_class>();
  read_controls(*fresh, written);
  EXPECT_EQ(std::memcmp(static_cast<veh_fields_controls*>(first.get()), static_cast<veh_fields_controls*>(fresh.get()),
                        sizeof(veh_fields_controls)),
            0);
  EXPECT_EQ(write_controls(*fresh), written);
}

TEST(ControlKeys, KeyTexts)
{
  auto v = std::make_unique<veh_class>();
  v->acf_flap1_dn[9] = 40.0f;
  v->acf_flap_detents = 3;
  v->acf_takeoff_trim_11 = -0.5f;
  v->acf_elev_tab = -1.0f;
  v->acf_cus_rnd_use[49] = 1;
  v->acf_rgb_red_arc[2] = 0.75f;
  io_pmap_class map(IO_write);
  v->IO_pmap(map);
  const key_map& p = map.props;

  const std::pair<const char*, const char*> rows[] = {
      // Arrays keep their full size whatever the detent count says.
      {"acf/_flap1_dn/count", "10"},
      {"acf/_flap1_dn/9", "40.0"},
      {"acf/_flap_detents", "3"},
      {"acf/_cus_rnd_use/count", "50"},
      {"acf/_cus_rnd_use/49", "1"},
      {"acf/_rgb_red_arc/count", "3"},
      {"acf/_rgb_red_arc/2", "0.750000000"},
      // Negative trims keep their sign.
      {"acf/_takeoff_trim_11", "-0.500000000"},
      {"acf/_elev_tab", "-1.0"},
      // A gauge with all limits zero still writes its six keys.
      {"acf/_red_lo_N1_apu", "0.0"},
      {"acf/_green_lo_N1_apu", "0.0"},
      {"acf/_green_hi_N1_apu", "0.0"},
      {"acf/_red_hi_N1_apu", "0.0"},
      {"acf/_yel_lo_N1_apu", "0"},
      {"acf/_yel_hi_N1_apu", "0"},
      {"acf/_max_gen_amp0", "0.0"},
      {"acf/_nom_fuelP", "0.0"},
  };
  for (const auto& [key, text] : rows) {
    ASSERT_EQ(p.count(key), 1u) << key;
    EXPECT_EQ(p.at(key), text) << key;
  }
  EXPECT_EQ(p.count("acf/_flap1_dn/10"), 0u);
}

// Fields the commands and snapshots read come from the keys named after them.
TEST(ControlKeys, ReadingSetsTheFieldsOthersUse)
{
  struct row {
    const char* key;
    int veh_fields_controls::*field;
  };
  const row int_rows[] = {
      {"acf/_has_SC_fd", &veh_fields_controls::acf_has_SC_fd},
      {"acf/_fdir_needed_to_engage_servo", &veh_fields_controls::acf_fdir_needed_to_engage_servo},
      {"acf/_otto_ah_source_type", &veh_fields_controls::acf_otto_ah_source_type},
      {"acf/_flaps_are_infinite", &veh_fields_controls::acf_flaps_are_infinite},
      {"acf/_sbrk_on_td_EQ", &veh_fields_controls::acf_sbrk_on_td_EQ},
  };
  for (const auto& r : int_rows) {
    auto v = std::make_unique<veh_class>();
    io_pmap_class map(IO_read);
    map.props[r.key] = "11";
    v->IO_pmap(map);
    EXPECT_EQ(v.get()->*r.field, 11) << r.key;
  }

  auto v = std::make_unique<veh_class>();
  v->acf_AShi_beta_k = 2.0f;
  io_pmap_class map(IO_read);
  map.props["acf/_nom_oilP"] = "85.5";
  map.props["acf/_max_oilT"] = "120";
  map.props["acf/_vect_rate"] = "30";
  v->IO_pmap(map);
  EXPECT_FLOAT_EQ(v->acf_nom_oilP, 85.5f);
  EXPECT_FLOAT_EQ(v->acf_max_oilT, 120.0f);
  EXPECT_FLOAT_EQ(v->acf_vect_rate, 30.0f);
  EXPECT_FLOAT_EQ(v->acf_AShi_beta_k, 2.0f);  // an absent key leaves the value
}

}  // namespace
