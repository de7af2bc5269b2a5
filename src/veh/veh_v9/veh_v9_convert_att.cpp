#include "veh/veh_v9/veh_v9_convert_att.h"

#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_lite.h"

namespace {

// Attach indices of the old format: the strut or the wheel of gear 0 to 9.
constexpr int strut_first = 14, strut_last = 23;
constexpr int wheel_first = 25, wheel_last = 34;
// The wheel fairing of gear g is part wheel_fairing_part + g.
constexpr int wheel_fairing_part = 85;

constexpr std::uint32_t att_name = 0, att_name_len = 40, att_index = 44;
constexpr std::uint32_t att_x = 48, att_psi = 52, att_y = 56, att_the = 60, att_z = 64, att_phi = 68;

struct old_light {
  std::uint32_t flag;  // present when not 0
  std::uint32_t xyz;
  veh_lite_type kind;
  bool beacon;     // kind follows the old strobe setting
  bool reach;      // has the landing lights' distance and width
  std::uint32_t gear_index;  // block offset of its gear index (counting from 1); 0 for none
};

constexpr old_light old_lights[] = {
    {v9_block_at("v9:lite_land1_on"), v9_block_at("v9:lite_land1_xyz"), veh_lite_type::landing, false, true,
     v9_block_at("v9:lite_land1_gear")},
    {v9_block_at("v9:lite_land2_on"), v9_block_at("v9:lite_land2_xyz"), veh_lite_type::landing, false, true,
     v9_block_at("v9:lite_land2_gear")},
    {v9_block_at("v9:lite_taxi_on"), v9_block_at("v9:lite_taxi_xyz"), veh_lite_type::taxi, false, true,
     v9_block_at("v9:lite_taxi_gear")},
    {v9_block_at("v9:lite_bcn1_on"), v9_block_at("v9:lite_bcn1_xyz"), veh_lite_type::beacon_rotate, true, false, 0},
    {v9_block_at("v9:lite_bcn2_on"), v9_block_at("v9:lite_bcn2_xyz"), veh_lite_type::beacon_rotate, true, false, 0},
    {v9_block_at("v9:lite_tail_on"), v9_block_at("v9:lite_tail_xyz"), veh_lite_type::nav_tail, false, false, 0},
};

// The reach of the landing and taxi lights from the old brightness value,
// rounded to floats at each step as the old format's own code did.
float landing_light_dist(float value)
{
  const float q = static_cast<float>(0.015 / static_cast<double>(value));
  const float s = static_cast<float>(std::sqrt(573.712646484375 / static_cast<double>(q)));
  return static_cast<float>(static_cast<double>(s) / 0.9582866930360133);
}

}  // namespace

void convert_one_attachment(veh_att_class& att, const veh_att_class_v9& old, const std::vector<veh_gear_class>& gear)
{
  att.v10_att_file_stl = old.text(att_name, att_name_len);
  att.v10_att_part = -1;
  att.v10_steers_with_gear = 0;
  att.gear_attach_mode = gear_att_mode::strut;
  att.v10_att_x_acf_prt_ref = att.v10_att_x_acf_prt_now = old.f32(att_x);
  att.v10_att_psi_ref = att.v10_att_psi_now = old.f32(att_psi);
  att.v10_att_y_acf_prt_ref = att.v10_att_y_acf_prt_now = old.f32(att_y);
  att.v10_att_the_ref = att.v10_att_the_now = old.f32(att_the);
  att.v10_att_z_acf_prt_ref = att.v10_att_z_acf_prt_now = old.f32(att_z);
  att.v10_att_phi_ref = att.v10_att_phi_now = old.f32(att_phi);

  const int f = old.i32(att_index);
  int g = -1;
  if (f >= strut_first && f <= strut_last) {
    g = f - strut_first;
    att.gear_attach_mode = gear_att_mode::strut_v9;
  } else if (f >= wheel_first && f <= wheel_last) {
    g = f - wheel_first;
    att.gear_attach_mode = gear_att_mode::wheel_v9;
  }
  if (g < 0) return;
  att.v10_att_part = wheel_fairing_part + g;
  if (static_cast<std::size_t>(g) >= gear.size()) return;
  att.v10_att_x_acf_prt_ref -= gear[g].gear_x;
  att.v10_att_y_acf_prt_ref -= gear[g].gear_y;
  att.v10_att_z_acf_prt_ref -= gear[g].gear_z;
}

void v9_convert_lights(veh_class& v, const veh_class_v9& old)
{
  const v9_block& b = old.blk;
  const bool strobe = b.i32(v9_block_at("acf/_beacon_is_strobe")) != 0;
  const bool steer = b.i32(v9_block_at("v9:lites_steer_with_gear")) != 0;
  const float dist = landing_light_dist(b.f32(v9_block_at("v9:lite_land_value")));
  const float width = b.f32(v9_block_at("v9:lite_land_width"));
  const float pitch = b.f32(v9_block_at("v9:lite_land_pitch"));

  v.lite.clear();
  for (const old_light& o : old_lights) {
    if (b.i32(o.flag) == 0) continue;
    veh_lite_type kind = o.kind;
    if (o.beacon) kind = strobe ? veh_lite_type::beacon_strobe : veh_lite_type::beacon_rotate;
    veh_lite_class l(kind, b.f32(o.xyz), b.f32(o.xyz + 4), b.f32(o.xyz + 8), 0, o.reach ? dist : 0.0f,
                     o.reach ? width : 0.0f);
    if (o.reach) {
      l.v10_att_the_ref = pitch;
      const int g = b.i32(o.gear_index);
      // A gear index past the old gear records names no gear.
      if (g >= 1 && g <= static_cast<int>(old.gear.size())) {
        const veh_gear_class_v9& r = old.gear[g - 1];
        l.v10_att_part = g + wheel_fairing_part - 1;
        if (steer && r.i32(v9_gear_at("v9:steers")) != 0) l.v10_steers_with_gear = 1;
        const float latE = r.f32(v9_gear_at("_gear/%d/_latE")), latR = r.f32(v9_gear_at("_gear/%d/_latR"));
        const float lonE = r.f32(v9_gear_at("_gear/%d/_lonE")), lonR = r.f32(v9_gear_at("_gear/%d/_lonR"));
        // Written as "not equal" so that a NaN counts as a difference.
        if (!(latE == latR) || !(lonE == lonR)) {
          if (kind == veh_lite_type::taxi)
            v.lite_equip.taxi_lite_off_on_retract_EQ = 1;
          else
            v.lite_equip.land_lite_off_on_retract_EQ = 1;
        }
        l.v10_att_the_ref = pitch - lonE;
      }
    }
    v.lite.push_back(l);
  }
}
