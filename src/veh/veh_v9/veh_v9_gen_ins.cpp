/*
 * Rewrites the old description of a generic instrument as key frames, within the same panel
 * record. panl_convert_gen_ins first settles the type and name, then the bus and lighting mode,
 * and last builds a gen_ins, whose scale and offset turn old values into frame inputs.
 */
#include <initializer_list>

#include "panel/ins_enum.h"
#include "veh/veh_v9/veh_v9_class.h"

namespace {

constexpr std::uint32_t lighting_mode = v9_panl_at("lighting_mode");
constexpr std::uint32_t bus_src = v9_panl_at("bus_src");
constexpr std::uint32_t digits = v9_panl_at("digits");
// Versions 900 to 902 describe a generic instrument by a scale and an
// offset, input break points with their outputs and curve powers, and the
// two outputs of a handle, in fields that later versions use otherwise.
constexpr std::uint32_t old_scale = v9_panl_at("dref_use_idx");
constexpr std::uint32_t old_offset = v9_panl_at("dref_lo_idx");
constexpr std::uint32_t old_handle_out1 = v9_panl_at("dref_hi_idx");
constexpr std::uint32_t old_handle_out2 = v9_panl_at("v9:handle_out2");
constexpr std::uint32_t old_inputs = v9_panl_at("v9:input_points");
constexpr std::uint32_t old_outputs = v9_panl_at("v9:output_points");
constexpr std::uint32_t old_powers = v9_panl_at("v9:powers");  // powers 2 to 4
constexpr std::uint32_t lo_yel_val = v9_panl_at("lo_yel_val");
constexpr std::uint32_t lo_red_val = v9_panl_at("lo_red_val");
constexpr std::uint32_t hi_yel_val = v9_panl_at("hi_yel_val");
constexpr std::uint32_t hi_red_val = v9_panl_at("hi_red_val");
constexpr std::uint32_t ins_type = v9_panl_at("ins_type");
constexpr std::uint32_t ins_size = v9_panl_at("ins_size");
constexpr std::uint32_t ins_specs = v9_panl_at("ins_specs");
constexpr std::uint32_t sub_type = v9_panl_at("v9:sub_type");
constexpr std::uint32_t kf_count = v9_panl_at("kf_count");
constexpr std::uint32_t kf_input = v9_panl_at("kf_input");
constexpr std::uint32_t kf_output = v9_panl_at("kf_output");
constexpr std::uint32_t kf_power = v9_panl_at("kf_power");
constexpr std::uint32_t name = v9_panl_at("name");
constexpr std::size_t name_len = 20;

constexpr std::int32_t bus_avionics_flag = 0x40000000;
constexpr std::int32_t lighting_mode_generic = 2;
constexpr int rotary_few_positions = 3;  // the sub-type of a rotary with fewer than 3 positions
constexpr int led_digits = 6;

struct key_frame {
  float input;
  float output;
  bool has_power;  // false: the stored power stays
  float power;
};

class gen_ins {
 public:
  explicit gen_ins(veh_panl_class_v9& r) : r(r), scale(r.f32(old_scale)), offset(r.f32(old_offset)) {}

  // Undoes value = input * scale + offset: with scale 2 and offset 10, a value of 14 becomes 2. A
  // scale of 0 has no inverse, so the result is then 0.
  float norm(float x) const { return scale != 0.0f ? (x - offset) / scale : 0.0f; }
  float in(int k) const { return r.f32(old_inputs + 4 * k); }
  float out(int k) const { return r.f32(old_outputs + 4 * k); }
  float power(int k) const { return r.f32(old_powers + 4 * (k - 2)); }  // k from 2 to 4

  void set(std::initializer_list<key_frame> frames)
  {
    r.set_i32(kf_count, static_cast<std::int32_t>(frames.size()));
    std::uint32_t k = 0;
    for (const key_frame& f : frames) {
      r.set_f32(kf_input + 4 * k, f.input);
      r.set_f32(kf_output + 4 * k, f.output);
      // The frame lists below leave out the power of their last frame; the record has room for ten
      // frames but only nine powers.
      if (f.has_power) r.set_f32(kf_power + 4 * k, f.power);
      ++k;
    }
  }

