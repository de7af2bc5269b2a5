/*
 * Checks that the equipment part of a design is written to and read from text keys without losing,
 * sharing or renaming a field. write_equipment and read_equipment run the same io_equipment_keys
 * over a string map, and the mode of the map decides the direction. Most tests feed every key a
 * value of its own, read the map into an empty design and then inspect its memory or write it out
 * again. The last two tests fix the key names, the number formats and what reaches the file.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

using key_map = io_pmap_map;

// The light, force, gear, mass, store and text keys of a design, under "acf/".
key_map write_equipment(veh_class& v)
{
  // The prefix is pushed here because io_equipment_keys adds no "acf/" itself, and popped again
  // once the group is done.
  io_pmap_class map(IO_write);
  map.push_prefix("acf");
  v.io_equipment_keys(map);
  map.pop_prefix();
  return map.props;
}

void read_equipment(veh_class& v, const key_map& props)
{
  io_pmap_class map(IO_read);
  // The map has to be filled before the call, since reading looks each key up in props under the
  // same "acf/" prefix.
  map.props = props;
  map.push_prefix("acf");
  v.io_equipment_keys(map);
  map.pop_prefix();
}

// Matches a plain count as well as i_count and j_count, for example "acf/_tank_xyz/i_count".
bool equipment_keys_is_count_key(const std::string& key) { return key.size() >= 5 && key.compare(key.size() - 5, 5, "count") == 0; }
bool is_byte_key(const std::string& key) { return key.rfind("acf/_esys_bus_bit_add/", 0) == 0; }

// Every key of an all-zero design, each given its own value: whole numbers
// for ints, numbers with a fraction for floats, a word for texts; bytes stay
// within 1 to 255 so that none reads back as zero.
key_map equipment_keys_distinct_values()
{
  // Starting from a written design yields every key together with the text form of its zero value,
  // which shows the type of the field below.
  auto zero = std::make_unique<veh_class>();
  key_map props = write_equipment(*zero);
  int n = 0;
  for (auto& [key, text] : props) {
    // Counts keep their written values, because they give list sizes and not field contents.
    if (equipment_keys_is_count_key(key)) continue;
    ++n;
    // The result runs from 1 to 255: n = 254 gives 255 and n = 255 gives 1. A plain n of 256 would
    // not fit in a byte.
    if (is_byte_key(key))
      text = std::to_string(n % 255 + 1);
    else if (text.empty())
      text = "text " + std::to_string(n);
    else
      text = text.find('.') == std::string::npos ? std::to_string(n) : std::to_string(n) + ".25";
  }
  return props;
}

TEST(EquipmentKeys, EveryKeyHasItsOwnFieldAndEveryFieldAKey)
{
  const key_map fed = equipment_keys_distinct_values();
  auto v = std::make_unique<veh_class>();
  read_equipment(*v, fed);

  // A field that no key reached is still zero: the byte list byte by byte,
  // every other field (4 bytes wide) word by word, skipping the padding
  // after the byte list.
  const veh_fields_equipment& fields = *v;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&fields);
  const std::size_t byte_list = offsetof(veh_fields_equipment, acf_esys_bus_bit_add);
  // The scan jumps from the byte list straight to this field, so it must stay the next one
  // declared. A field placed between the two would go unchecked.
  const std::size_t after_bytes = offsetof(veh_fields_equipment, acf_esys_amperage);
  for (std::size_t at = 0; at < sizeof(veh_fields_equipment);) {
    if (at == byte_list) {
      // The 498 loads are tested one at a time, because a word test would pass with just one of
      // its four bytes set.
      for (int i = 0; i < veh_elec_loads; ++i) EXPECT_NE(bytes[at + i], 0u) << "load " << i << " has no key";
      at = after_bytes;
      continue;
    }
    // Copied out with memcpy, which reads four raw bytes whatever the type of the field is.
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + at, 4);
    EXPECT_NE(word, 0u) << "field at byte " << at << " has no key";
    at += 4;
  }
  // Texts are not part of the four-byte fields scanned above, so they are checked on their own.
  EXPECT_FALSE(v->acf_callsign.empty());
  for (const safe_string& s : v->acf_part_descrip) EXPECT_FALSE(s.str().empty());
  for (const safe_string& s : v->acf_ann_wav_file) EXPECT_FALSE(s.str().empty());

  // Two keys sharing one field would give one of them the other's value.
  const key_map back = write_equipment(*v);
  ASSERT_EQ(back.size(), fed.size());
  for (const auto& [key, text] : fed) {
    ASSERT_EQ(back.count(key), 1u) << key;
    // Numbers are compared by value because the writer formats them its own way: 40.25 comes back
    // with nine decimals.
    if (text.rfind("text ", 0) == 0)
      EXPECT_EQ(back.at(key), text) << key;
    else
      EXPECT_DOUBLE_EQ(std::atof(back.at(key).c_str()), std::atof(text.c_str())) << key;
  }
}

TEST(EquipmentKeys, WrittenDesignReadsBackTheSame)
{
  auto first = std::make_unique<veh_class>();
  read_equipment(*first, equipment_keys_distinct_values());
  const key_map written = write_equipment(*first);

  auto fresh = std::make_unique<veh_class>();
  read_equipment(*fresh, written);
  // The comparison covers the padding after the byte list too, so those bytes must be equal in
  // both designs from the start.
  EXPECT_EQ(std::memcmp(static_cast<veh_fields_equipment*>(first.get()),
                        static_cast<veh_fields_equipment*>(fresh.get()), sizeof(veh_fields_equipment)),
            0);
  // Comparing the written maps also covers the callsign, part descriptions and sound names, which
  // the memory comparison leaves out.
  EXPECT_EQ(write_equipment(*fresh), written);
}

// The names the aircraft file uses, as the file format gives them (one
// misspelling included), each written with its count and element keys.
TEST(EquipmentKeys, TheGroupWritesExactlyTheseNames)
{
  const std::set<std::string> names = {
    "_spot_angle", "_spot_size", "_spot_psi", "_spot_the", "_spot1_3d_rgb", "_spot1_3d_xyz", "_spot2_3d_rgb",
    "_spot2_3d_xyz", "_spot3_3d_rgb", "_spot3_3d_xyz", "_rgb_spot1", "_rgb_spot2", "_rgb_spot3", "_rgb_lite_front",
    "_rgb_lite_side", "_beacon_is_strobe", "_spot_lite_psi_off", "_spot_lite_the_off", "_frc_ptch_ias",
    "_frc_spring_ptch_lb", "_frc_damp_ptch_lb", "_frc_turb_ptch_lb", "_frc_ground_ptch_lb", "_frc_max_ptch_lb",
    "_frc_roll_ias", "_frc_spring_roll_lb", "_frc_damp_roll_lb", "_frc_turb_roll_lb", "_frc_ground_roll_lb",
    "_frc_max_roll_lb", "_frc_hdng_ias", "_frc_spring_hdng_lb", "_frc_damp_hdng_lb", "_frc_turb_hdng_lb",
    "_frc_ground_hdng_lb", "_frc_max_hdng_lb", "_frc_spring_brak_lb", "_frc_damp_brak_lb", "_frc_max_brak_lb",
    "_stickshaker", "_frc_stall_freq", "_frc_stall_lb", "_frc_stickshaker_freq", "_frc_stickshaker_lb",
    "_no_hydro_force_mult_flcons", "_no_hydro_force_mult_brakes", "_gear_retract", "_speedbrake_size",
    "_gear_steer_EN", "_lock_with_elev_EQ", "_nw_transition_omega", "_nw_side_k", "_roll_co", "_brake_co",
    "_truck_lat_sep", "_truck_lon_sep", "_wheel_tire_s1", "_wheel_tire_t1", "_wheel_tire_s2", "_wheel_tire_t2",
    "_water_rud_Z", "_water_rud_area", "_water_rud_maxdef", "_anchor_xyz_acf", "_water_scoop_dep_time",
    "_water_drop_dep_time", "_use_cus_gear_damping", "_num_braking_wheels", "_gear_can_ret_on_ground",
    "_additonal_gear_flatplate", "_use_cus_gear_defs", "_gear_warn_below_kias", "_gear_warn_below_thro_pct",
    "_gear_warn_above_flap_rat", "_cgZ_ref_ft", "_cgY", "_cgZ_fwd", "_cgZ", "_cgZ_aft", "_cgY_zav_ref",
    "_cgZ_zav_ref", "_manual_rad_gyr", "_m_empty", "_m_fuel_max_tot", "_m_jett", "_m_displaced", "_m_max",
    "_m_displaced_Y", "_disp_rat", "_Jxx_unitmass", "_Jyy_unitmass", "_Jzz_unitmass", "_size_x", "_size_y",
    "_size_z", "_size_tot", "_h_eqlbm", "_the_eqlbm", "_slung_len", "_jett_xyz", "_jett_the", "_jett_is_slung",
    "_jett_is_water", "_jett_is_acft", "_jett_is_ret", "_total_S", "_total_elements", "_average_mac_acf", "_n_ref",
    "_B_ref", "_C_ref", "_S_ref", "_wing_frac_mass", "_wing_mid_dihed_per_g", "_wing_damp_rat",
    "_ball_ang_acc_deg_ss", "_ball_ang_spd_deg_s", "_ball_ang_def_deg", "_paraf_max", "_chaff_max", "_flare_max",
    "_paraf_vvi", "_paraf_dur", "_jato_Y", "_jato_Z", "_jato_theta", "_jato_thrust", "_jato_dur", "_jato_sfc",
    "_snd_kias", "_snd_rpm_prp", "_snd_rpm_eng", "_snd_N1", "_gear_pumps", "_flap_pumps", "_gear_extend_protect",
    "_flap_extend_protect", "_flap_retract_protect", "_skid_EQ", "_gear_EQ", "_flap_EQ", "_slat_EQ", "_sbrk_EQ",
    "_vect_EQ", "_fly_like_a_helo", "_start_on_water", "_rwy_req_pave", "_apt_req_plane", "_min_rwy_len",
    "_autoland_dis_req_mtr", "_esys_bus_bit_add", "_esys_amperage", "_ann_triggers_caution",
    "_ann_triggers_warning", "_ann_wav_file", "_att_obj_flags", "_wiper_ang1", "_wiper_ang2",
    "_wiper_max_cycles_second", "_chute_x", "_chute_y", "_chute_z", "_chute_s", "_chute_psi", "_chute_the",
    "_tank_rat", "_tank_xyz", "_tank_psi", "_bouncer_exists", "_bouncer_can_float", "_bouncer_rotor_acc",
    "_bouncer_spring_k", "_bouncer_damp_k", "_bouncer_pos_limit", "_callsign", "_part_descrip",
  };
  auto v = std::make_unique<veh_class>();
  std::set<std::string> written;
  for (const auto& [key, text] : write_equipment(*v)) {
    ASSERT_EQ(key.rfind("acf/_", 0), 0u) << key;
    // Cuts out the part between "acf/" and the next slash: "acf/_tank_xyz/3,1" gives "_tank_xyz".
    // A key without a second slash, such as "acf/_callsign", makes find return npos, and substr
    // then stops at the end of the string.
    written.insert(key.substr(4, key.find('/', 4) - 4));
  }
  // Comparing whole sets catches a missing name as well as an extra one.
  EXPECT_EQ(written, names);
}

TEST(EquipmentKeys, KeyTexts)
{
  auto v = std::make_unique<veh_class>();
  v->acf_tank_xyz[3][1] = -2.5f;
  v->acf_bouncer_spring_k[13][2] = 7.0f;
  v->acf_esys_bus_bit_add[497] = 200;
  v->acf_ann_wav_file[5].str() = "gear horn.wav";
  v->acf_callsign = "N123 Heavy";
  v->acf_m_fuel_max_tot = 1200.0f;
  v->acf_additonal_gear_flatplate = 0.5f;
  v->acf_spot_lite_psi_off = -10.0f;
  v->panel_inst_3d = 4;
  // The landing light switch beside it stays 0, so swapping the two fields would show up in the
  // rows below.
  v->lite_equip.taxi_lite_off_on_retract_EQ = 1;
  io_pmap_class map(IO_write);
  // The whole design is written without a prefix pushed here, so the rows also show which keys
  // IO_pmap itself puts under "acf/".
  v->IO_pmap(map);
  const key_map& p = map.props;

  // Several rows take the last element of an array, such as 8,2 of 9 by 3 or 497 of 498, to fix
  // the index range. Whole floats are written with one decimal, others with nine.
  const std::pair<const char*, const char*> rows[] = {
      {"acf/_tank_xyz/i_count", "9"},
      {"acf/_tank_xyz/j_count", "3"},
      {"acf/_tank_xyz/3,1", "-2.500000000"},
      {"acf/_tank_xyz/8,2", "0.0"},
      {"acf/_bouncer_spring_k/13,2", "7.0"},
      {"acf/_esys_bus_bit_add/count", "498"},
      {"acf/_esys_bus_bit_add/497", "200"},
      {"acf/_ann_wav_file/count", "183"},
      {"acf/_ann_wav_file/5", "gear horn.wav"},
      {"acf/_callsign", "N123 Heavy"},
      {"acf/_part_descrip/count", "95"},
      {"acf/_m_fuel_max_tot", "1200.0"},
      {"acf/_additonal_gear_flatplate", "0.500000000"},
      {"acf/_spot_lite_psi_off", "-10.0"},
      // The part lists and the keys after them have no "acf/".
      {"_panel_inst_3d", "4"},
      {"_lite_equip/_land_lite_off_on_retract_EQ", "0"},
      {"_lite_equip/_taxi_lite_off_on_retract_EQ", "1"},
  };
  for (const auto& [key, text] : rows) {
    // Stops before at(), which would throw on a missing key.
    ASSERT_EQ(p.count(key), 1u) << key;
    EXPECT_EQ(p.at(key), text) << key;
  }
  EXPECT_EQ(p.count("acf/_panel_inst_3d"), 0u);

  // Empty sound names stay out of the file, though the count covers them.
  std::ostringstream file;
  // The map still holds the empty names; they are dropped when the file is written.
  map.write_to_disk(file);
  const std::string text = file.str();
  EXPECT_NE(text.find("P acf/_ann_wav_file/5 gear horn.wav\n"), std::string::npos);
  // The trailing space ends the key, so this search cannot match entries such as 40 or 41.
  EXPECT_EQ(text.find("P acf/_ann_wav_file/4 "), std::string::npos);
  EXPECT_NE(text.find("P acf/_ann_wav_file/count 183\n"), std::string::npos);
}

}  // namespace
