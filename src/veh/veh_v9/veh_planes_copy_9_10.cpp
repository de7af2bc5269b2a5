/*
 * Converts the version-9 mirror pv9, already filled by read_v9_veh, into the current design.
 * copy_9_10 first turns the fields that kept their meaning into properties and lets the design
 * load them through its own IO_pmap. The later steps write further values straight into the
 * design, such as texts, geometry, engine types, attachments, panels and lights. They must come
 * after the property load, and the attachments also need the gear records to be filled by then.
 * The direct record copies stop at the shorter of the old and the current list.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "utl/io_pmap.h"
#include "veh/veh.h"
#include "veh/veh_v9/veh_v9_class.h"
#include "veh/veh_v9/veh_v9_convert_att.h"
#include "veh/veh_v9/veh_v9_convert_panl.h"
#include "veh/veh_v9/veh_v9_plain_copy.h"

namespace {

constexpr float jett_mass_limit = 9999999.0f;  // a larger jettison mass meant none
constexpr std::uint32_t name_len = 40;          // the old fixed name buffers

template <std::size_t N, class T>
void copy_floats(const v9_image<N>& from, std::uint32_t at, T* to, std::size_t count)
{
  // The source offset counts bytes and the target index counts floats, hence the factor of 4:
  // element 3 is read 12 bytes past at.
  for (std::size_t n = 0; n < count; ++n) to[n] = from.f32(at + 4 * n);
}

// The text buffers the current design keeps at the same length, byte for byte.
template <std::size_t L>
void copy_text_buffer(const v9_block& b, std::uint32_t at, char (&to)[L])
{
  std::memcpy(to, b.raw() + at, L);
}

void copy_texts(veh_class& v, const v9_block& b)
{
  copy_text_buffer(b, v9_block_at("acf/_tailnum"), v.acf_tailnum);
  copy_text_buffer(b, v9_block_at("acf/_author"), v.acf_author);
  copy_text_buffer(b, v9_block_at("acf/_descrip"), v.acf_descrip);
  copy_text_buffer(b, v9_block_at("acf/_notes"), v.acf_notes);
  copy_text_buffer(b, v9_block_at("acf/_ICAO"), v.acf_ICAO);
  const std::uint32_t call = v9_block_at("acf/_callsign");
  // An empty old callsign leaves the design's own value alone, which is why copy_plain_fields
  // drops that key as well.
  if (b.u8(call) != 0) v.acf_callsign = b.text(call, name_len);
}

void copy_aircraft(veh_class& v, const v9_block& b)
{
  v.acf_m_jett = b.f32(v9_block_at("acf/_m_jett"));
  if (v.acf_m_jett > jett_mass_limit) v.acf_m_jett = 0.0f;
  // These three wing values are fixed here, not read from the old block.
  v.acf_wing_frac_mass = 0.25f;
  v.acf_wing_mid_dihed_per_g = 1.0f;
  v.acf_wing_damp_rat = 1.0f;
  // The count is in floats, not tanks: at most 27 are read, and fewer when the current array is
  // smaller.
  copy_floats(b, v9_block_at("acf/_tank_xyz/%d,%d"), &v.acf_tank_xyz[0][0],
              std::min<std::size_t>(sizeof v.acf_tank_xyz / sizeof(float), 27));
}

void copy_engines(veh_class& v, const veh_class_v9& o)
{
  // One index runs through the old engine records, the engines and the parts, so the shortest of
  // the three sets the limit.
  const std::size_t n = std::min({o.engn_prop.size(), v.engn.size(), v.part.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const veh_engn_prop_class_v9& r = o.engn_prop[i];
    v.engn[i].type = r.i32(v9_at(v9_engn_prop_fields, "_engn/%d/_type"));
    // The propeller parts turn by the angles of their engine record.
    v.part[i].part_the = r.f32(v9_at(v9_engn_prop_fields, "_part/%d/_part_the"));
    v.part[i].part_psi = r.f32(v9_at(v9_engn_prop_fields, "_part/%d/_part_psi"));
  }
}

void copy_wings(veh_class& v, const veh_class_v9& o)
{
  const v9_block& b = o.blk;
  const std::size_t n = std::min(o.wing.size(), v.wing.size());
  for (std::size_t i = 0; i < n; ++i) {
    const veh_wing_class_v9& r = o.wing[i];
    veh_wing_class& w = v.wing[i];
    w.rev_con = r.u8(v9_wing_at("_wing/%d/_rev_con"));
    // The rib tables lie in the whole-aircraft block, not in the wing record. Each wing owns
    // wing_ribs floats in a row, so wing 2 starts 8 * wing_ribs bytes after wing 0.
    copy_floats(b, v9_block_at("_wing/%d/_c_off_for_RIB/%d") + 4 * wing_ribs * i, w.c_off_for_RIB, wing_ribs);
    copy_floats(b, v9_block_at("_wing/%d/_c_rat_for_RIB/%d") + 4 * wing_ribs * i, w.c_rat_for_RIB, wing_ribs);
    copy_floats(r, v9_wing_at("_wing/%d/_ca_xyz/%d,%d"), &w.ca_xyz[0][0], wing_pts * 3);
    // A dihedral past the vertical was the old way to draw a left-hand surface.
    w.dihed_design = r.f32(v9_wing_at("_wing/%d/_dihed_design"));
    // A dihedral of 170 becomes 10 and a positive is_right_mult becomes -1. Exactly 90 stays as it
    // is. The flip starts from the sign the design already holds, so running this step twice would
    // undo it.
    if (std::fabs(w.dihed_design) > 90.0f) {
      w.dihed_design = 180.0f - w.dihed_design;
      w.is_right_mult = w.is_right_mult > 0.0f ? -1.0f : 1.0f;
    }
  }
}

void copy_parts(veh_class& v, const veh_class_v9& o)
{
  const std::size_t n = std::min(o.part.size(), v.part.size());
  for (std::size_t i = 0; i < n; ++i) {
    const veh_part_class_v9& r = o.part[i];
    veh_part_class& p = v.part[i];
    // The old value is a 32-bit integer and the current one a byte, so just the low eight bits are
    // kept.
    p.part_specs_eq = static_cast<unsigned char>(r.i32(v9_at(v9_part_fields, "_part/%d/_part_specs_eq")));
    // The float counts here come from the current arrays. Their dimensions must therefore match
    // the old record's, or values would be read from the wrong places.
    copy_floats(r, v9_at(v9_part_fields, "_part/%d/_geo_xyz/%d,%d,%d"), &p.geo_xyz[0][0][0],
                sizeof p.geo_xyz / sizeof(float));
    copy_floats(r, v9_at(v9_part_fields, "_part/%d/_nrm_xyz/%d,%d,%d"), &p.nrm_xyz[0][0][0],
                sizeof p.nrm_xyz / sizeof(float));
    copy_floats(r, v9_at(v9_part_fields, "_part/%d/_st/%d,%d,%d"), &p.st[0][0][0], sizeof p.st / sizeof(float));
    std::memcpy(p.locked, r.raw() + v9_at(v9_part_fields, "_part/%d/_locked/%d,%d"), sizeof p.locked);
  }
}

// Serves doors and speed brakes, which share one old record type. angle_now is set for the speed
// brakes alone; for doors the old current angle is not copied here.
void copy_doors(std::vector<veh_door_class>& to, const std::vector<veh_door_class_v9>& from, bool angle_now)
{
  const std::size_t n = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < n; ++i) {
    copy_floats(from[i], v9_at(v9_door_fields, "_door/%d/_geo/%d,%d,%d"), &to[i].geo[0][0][0],
                sizeof to[i].geo / sizeof(float));
    copy_floats(from[i], v9_at(v9_door_fields, "_door/%d/_nrm/%d,%d,%d"), &to[i].nrm[0][0][0],
                sizeof to[i].nrm / sizeof(float));
    if (angle_now) to[i].ang_now = from[i].f32(v9_at(v9_door_fields, "_door/%d/_ang_now"));
  }
}

// Adds the fields of each record to props under the record's index. Speed brakes are read by the
// door table, whose keys begin with "_door/", so from and to give the prefix to replace; otherwise
// they would collide with the doors.
template <class R>
void put_list(io_pmap_map& props, const std::vector<R>& list, std::string_view from = {}, std::string_view to = {})
{
  for (std::size_t i = 0; i < list.size(); ++i)
    v9_put_plain_fields(props, R::fields, list[i].raw(), static_cast<int>(i), from, to);
}

// Every field that kept its meaning, through the design's own key list.
void copy_plain_fields(veh_class& v, const veh_class_v9& o)
{
  io_pmap_class map(IO_read);
  v9_put_plain_fields(map.props, v9_block::fields, o.blk.raw(), -1);
  map.props.erase("acf/_callsign");  // kept as cleared when the old one is empty
  put_list(map.props, o.engn_prop);
  put_list(map.props, o.wing);
  put_list(map.props, o.part);
  put_list(map.props, o.gear);
  put_list(map.props, o.door);
  put_list(map.props, o.sbrk, "_door/", "_sbrk/");
  put_list(map.props, o.slid);
  // The engine type is stored by name in the current key list.
  for (std::size_t i = 0; i < o.engn_prop.size(); ++i) map.props.erase(v9_key("_engn/%d/_type", {{static_cast<int>(i)}}));
  // The design reads from the map here, so the keys to be left out have to be erased before this
  // call.
  v.IO_pmap(map);
}

void copy_attachments(veh_class& v, const veh_class_v9& o)
{
  // The internal flags sit in the whole-aircraft block as one 32-bit integer per weapon
  // attachment, so they are fetched by index next to the record itself.
  const std::uint32_t internal = v9_block_at("_wpna/%d/_v10_is_internal");
  for (std::size_t i = 0; i < std::min(o.wpna.size(), v.wpna.size()); ++i) {
    convert_one_attachment(v.wpna[i], o.wpna[i], v.gear);
    v.wpna[i].v10_is_internal = o.blk.i32(internal + 4 * i);
  }
  for (std::size_t i = 0; i < std::min(o.obja.size(), v.obja.size()); ++i)
    convert_one_attachment(v.obja[i], o.obja[i], v.gear);
}

}  // namespace

void veh_class::copy_9_10()
{
  // The mirror is taken as non-const because v9_convert_panels may change the lighting mode of its
  // panel records.
  veh_class_v9& o = pv9;
  copy_plain_fields(*this, o);
  copy_texts(*this, o.blk);
  copy_aircraft(*this, o.blk);
  copy_engines(*this, o);
  copy_wings(*this, o);
  copy_parts(*this, o);
  copy_doors(door, o.door, false);
  copy_doors(sbrk, o.sbrk, true);
  for (std::size_t i = 0; i < std::min(o.wpn.size(), wpn.size()); ++i) wpn[i] = o.wpn[i];
  copy_attachments(*this, o);
  v9_convert_panels(*this, o);
  // The mirror holds v9_spotlights names, so veh_spotlights must not be larger than that.
  for (int n = 0; n < veh_spotlights; ++n) spot_dref_name[n] = o.spotlight_ref[n];
  v9_convert_lights(*this, o);
  tip_nav_lite_setting = o.blk.i32(v9_block_at("v9:nav_light_setting"));
  tip_tail_lite_setting = o.blk.i32(v9_block_at("v9:tail_light_setting"));
}
