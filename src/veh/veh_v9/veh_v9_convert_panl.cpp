/*
 * Converts the panel instrument records of the version-9 mirror into the current design's panel
 * list, one for one and in the same order. v9_convert_panels picks the work by instrument type:
 * ins_group records get their display conditions, generic types get the conditions and the full
 * generic settings, and other types get their lighting mode limited. copy_common then runs for
 * every record and must come last, as it reads that lighting mode. Old enumeration values pass
 * through small tables on the way.
 */
#include "veh/veh_v9/veh_v9_convert_panl.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "veh/veh.h"
#include "veh/veh_v9/veh_v9_class.h"

namespace {

constexpr int ins_group = 889;
// A type missing from this list loses its generic settings in the conversion and has its lighting
// mode limited instead.
constexpr int generic_types[] = {795, 796, 797, 798, 799, 800, 801, 802, 803, 804, 875, 876, 890, 893, 895, 896, 897};

// Old enumeration values and their current ones.
constexpr int radio_9_10[] = {0, 1, 2, 3, 4};
constexpr int rotary_9_10[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int deflect_9_10[] = {0, 1, 2, 3, 4};
constexpr int map_orient_9_10[] = {0, 1, 2, 3};
constexpr int cursor_9_10[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// The one table here that changes values: old 1 becomes 4 and old 4 becomes 1, while the others
// stay the same.
constexpr int lit_mode_9_10[] = {0, 4, 2, 3, 1, 5, 6, 7};

// A value the table does not know passes unchanged.
int remap(std::span<const int> table, int old)
{
  // A negative value fails the first test and so never reaches the cast or the index.
  return old >= 0 && static_cast<std::size_t>(old) < table.size() ? table[old] : old;
}

bool is_generic(int type) { return std::ranges::find(generic_types, type) != std::end(generic_types); }

// An old text buffer into a current one: up to its first zero, and always
// ended within the current buffer.
template <std::size_t L>
void copy_text(char (&to)[L], const veh_panl_class_v9& r, std::uint32_t from, std::size_t len)
{
  // One byte is held back for the closing zero: a current buffer of 32 takes at most 31
  // characters. Clearing the whole buffer first supplies that zero and removes what an earlier,
  // longer text left behind.
  const std::string s = r.text(from, std::min(len, L - 1));
  std::memset(to, 0, L);
  std::memcpy(to, s.data(), s.size());
}

void copy_conditions(veh_panl_class& p, const veh_panl_class_v9& r)
{
  copy_text(p.dataref_lo, r, v9_panl_at("dataref_lo"), panl_name_len);
  copy_text(p.dataref_eq, r, v9_panl_at("dataref_eq"), panl_name_len);
  copy_text(p.dataref_hi, r, v9_panl_at("dataref_hi"), panl_name_len);
  p.check_lo = r.f32(v9_panl_at("check_lo"));
  p.check_eq = r.f32(v9_panl_at("check_eq"));
  p.check_hi = r.f32(v9_panl_at("check_hi"));
  p.dref_lo_idx = r.i32(v9_panl_at("dref_lo_idx"));
  p.dref_eq_idx = r.i32(v9_panl_at("dref_eq_idx"));
  p.dref_hi_idx = r.i32(v9_panl_at("dref_hi_idx"));
}

void copy_generic(veh_panl_class& p, const veh_panl_class_v9& r)
{
  copy_text(p.pngfile, r, v9_panl_at("pngfile"), panl_name_len);
  copy_text(p.dataref_use, r, v9_panl_at("dataref_use"), panl_name_len);
  copy_text(p.cmdstring, r, v9_panl_at("cmdstring"), panl_name_len);
  p.digits = r.i32(v9_panl_at("digits"));
  p.decimals = r.i32(v9_panl_at("decimals"));
  p.dref_use_idx = r.i32(v9_panl_at("dref_use_idx"));
  p.rhe_step1 = r.f32(v9_panl_at("rhe_step1"));
  p.rhe_step2 = r.f32(v9_panl_at("rhe_step2"));
  p.lo_yel_val = r.f32(v9_panl_at("lo_yel_val"));
  p.lo_red_val = r.f32(v9_panl_at("lo_red_val"));
  p.hi_yel_val = r.f32(v9_panl_at("hi_yel_val"));
  p.hi_red_val = r.f32(v9_panl_at("hi_red_val"));

  // Version 9 kept one sub-type word for what are now separate settings.
  const int w = r.i32(v9_panl_at("v9:sub_type"));
  // The same word goes to all eight settings. With 6, rotary_type finds 6 in its table, radio_type
  // is past the end of its table and keeps 6, and has_detents receives 6 as well, not just 0 or 1.
  p.radio_type = remap(radio_9_10, w);
  p.has_detents = w;
  p.is_vertical = w;
  p.rotary_type = remap(rotary_9_10, w);
  p.deflect_src = remap(deflect_9_10, w);
  p.wrap_rheo = w;
  p.led_rows = w;
  p.map_layer = w;

  // The old record holds room for the tenth power in the label's first bytes.
  p.kf_count = std::clamp(r.i32(v9_panl_at("kf_count")), 0, panl_key_frames);
  // The clamped count keeps the loop inside the current arrays; a negative old count copies no
  // frames. Entries from kf_count on are not written.
  for (int k = 0; k < p.kf_count; ++k) {
    p.kf_input[k] = r.f32(v9_panl_at("kf_input") + 4 * k);
    p.kf_output[k] = r.f32(v9_panl_at("kf_output") + 4 * k);
    p.kf_power[k] = r.f32(v9_panl_at("kf_power") + 4 * k);
  }

  p.is_draggable = r.i32(v9_panl_at("is_draggable"));
  p.offset = r.f32(v9_panl_at("offset"));
  p.clip = r.i32(v9_panl_at("clip"));
  // One 32-bit word serves three settings, as a float or as an integer. The bit cast keeps the
  // bits where a plain conversion would change them: 0x3F800000 gives a deflect_offset of 1.0 and
  // a period_width of 1065353216.
  const std::int32_t v = r.i32(v9_panl_at("deflect_offset"));
  p.deflect_offset = std::bit_cast<float>(v);
  p.period_width = v;
  p.map_orientation = remap(map_orient_9_10, v);
  p.custom_cursor = remap(cursor_9_10, r.i32(v9_panl_at("custom_cursor")));
  p.click_dx = r.i32(v9_panl_at("click_dx"));
  p.click_dy = r.i32(v9_panl_at("click_dy"));
  p.click_rad_dy = r.f32(v9_panl_at("click_rad_dy"));
  p.needle_offset_x = r.f32(v9_panl_at("needle_offset_x"));
  p.needle_offset_y = r.f32(v9_panl_at("needle_offset_y"));
}

void copy_common(veh_panl_class& p, const veh_panl_class_v9& r)
{
  p.light_rheo = r.i32(v9_panl_at("light_rheostat"));
  // Reads the mode after v9_convert_panels may have reset it. An old 1 ends up as 4 for any type,
  // while an old 2 stays 2 for a generic instrument and becomes 0 for the others.
  p.lighting_mode = remap(lit_mode_9_10, r.i32(v9_panl_at("lighting_mode")));
  p.ins_size = r.f32(v9_panl_at("ins_size"));
  p.bus_src = r.i32(v9_panl_at("bus_src"));
  p.ins_x = r.f32(v9_panl_at("ins_x"));
  p.ins_y = r.f32(v9_panl_at("ins_y"));
  p.ins_specs = r.u8(v9_panl_at("ins_specs"));
  // The two top bits of the old flag byte have no meaning any more.
  p.edit_flags = r.u8(v9_panl_at("edit_flags")) & 0x3f;
  p.parent = r.i16(v9_panl_at("parent"));
  // The old record keeps the instrument's rectangle in the same place; the
  // panel build sets it again.
  const std::uint32_t box = v9_panl_at("v9:further_values");
  // Four floats in a row, in the order left, bottom, right, top.
  p.box_l = r.f32(box);
  p.box_b = r.f32(box + 4);
  p.box_r = r.f32(box + 8);
  p.box_t = r.f32(box + 12);
  copy_text(p.name, r, v9_panl_at("name"), panl_label_len);
  p.dx_bl = r.f32(v9_panl_at("dx_bl"));
  p.dy_bl = r.f32(v9_panl_at("dy_bl"));
  p.dx_tl = r.f32(v9_panl_at("dx_tl"));
  p.dy_tl = r.f32(v9_panl_at("dy_tl"));
  p.dx_br = r.f32(v9_panl_at("dx_br"));
  p.dy_br = r.f32(v9_panl_at("dy_br"));
  p.dx_tr = r.f32(v9_panl_at("dx_tr"));
  p.dy_tr = r.f32(v9_panl_at("dy_tr"));
  // Both texts come from the property lines, which the reader takes from version 920 on; for files
  // up to 902 they are empty.
  p.comment = r.comment;
  p.tooltip = r.tooltip;
}

}  // namespace

void v9_convert_panels(veh_class& v, veh_class_v9& old)
{
  v.panl.resize(old.panl.size());
  for (std::size_t i = 0; i < old.panl.size(); ++i) {
    veh_panl_class_v9& r = old.panl[i];
    veh_panl_class& p = v.panl[i];
    p.ins_type = r.i32(v9_panl_at("ins_type"));
    // ins_group is not among the generic types, so such a record also goes through the else branch
    // below.
    if (p.ins_type == ins_group) copy_conditions(p, r);
    if (is_generic(p.ins_type)) {
      copy_conditions(p, r);
      copy_generic(p, r);
    } else {
      const std::uint32_t mode = v9_panl_at("lighting_mode");
      const int m = r.i32(mode);
      // Outside the generic types just the old modes 0, 1 and 7 are kept. The reset is written
      // into the mirror itself, so copy_common sees it, and converting the same mirror again gives
      // the same result.
      if (m != 0 && m != 1 && m != 7) r.set_i32(mode, 0);
    }
    copy_common(p, r);
  }
}