  veh_panl_class_v9& r;
  const float scale;
  const float offset;
};

// Pies and tapes: flat outside the two break points.
void two_point_range(gen_ins& g)
{
  // The outer frames lie one old unit beyond the break points and repeat their outputs. Inputs 0
  // and 100 with scale 1 and offset 0 give frames at -1, 0, 100 and 101.
  g.set({{g.norm(g.in(0) - 1.0f), g.out(0), true, 1.0f},
         {g.norm(g.in(0)), g.out(0), true, 1.0f},
         {g.norm(g.in(1)), g.out(1), true, 1.0f},
         {g.norm(g.in(1) + 1.0f), g.out(1), false, 0.0f}});
}

}  // namespace

void panl_convert_gen_ins(veh_class_v9& v9, int i)
{
  veh_panl_class_v9& r = v9.panl[static_cast<std::size_t>(i)];
  // Size 0 overrides the stored type. Such a record is left alone if it has no name, but with one
  // it still goes through the steps below.
  if (r.f32(ins_size) == 0.0f) r.set_i32(ins_type, -1);
  const int type = r.i32(ins_type);
  if (r.u8(name) == 0) {
    if (type == -1) return;
    r.set_text(name, name_len, inst_enum_to_string(type));
  }

  if (inst_is_generic(type) && (r.i32(bus_src) != 0 || r.i32(lighting_mode) != 0)) {
    // bus_src must be read before the next line overwrites it. A nonzero bus with ins_specs 2
    // becomes 0x40000002; a zero bus with ins_specs 0 and a nonzero lighting mode becomes 1.
    const std::int32_t avionics = r.i32(bus_src) != 0 ? bus_avionics_flag : 0;
    r.set_i32(bus_src, avionics | (r.u8(ins_specs) >= 2 ? 2 : 1));
    r.set_i32(lighting_mode, lighting_mode_generic);
  }

  gen_ins g(r);
  switch (type) {
    case inst_gen_rotary: {
      const int n = r.i32(digits);
      // digits holds the number of positions here: 4 positions give outputs 0 to 3 and sub-type 0.
      const float last = static_cast<float>(n) - 1.0f;
      g.set({{g.norm(0.0f), 0.0f, true, 1.0f}, {g.norm(last), last, false, 0.0f}});
      r.set_i32(sub_type, n < 3 ? rotary_few_positions : 0);
      break;
    }
    case inst_gen_rheostat:
    case inst_gen_rheostat_oneway:
      // The outputs are the break points in old units; only the inputs are normalised.
      g.set({{g.norm(g.in(0)), g.in(0), true, 1.0f}, {g.norm(g.in(1)), g.in(1), false, 0.0f}});
      break;
    case inst_gen_handle:
      // Handle inputs go in unscaled, unlike those of the other types.
      g.set({{g.in(0), r.f32(old_handle_out1), true, 1.0f}, {g.in(1), r.f32(old_handle_out2), false, 0.0f}});
      break;
    case inst_gen_LED:
    case inst_gen_rolling:
      // With scale 10 and offset 5, input 0 gives output 5 and input 1 gives output 15.
      g.set({{g.norm(g.offset), g.offset, true, 1.0f},
             {g.norm(g.offset + g.scale), g.offset + g.scale, false, 0.0f}});
      r.set_i32(digits, led_digits);
      break;
    case inst_gen_needle:
      // The stored powers 2 to 4 go to the first three break points; the outer frames repeat the
      // end outputs, so the curve is flat at both ends.
      g.set({{g.norm(g.in(0) - 1.0f), g.out(0), true, 1.0f},
             {g.norm(g.in(0)), g.out(0), true, g.power(2)},
             {g.norm(g.in(1)), g.out(1), true, g.power(3)},
             {g.norm(g.in(2)), g.out(2), true, g.power(4)},
             {g.norm(g.in(3)), g.out(3), true, 1.0f},
             {g.norm(g.in(3) + 1.0f), g.out(3), false, 0.0f}});
      break;
    case inst_gen_pie:
      two_point_range(g);
      // Normalised like the frame inputs, to stay on the same scale as them.
      for (const std::uint32_t at : {lo_yel_val, lo_red_val, hi_yel_val, hi_red_val}) r.set_f32(at, g.norm(r.f32(at)));
      break;
    case inst_gen_tape:
      two_point_range(g);
      break;
    default:
      break;
  }
}
