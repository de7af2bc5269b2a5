/*
 * Reads the body of a version-8 object line by line, filling the shared vertex and index pool, and
 * turns the command lines into builder calls. build_obs_v8 drives the loop: read_line tries a
 * first keyword table, then the standard shader reader, then a second table, and the chosen
 * handler reports how the reading goes on. POINT_COUNTS sizes the tables, the table lines fill
 * them in file order, and draw commands are checked against what has been read so far, so the
 * points a command uses must stand above it. Animation key lines change the animation added last.
 * Lines nobody takes are skipped.
 */
#include "obj/obj_read_v8.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cmnd/cmnd.h"
#include "files/paths.h"
#include "obj/obj_command_builder.h"
#include "obj/obj_conditionals.h"
#include "obj/obj_light_table.h"
#include "obj/obj_registry.h"
#include "plugins/zvpm_bridge.h"
#include "render/ren_std_shader_block.h"
#include "shell/shell_globals.h"
#include "sim/folder_of_path.h"
#include "utl/xmap.h"
#include "world/yter_surfaces.h"

namespace {

constexpr int default_hard_surface = 12;
// These codes are handed to the builder's accum_blend and set_global_blending.
constexpr int32_t blend_normal = 1, blend_no_blend = 2, blend_shadow = 3;
constexpr float default_no_blend_cutoff = 0.5f;
// The bounds apply to the squared length, which spares a square root; they let through lengths
// from about 0.995 to 1.005.
constexpr float normal_len_sq_min = 0.99f, normal_len_sq_max = 1.01f;
constexpr float deg_to_rad = 0.017453294f;
// This is both the number of indices on an IDX10 line and the divisor point_counts uses to find
// the fewest lines that can hold the indices.
constexpr int idx10_count = 10;
constexpr int floats_per_light_vertex = 6;
// A valid region is at least 0 and below this count.
constexpr int32_t cockpit_regions = 4;  // panel regions 0 to 3
constexpr int custom_light_numbers = 12;
constexpr int32_t light_kind_custom_spill = 6, light_kind_custom = 7;

// How a line leaves the reading: on to the next line (`taken` when the
// handler has already moved there), the end of the reading, or a refusal.
enum class line_end { next, taken, stop, refuse };

// The state of one build_obs_v8 call. The builder, object and scanner are references owned by the
// caller, so the reader must not outlive them.
struct v8_reader {
  v8_reader(OBJ_command_builder& builder, obj_mod_struct& o, xmap_class& scanner) : b(builder), obj(o), x(scanner) {}

  OBJ_command_builder& b;
  obj_mod_struct& obj;
  xmap_class& x;
  // The sizes from the latest POINT_COUNTS line. They are zero until one is read, so a table line
  // before any POINT_COUNTS ends the reading.
  int32_t decl_vt = 0, decl_line = 0, decl_lite = 0, decl_idx = 0;
  // The next free slot of each table, which is also the number of entries read. A further
  // POINT_COUNTS replaces the declared sizes but leaves these running, so filling carries on where
  // it stood.
  int32_t next_vt = 0, next_line = 0, next_lite = 0, next_idx = 0;
  // Set by the first line of each texture kind; the keyword table then no longer offers that
  // keyword.
  bool tex_seen = false, lit_seen = false, nrm_seen = false;
  // Latched by the first normal of the wrong length, so the log gets one warning per object rather
  // than one per vertex.
  bool bad_normals = false;
  bool debug = false;
  // Worked out from the scanner's path before the first line is read, and handed to the standard
  // shader reader.
  std::string folder;
  std::vector<OBJ_lightinfo> table_lights;  // LIGHT_NAMED and LIGHT_PARAM
  int64_t file_lines = -1;  // not counted yet

  // Each scan moves the cursor, so the order of calls is the order of the operands on the line.
  // Callers that pass several numbers to one function read them into locals first, because C++
  // does not fix the order in which arguments are evaluated.
  float num() { return x.TXT_flt_scan(); }
  int32_t integer() { return x.TXT_int_scan(); }
  std::string word()
  {
    std::string w;
    x.TXT_str_scan_space(&w);
    return w;
  }

  // Refuses the object with a line naming the fault and the line it is on.
  line_end refuse(const std::string& why)
  {
    // The handler passes the returned value straight on, which makes the main loop stop and
    // build_obs_v8 return obj_v8_refused.
    xer_write("ERROR: object " + obj.path + " " + why + "\n");
    x.TXT_xer_line();
    return line_end::refuse;
  }

  // Vertices and indices actually read so far (a later, smaller
  // POINT_COUNTS may have cut the tables below what was read).
  int32_t vt_read() const { return std::min(next_vt, obj.pool.vt_count); }
  int32_t lines_read() const { return std::min(next_line, obj.pool.line_count); }
  // Clamped to the table's present size, so that range_ok never walks past the end of the vector
  // after a smaller POINT_COUNTS.
  int32_t idx_read() const { return std::min(next_idx, static_cast<int32_t>(obj.pool.indices.size())); }

  // Whether indices [first, first + count) were read and each names one of
  // the first `limit` vertices of its kind.
  bool range_ok(int32_t first, int32_t count, int32_t limit) const
  {
    // The sum is taken in 64 bits, since first = 2147483647 with count = 1 would overflow 32. An
    // empty range passes when first is no more than the number of indices read.
    if (first < 0 || count < 0 || static_cast<int64_t>(first) + count > idx_read()) return false;
    const auto* p = obj.pool.indices.data() + first;
    // A negative index in the file was stored as a very large unsigned value, so this one
    // comparison rejects it together with indices that are too high. With a limit of 0 any index
    // fails.
    return std::all_of(p, p + count, [limit](uint32_t i) { return i < static_cast<uint32_t>(limit); });
  }
};

// Lines of the whole file, counting a last line without a line end;
// counted once per file, however many POINT_COUNTS lines it has.
int64_t lines_in_file(v8_reader& r)
{
  if (r.file_lines < 0) r.file_lines = r.x.begin ? std::count(r.x.begin, r.x.end, '\n') + 1 : 0;
  return r.file_lines;
}

line_end point_counts(v8_reader& r)
{
  // The operands stand in the order vertices, line vertices, light vertices, indices.
  const int32_t vt = r.integer(), line = r.integer(), lite = r.integer(), idx = r.integer();
  if (vt < 0 || line < 0 || lite < 0 || idx < 0) return r.refuse("has a negative count in POINT_COUNTS.");
  // Each vertex takes a line and each line holds at most ten indices, so
  // counts the file cannot hold are refused before anything is sized by
  // them.
  const int64_t need = std::max<int64_t>(0, vt - r.next_vt) + std::max<int64_t>(0, line - r.next_line) +
                       std::max<int64_t>(0, lite - r.next_lite) +
                       (std::max<int64_t>(0, idx - r.next_idx) + idx10_count - 1) / idx10_count;
  // Only entries still to be read count towards the need. With nothing read yet, 100 vertices and
  // 25 indices need 100 + (25 + 9) / 10 = 103 lines, so a file of 102 lines is refused and one of
  // 103 passes.
  if (need > lines_in_file(r)) return r.refuse("declares more points in POINT_COUNTS than the file holds.");
  r.decl_vt = vt, r.decl_line = line, r.decl_lite = lite, r.decl_idx = idx;
  // The tables take their size here, before any entry is stored; the fill handlers rely on it when
  // they write by position.
  r.obj.pool.set_counts(vt, line);
  r.b.accum_lite_table_size(lite);
  // Resizing keeps the indices already read and sets new slots to 0. A smaller count cuts the tail
  // off, which idx_read allows for.
  r.obj.pool.indices.resize(static_cast<size_t>(idx), 0);
  return line_end::next;
}

line_end vt(v8_reader& r)
{
  // A vertex line beyond the declared count ends the reading without an error, and the object
  // keeps what was built up to there. The test comes before the write, so next_vt stays a valid
  // position.
  if (r.next_vt >= r.decl_vt) return line_end::stop;
  float v[obj_floats_per_vt];
  for (float& f : v) f = r.num();
  r.obj.pool.set_nth_st(r.next_vt++, v);
  if (!r.bad_normals) {
    // Elements 3 to 5 are the normal. A normal of 0 0 1 gives 1.0 and passes, while 0 0 0.9 gives
    // 0.81 and sets the flag.
    const float len_sq = v[3] * v[3] + v[4] * v[4] + v[5] * v[5];
    if (len_sq < normal_len_sq_min || len_sq > normal_len_sq_max) r.bad_normals = true;
  }
  return line_end::next;
}

line_end vline(v8_reader& r)
{
  // As with VT, a line past the declared count ends the reading quietly.
  if (r.next_line >= r.decl_line) return line_end::stop;
  float v[obj_floats_per_line];
  for (float& f : v) f = r.num();
  r.obj.pool.set_nth_rgb(r.next_line++, v);
  return line_end::next;
}

line_end vlight(v8_reader& r)
{
  if (r.next_lite >= r.decl_lite) return line_end::stop;
  float v[floats_per_light_vertex];
  for (float& f : v) f = r.num();
  // The light vertex goes to the builder without a position, so next_lite is counted here only to
  // compare it with the declared size.
  r.b.accum_lite_table(v);
  ++r.next_lite;
  return line_end::next;
}

line_end idx(v8_reader& r)
{
  if (r.next_idx >= r.decl_idx) return line_end::stop;
  // The value is stored unchecked, because the vertices it names may come later in the file;
  // range_ok tests it when a TRIS or LINES command uses it.
  r.obj.pool.indices[static_cast<size_t>(r.next_idx++)] = static_cast<uint32_t>(r.integer());
  return line_end::next;
}

line_end idx10(v8_reader& r)
{
  // A full table ends the reading, as for IDX, but a partly filled one with fewer than ten free
  // slots is refused. With 25 declared and 20 read, 5 slots remain, so the line is refused before
  // any of its indices is written.
  if (r.next_idx >= r.decl_idx) return line_end::stop;
  if (r.decl_idx - r.next_idx < idx10_count) return r.refuse("has an IDX10 line past its declared index count.");
  for (int k = 0; k < idx10_count; ++k) r.obj.pool.indices[static_cast<size_t>(r.next_idx++)] = static_cast<uint32_t>(r.integer());
  return line_end::next;
}

line_end tris(v8_reader& r)
{
  const int32_t first = r.integer(), count = r.integer();
  // The vertex limit is what has been read, not what was declared, so a TRIS line above the
  // vertices it uses is refused.
  if (!r.range_ok(first, count, r.vt_read()))
    return r.refuse("has a TRIS range that reaches past its indices or vertices.");
  r.b.accum_tri_idx(first, count);
  return line_end::next;
}

line_end lines(v8_reader& r)
{
  const int32_t first = r.integer(), count = r.integer();
  // The same test as for TRIS, but the indices are held against the line vertices, which are
  // numbered separately from the mesh vertices.
  if (!r.range_ok(first, count, r.lines_read()))
    return r.refuse("has a LINES range that reaches past its indices or line vertices.");
  r.b.accum_line_idx(first, count);
  return line_end::next;
}

line_end lights(v8_reader& r)
{
  const int32_t first = r.integer(), count = r.integer();
  // LIGHTS names a range of light vertices directly, without going through the index table, so
  // only the range itself is checked, against the builder's own count.
  if (first < 0 || count < 0 || static_cast<int64_t>(first) + count > r.b.lite_table_count())
    return r.refuse("has a LIGHTS range that reaches past its light vertices.");
  r.b.accum_lite_idx(first, count);
  return line_end::next;
}

std::string texture_word(v8_reader& r)
{
  std::string name = r.word();
  // Directory separators in the file's name are converted before the builder sees it; all three
  // texture handlers go through here.
  set_path_to_right_dirchars(name);
  return name;
}

line_end texture(v8_reader& r)
{
  // From now on the keyword table passes over TEXTURE, so a second such line leaves this texture
  // in place as far as this handler goes.
  r.tex_seen = true;
  r.b.set_texture(texture_word(r), false);
  return line_end::next;
}

line_end texture_lit(v8_reader& r)
{
  r.lit_seen = true;
  r.b.set_texture_lit(texture_word(r));
  return line_end::next;
}

line_end texture_nrm(v8_reader& r)
{
  r.nrm_seen = true;
  r.b.set_texture_nrm(texture_word(r));
  return line_end::next;
}

line_end hard(v8_reader& r, int32_t extra_bits)
{
  const int code = yter_surface_table::make_surface_code_from_name(r.word(), default_hard_surface);
  // The extra bits are added on top of the surface code: none for ATTR_hard, the deck bit for
  // ATTR_hard_deck.
  r.b.accum_hard(code | extra_bits);
  return line_end::next;
}

int32_t layer_value(const std::string& name, int32_t offset)
{
  // Some groups have two bases, so that negative offsets count down from the start of the group
  // and positive ones count up from its end. For shoulders, -1 gives 69, 0 gives 70 and 1 gives
  // 91.
  static constexpr struct {
    const char* name;
    int32_t base_low;   // offset 0 or below
    int32_t base_high;  // offset above 0
  } groups[] = {
      {"terrain", 5, 5},          {"beaches", 25, 25},     {"shoulders", 70, 90},  {"taxiways", 100, 1000},
      {"runways", 1100, 1900},    {"markings", 1920, 1920}, {"airports", 60, 1930}, {"footprints", 1940, 1940},
      {"roads", 1950, 1950},      {"objects", 1960, 1960},  {"light_objects", 1965, 1965}, {"cars", 1970, 1970},
  };
  constexpr int32_t unknown_group = 1960;
  for (const auto& g : groups)
    if (name == g.name) return offset + (offset > 0 ? g.base_high : g.base_low);
  // An unknown name gives 1960, the base of the objects group, and its offset is dropped.
  return unknown_group;
}

line_end layer_group(v8_reader& r, int32_t& out)
{
  // The name must be taken from the line before the offset, hence the separate statement.
  const std::string name = r.word();
  out = layer_value(name, r.integer());
  return line_end::next;
}

// ---- animation, cockpit, manipulators, custom lights and smoke -------------

data_ref dataref(v8_reader& r) { return data_ref(r.word().c_str()); }

// Keeps the table sorted by input; an equal input takes the new output.
void insert_key(std::vector<obj_key_frame>& table, double in, double out)
{
  // The search needs the table already sorted; inserting at the found place keeps it so, whatever
  // order the keys come in.
  auto it = std::lower_bound(table.begin(), table.end(), in,
                             [](const obj_key_frame& k, double v) { return k.in < v; });
  // No two keys share an input, so code that divides by the distance between neighbouring keys
  // does not meet a zero. Adding (1, 5) and then (1, 8) leaves the single key (1, 8).
  if (it != table.end() && it->in == in) it->out = out;
  else table.insert(it, {in, out});
}

// The animation the last animation line made; null before the first.
obj_animation_struct* last_anim(v8_reader& r) { return r.obj.anims.empty() ? nullptr : &r.obj.anims.back(); }

line_end anim_rotate(v8_reader& r)
{
  obj_animation_struct a;
  for (float& f : a.axis) f = r.num();
  // Both angles come before both input values. The operands 0 90 10 20 make the keys 10 -> 0 and
  // 20 -> 90; if the two inputs are equal, one key with the second angle remains.
  const float a1 = r.num(), a2 = r.num(), v1 = r.num(), v2 = r.num();
  a.dref = dataref(r);
  insert_key(a.key_tables[0], v1, a1);
  insert_key(a.key_tables[0], v2, a2);
  r.b.accum_animation(obj_cmd_anim_rotate, &a);
  return line_end::next;
}

line_end anim_trans(v8_reader& r)
{
  obj_animation_struct a;
  float p1[3], p2[3];
  for (float& f : p1) f = r.num();
  for (float& f : p2) f = r.num();
  const float v1 = r.num(), v2 = r.num();
  a.dref = dataref(r);
  // A translation has one key table per axis, all three with the same inputs, so each key goes
  // into all of them.
  for (int k = 0; k < 3; ++k) {
    insert_key(a.key_tables[k], v1, p1[k]);
    insert_key(a.key_tables[k], v2, p2[k]);
  }
  r.b.accum_animation(obj_cmd_anim_translate, &a);
  return line_end::next;
}

line_end anim_rotate_begin(v8_reader& r)
{
  // The key tables start empty here; the ANIM_rotate_key lines that follow fill them through
  // last_anim.
  obj_animation_struct a;
  for (float& f : a.axis) f = r.num();
  a.dref = dataref(r);
  r.b.accum_animation(obj_cmd_anim_rotate, &a);
  return line_end::next;
}

line_end anim_trans_begin(v8_reader& r)
{
  obj_animation_struct a;
  // As in anim_rotate_begin, the animation is added without keys and the key lines complete it. A
  // translation has no axis to read.
  a.dref = dataref(r);
  r.b.accum_animation(obj_cmd_anim_translate, &a);
  return line_end::next;
}

// Key lines before any animation have nothing to change.
line_end anim_rotate_key(v8_reader& r)
{
  const float v = r.num(), angle = r.num();
  // A rotation uses only the first of the three key tables.
  if (obj_animation_struct* a = last_anim(r)) insert_key(a->key_tables[0], v, angle);
  return line_end::next;
}

line_end anim_trans_key(v8_reader& r)
{
  const float v = r.num();
  float p[3];
  for (float& f : p) f = r.num();
  // The numbers are read even when there is no animation to receive them, and are then dropped.
  if (obj_animation_struct* a = last_anim(r))
    for (int k = 0; k < 3; ++k) insert_key(a->key_tables[k], v, p[k]);
  return line_end::next;
}

line_end anim_keyframe_loop(v8_reader& r)
{
  const float loop = r.num();
  // Applies to the animation added last, so the line has to follow the one it is meant for.
  if (obj_animation_struct* a = last_anim(r)) a->loop = loop;
  return line_end::next;
}

// The record of ANIM_hide, ANIM_show and ATTR_light_level.
obj_animation_struct ranged_anim(v8_reader& r)
{
  obj_animation_struct a;
  // The operands are the low value, the high value and then the dataref name.
  a.lo = r.num();
  a.hi = r.num();
  a.dref = dataref(r);
  return a;
}

line_end anim_hide_show(v8_reader& r, int32_t code)
{
  // Hide and show share one record and differ only in the command code given to the builder.
  const obj_animation_struct a = ranged_anim(r);
  r.b.accum_animation(code, &a);
  return line_end::next;
}

line_end cockpit(v8_reader& r)
{
  // Two things change together: the texture becomes the panel's, and the geometry that follows
  // gets the panel manipulator. no_cockpit undoes both.
  r.b.set_tex_coc();
  obj_manipulation_struct m;
  m.kind = manip_panel;
  r.b.accum_manipulation(m);
  return line_end::next;
}

line_end cockpit_region(v8_reader& r)
{
  const int32_t region = r.integer();
  // The check comes first, so neither the builder nor the manipulator is given a region out of
  // range.
  if (region < 0 || region >= cockpit_regions) return r.refuse("has a cockpit region that is not 0 to 3.");
  r.b.set_tex_reg(region);
  obj_manipulation_struct m;
  m.kind = manip_panel;
  m.region = region;
  r.b.accum_manipulation(m);
  return line_end::next;
}

line_end no_cockpit(v8_reader& r)
{
  r.b.set_tex_obj();
  // A default-made manipulator replaces the panel one.
  r.b.accum_manipulation(obj_manipulation_struct{});
  return line_end::next;
}

line_end cockpit_region_bounds(v8_reader& r)
{
  obj_panel_region_struct region;
  for (int32_t& v : region.bounds) v = r.integer();
  // Regions are kept in the order of their lines.
  r.obj.panel_regions.push_back(region);
  return line_end::next;
}

// A manipulator line: the kind's own operands between the cursor and the
// tooltip, which is the rest of the line.
template <void (*fill)(v8_reader&, obj_manipulation_struct&)>
line_end manip(v8_reader& r)
{
  obj_manipulation_struct m;
  m.cursor = get_cursor_from_string(r.word());
  // The fill function must read exactly its kind's operands, because whatever is left on the line
  // becomes the tooltip.
  fill(r, m);
  r.x.TXT_str_scan_eoln(&m.tooltip);
  r.b.accum_manipulation(m);
  // Reading the tooltip has already moved past the line end. Returning `next` would make the main
  // loop skip the following line as well.
  return line_end::taken;
}

int32_t command(v8_reader& r) { return cmnd.get_cmnd_by_name(r.word()); }

void fill_drag_axis(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = manip_drag_axis;
  for (float& f : m.axis) f = r.num();
  // The comma operator works from left to right, so the values are taken in file order.
  m.val1 = r.num(), m.val2 = r.num();
  m.dref1 = dataref(r);
}

void fill_drag_xy(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = manip_drag_xy;
  m.axis[0] = r.num(), m.axis[1] = r.num();
  // The four values come before the two dataref names, one name for each drag direction.
  m.val1 = r.num(), m.val2 = r.num(), m.val3 = r.num(), m.val4 = r.num();
  m.dref1 = dataref(r);
  m.dref2 = dataref(r);
}

void fill_command(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = manip_command;
  m.cmd1 = command(r);
}

void fill_command_axis(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = manip_command_axis;
  for (float& f : m.axis) f = r.num();
  // Two commands are named, and their order on the line decides which is cmd1 and which cmd2.
  m.cmd1 = command(r);
  m.cmd2 = command(r);
}

// Push and toggle give the pressed (on) value first.
template <int32_t kind>
void fill_two_values(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = kind;
  // The order is reversed against the fields: the operands 1 0 store val2 = 1 and val1 = 0.
  m.val2 = r.num(), m.val1 = r.num();
  m.dref1 = dataref(r);
}

void fill_radio(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = manip_radio;
  // The single value goes to val2, the field that also holds the pressed value of push and toggle.
  m.val2 = r.num();
  m.dref1 = dataref(r);
}

template <int32_t kind>
void fill_four_values(v8_reader& r, obj_manipulation_struct& m)
{
  m.kind = kind;
  // Delta and wrap have the same operands and differ only in their kind.
  m.val1 = r.num(), m.val2 = r.num(), m.val3 = r.num(), m.val4 = r.num();
  m.dref1 = dataref(r);
}

template <int32_t kind>
line_end bare_manip(v8_reader& r)
{
  // These kinds have no cursor, operands or tooltip, so the line is not used up here and the main
  // loop skips its rest.
  obj_manipulation_struct m;
  m.kind = kind;
  r.b.accum_manipulation(m);
  return line_end::next;
}

zvpm_dataref light_dataref(v8_reader& r) { return zvpmFindDataRef(r.word().c_str()); }

line_end light_custom(v8_reader& r)
{
  OBJ_lightinfo l;
  l.kind = light_kind_custom;
  // The numbers fill the parameters in file order, and the dataref name follows them.
  for (float& f : l.params) f = r.num();
  l.extra4 = 1.0f;
  l.dref = light_dataref(r);
  // All four texture entries take the object's day texture as it stands when this line is read.
  std::fill(l.tex, l.tex + 4, r.obj.tex_day);
  r.b.accum_lite(l);
  return line_end::next;
}

// Spill lights are taken only for the HDR renderer, which the rendering
// set-up installs with the conditions; the registry lock the reader runs
// under keeps the flag steady for the whole file.
bool spill_ok() { return obs_conditionals_hdr(); }

// The one list every LIGHT_NAMED and LIGHT_PARAM line refills.
void place_table_lights(v8_reader& r, std::vector<OBJ_lightinfo>& list, float x, float y, float z)
{
  for (OBJ_lightinfo& l : list) {
    // Only the first three parameters, the position, are set; the others keep what the light's
    // definition gave them. One name can stand for several lights, all placed at the same point.
    l.params[0] = x, l.params[1] = y, l.params[2] = z;
    r.b.accum_lite(l);
  }
}

line_end light_named(v8_reader& r)
{
  const std::string name = r.word();
  OBJ_lights_get_light_def_by_name(name, r.table_lights, spill_ok());
  const float x = r.num(), y = r.num(), z = r.num();
  // Without HDR an empty list may just mean that the spill lights were left out, so a bad name is
  // reported only when spill lights are accepted.
  if (r.table_lights.empty() && spill_ok()) xer_write("ERROR: object " + r.obj.path + " has a bad light name: " + name + "\n");
  place_table_lights(r, r.table_lights, x, y, z);
  return line_end::next;
}

line_end light_param(v8_reader& r)
{
  const std::string name = r.word();
  const int n = OBJ_lights_get_param_count(name);
  const std::string bad = "ERROR: object " + r.obj.path + " has illegal param light " + name + "\n";
  // A count of -1 marks a name that cannot be used: the fault is logged and the line skipped, but
  // the object is still built.
  if (n == -1) return xer_write(bad), line_end::next;
  const float x = r.num(), y = r.num(), z = r.num();
  std::vector<float> values(static_cast<size_t>(std::max(n, 0)));
  // The definition decides how many parameters follow the position, so the count has to be known
  // before they can be read.
  for (float& v : values) v = r.num();
  if (!OBJ_lights_get_light_def_by_param(name, values, r.table_lights, spill_ok())) xer_write(bad);
  place_table_lights(r, r.table_lights, x, y, z);
  return line_end::next;
}

line_end light_spill_custom(v8_reader& r)
{
  // The twelfth number (the cone) is stored before the direction.
  static constexpr int order[custom_light_numbers] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8};
  OBJ_lightinfo l;
  l.kind = light_kind_custom_spill;
  // The loop runs in file order and `order` gives the slot for each number: the ninth goes to slot
  // 9 and the twelfth to slot 8.
  for (int k : order) l.params[k] = r.num();
  l.dref = light_dataref(r);
  r.b.accum_lite(l);
  return line_end::next;
}

template <int32_t code>
line_end smoke(v8_reader& r)
{
  // The operands are a position and a size; the template argument tells black smoke from white.
  const float x = r.num(), y = r.num(), z = r.num(), size = r.num();
  r.b.accum_action(code, x, y, z, size);
  return line_end::next;
}

using handler = line_end (*)(v8_reader&);
using allowed_fn = bool (*)(const v8_reader&);

// One row of a keyword table. The handler starts with the cursor behind the keyword, so it reads
// only operands.
struct v8_keyword {
  const char* word;
  bool bare;            // also taken alone on its line
  handler handle;
  // Tested before the word is matched, so a row that is not allowed leaves the line for later
  // readers.
  allowed_fn allowed;   // null: always tried
};

// Takes closing keywords that need no action, since their animation was already added at the begin
// line.
line_end done(v8_reader&) { return line_end::next; }

line_end skip3(v8_reader& r)
{
  // The colour is read and dropped; nothing reaches the builder.
  r.num(), r.num(), r.num();
  return line_end::next;
}

// The keyword chain before the standard shader reader, in the order tried.
const v8_keyword chain_first[] = {
    {"TEXTURE", true, texture, [](const v8_reader& r) { return !r.tex_seen; }},
    {"TEXTURE_LIT", true, texture_lit, [](const v8_reader& r) { return !r.lit_seen; }},
    {"POINT_COUNTS", false, point_counts, nullptr},
    {"VT", false, vt, nullptr},
    {"VLINE", false, vline, nullptr},
    {"VLIGHT", false, vlight, nullptr},
    {"IDX", false, idx, nullptr},
    {"IDX10", false, idx10, nullptr},
    {"TRIS", false, tris, nullptr},
    {"LINES", false, lines, nullptr},
    {"LIGHTS", false, lights, nullptr},
    {"ATTR_no_hard", true, [](v8_reader& r) { return r.b.accum_hard(0), line_end::next; }, nullptr},
    {"ATTR_no_cockpit", true, no_cockpit, nullptr},
    {"ATTR_cockpit", true, cockpit, nullptr},
    {"smoke_black", false, smoke<obj_cmd_smoke_black>, nullptr},
    {"smoke_white", false, smoke<obj_cmd_smoke_white>, nullptr},
    {"ATTR_shade_flat", true, [](v8_reader& r) { return r.b.accum_flat(1), line_end::next; }, nullptr},
    {"ATTR_shade_smooth", true, [](v8_reader& r) { return r.b.accum_flat(0), line_end::next; }, nullptr},
    {"ATTR_ambient_rgb", false, skip3, nullptr},
    {"ATTR_diffuse_rgb", false,
     [](v8_reader& r) {
       const float cr = r.num(), cg = r.num(), cb = r.num();
       return r.b.accum_diffuse(cr, cg, cb), line_end::next;
     },
     nullptr},
    {"ATTR_specular_rgb", false, skip3, nullptr},
    {"ATTR_emission_rgb", false,
     [](v8_reader& r) {
       const float cr = r.num(), cg = r.num(), cb = r.num();
       return r.b.accum_emission(cr, cg, cb), line_end::next;
     },
     nullptr},
    {"ATTR_shiny_rat", false, [](v8_reader& r) { return r.b.accum_shiny(r.num()), line_end::next; }, nullptr},
    {"ATTR_no_depth", true, [](v8_reader& r) { return r.b.accum_poly_os(1.0f), line_end::next; }, nullptr},
    {"ATTR_depth", true, [](v8_reader& r) { return r.b.accum_poly_os(0.0f), line_end::next; }, nullptr},
    {"ATTR_no_cull", true, [](v8_reader& r) { return r.b.accum_twosided(1), line_end::next; }, nullptr},
    {"ATTR_cull", true, [](v8_reader& r) { return r.b.accum_twosided(0), line_end::next; }, nullptr},
    {"ATTR_LOD", false,
     [](v8_reader& r) {
       const float near_d = r.num(), far_d = r.num();
       // The running level of detail is closed before the next one opens, so the levels in the
       // file follow one another and do not nest.
       r.b.stop_lod();
       r.b.start_lod(near_d, far_d);
       return line_end::next;
     },
     nullptr},
    {"ATTR_poly_os", false, [](v8_reader& r) { return r.b.accum_poly_os(r.num()), line_end::next; }, nullptr},
    {"ATTR_reset", true,
     [](v8_reader& r) {
       // Six attributes go back to their starting values. Blending, hardness, manipulators and the
       // panel texture are not touched by these calls.
       r.b.accum_flat(0);
       r.b.accum_twosided(0);
       r.b.accum_diffuse(1, 1, 1);
       r.b.accum_emission(0, 0, 0);
       r.b.accum_shiny(0);
       r.b.accum_poly_os(0);
       return line_end::next;
     },
     nullptr},
    {"slung_load_weight", false, [](v8_reader& r) { return r.obj.weight = r.num(), line_end::next; }, nullptr},
    {"ANIM_begin", true, [](v8_reader& r) { return r.b.accum_animation(obj_cmd_anim_push, nullptr), line_end::next; },
     nullptr},
    {"ANIM_end", true, [](v8_reader& r) { return r.b.accum_animation(obj_cmd_anim_pop, nullptr), line_end::next; },
     nullptr},
    {"ANIM_rotate", false, anim_rotate, nullptr},
    {"ANIM_trans", false, anim_trans, nullptr},
    {"ATTR_blend", true, [](v8_reader& r) { return r.b.accum_blend(blend_normal, 0.0f), line_end::next; }, nullptr},
    {"LIGHT_CUSTOM", false, light_custom, nullptr},
    {"LIGHT_NAMED", false, light_named, nullptr},
    {"ATTR_layer_group", false, [](v8_reader& r) { return layer_group(r, r.obj.layer_group); }, nullptr},
    {"ATTR_hard", true, [](v8_reader& r) { return hard(r, 0); }, nullptr},
    {"ATTR_no_blend", true,
     [](v8_reader& r) {
       // The keyword may stand alone, and a cutoff that reads as 0 becomes 0.5. A written 0
       // therefore also gives 0.5, while 0.3 is kept.
       const float cutoff = r.num();
       return r.b.accum_blend(blend_no_blend, cutoff == 0.0f ? default_no_blend_cutoff : cutoff), line_end::next;
     },
     nullptr},
    {"ANIM_hide", false, [](v8_reader& r) { return anim_hide_show(r, obj_cmd_anim_hide); }, nullptr},
    {"ANIM_show", false, [](v8_reader& r) { return anim_hide_show(r, obj_cmd_anim_show); }, nullptr},
    {"ANIM_rotate_begin", false, anim_rotate_begin, nullptr},
    {"ANIM_trans_begin", false, anim_trans_begin, nullptr},
    {"ANIM_rotate_key", false, anim_rotate_key, nullptr},
    {"ANIM_trans_key", false, anim_trans_key, nullptr},
    {"ANIM_rotate_end", true, done, nullptr},
    {"ANIM_trans_end", true, done, nullptr},
    {"ANIM_keyframe_loop", false, anim_keyframe_loop, nullptr},
    {"ATTR_cockpit_region", false, cockpit_region, nullptr},
    {"COCKPIT_REGION", false, cockpit_region_bounds, nullptr},
    {"ATTR_hard_deck", true, [](v8_reader& r) { return hard(r, static_cast<int32_t>(yter_surface_deck_bit)); },
     nullptr},
    {"DEBUG", true, [](v8_reader& r) { return r.debug = true, line_end::next; }, nullptr},
    {"ATTR_manip_none", true, bare_manip<manip_none>, nullptr},
    {"ATTR_manip_drag_xy", false, manip<fill_drag_xy>, nullptr},
    {"ATTR_manip_drag_axis", false, manip<fill_drag_axis>, nullptr},
    {"ATTR_manip_command", false, manip<fill_command>, nullptr},
    {"ATTR_manip_command_axis", false, manip<fill_command_axis>, nullptr},
    {"ATTR_manip_noop", true, bare_manip<manip_noop>, nullptr},
    {"ATTR_light_level", false,
     [](v8_reader& r) {
       // Read like ANIM_hide and ANIM_show, but passed to a builder call of its own instead of
       // accum_animation.
       const obj_animation_struct a = ranged_anim(r);
       return r.b.accum_light_level(a), line_end::next;
     },
     nullptr},
    {"ATTR_light_level_reset", true,
     [](v8_reader& r) { return r.b.accum_light_level_reset(), line_end::next; }, nullptr},
    {"ATTR_draw_enable", true, [](v8_reader& r) { return r.b.accum_draw_enable(0), line_end::next; }, nullptr},
    {"ATTR_draw_disable", true, [](v8_reader& r) { return r.b.accum_draw_enable(-1), line_end::next; }, nullptr},
    {"ATTR_solid_camera", true, [](v8_reader& r) { return r.b.accum_wall_solid(0), line_end::next; }, nullptr},
    {"ATTR_no_solid_camera", true, [](v8_reader& r) { return r.b.accum_wall_solid(-1), line_end::next; },
     nullptr},
    {"ATTR_manip_push", false, manip<fill_two_values<manip_push>>, nullptr},
    {"ATTR_manip_radio", false, manip<fill_radio>, nullptr},
    {"ATTR_manip_toggle", false, manip<fill_two_values<manip_toggle>>, nullptr},
    {"ATTR_manip_delta", false, manip<fill_four_values<manip_delta>>, nullptr},
    {"ATTR_manip_wrap", false, manip<fill_four_values<manip_wrap>>, nullptr},
    {"LIGHT_PARAM", false, light_param, nullptr},
    {"TEXTURE_NORMAL", false, texture_nrm, [](const v8_reader& r) { return !r.nrm_seen; }},
    {"GLOBAL_no_blend", false,
     [](v8_reader& r) { return r.b.set_global_blending(blend_no_blend, r.num()), line_end::next; }, nullptr},
    {"GLOBAL_shadow_blend", false,
     [](v8_reader& r) { return r.b.set_global_blending(blend_shadow, r.num()), line_end::next; }, nullptr},
    {"GLOBAL_specular", false, [](v8_reader& r) { return r.b.set_global_specular(r.num()), line_end::next; },
     nullptr},
    {"GLOBAL_tint", false,
     [](v8_reader& r) {
       // The locals fix the order of the two scans.
       const float a = r.num(), t = r.num();
       return r.b.set_global_tinting(a, t), line_end::next;
     },
     nullptr},
    {"ATTR_draped", true, [](v8_reader& r) { return r.b.accum_draped(1), line_end::next; }, nullptr},
    {"ATTR_no_draped", true, [](v8_reader& r) { return r.b.accum_draped(0), line_end::next; }, nullptr},
};

// Tried only when the standard shader reader declines the line.
const v8_keyword chain_last[] = {
    {"LIGHT_SPILL_CUSTOM", false, light_spill_custom, nullptr},
    {"SLOPE_LIMIT", false,
     [](v8_reader& r) {
       float* fields[] = {&r.obj.slope_roll_min, &r.obj.slope_roll_max, &r.obj.slope_pitch_min,
                          &r.obj.slope_pitch_max};
       // The limits are given in degrees and kept as sines, so 30 is stored as about 0.5. The
       // order is roll minimum, roll maximum, pitch minimum, pitch maximum.
       for (float* f : fields) *f = std::sin(r.num() * deg_to_rad);
       // The flag marks the four limits as given.
       r.obj.flags |= obj_mod_struct::slope_limited;
       return line_end::next;
     },
     nullptr},
    {"TILTED", true, [](v8_reader& r) { return r.obj.flags |= obj_mod_struct::tilted, line_end::next; }, nullptr},
    {"REQUIRE_WET", true, [](v8_reader& r) { return r.obj.flags |= obj_mod_struct::no_dry, line_end::next; },
     nullptr},
    {"REQUIRE_DRY", true, [](v8_reader& r) { return r.obj.flags |= obj_mod_struct::no_wet, line_end::next; },
     nullptr},
    {"ATTR_shadow_blend", false,
     [](v8_reader& r) { return r.b.accum_blend(blend_shadow, r.num()), line_end::next; }, nullptr},
    {"ATTR_layer_group_draped", false, [](v8_reader& r) { return layer_group(r, r.obj.layer_group_draped); },
     nullptr},
    {"ATTR_LOD_draped", false, [](v8_reader& r) { return r.obj.lod_draped = r.num(), line_end::next; }, nullptr},
    {"HACK_MAX_RES", true, [](v8_reader& r) { return r.b.set_hack_max_te_res(), line_end::next; }, nullptr},
};

// The first keyword of the table that takes the line, or null.
const v8_keyword* match(v8_reader& r, const v8_keyword* first, const v8_keyword* last)
{
  for (const v8_keyword* k = first; k != last; ++k) {
    // A row ruled out by the reader's state is passed over, and the search goes on with the rows
    // after it.
    if (k->allowed && !k->allowed(r)) continue;
    // The second argument tells the scanner whether the keyword may also end its line.
    if (r.x.TXT_str_scan_match(k->word, k->bare ? 1 : 0, 0)) return k;
  }
  return nullptr;
}

// One line of the body, the cursor on its first word.
line_end read_line(v8_reader& r)
{
  // The order matters: a line the first table takes never reaches the shader reader, and one the
  // shader reader takes never reaches the second table.
  if (const v8_keyword* k = match(r, std::begin(chain_first), std::end(chain_first))) return k->handle(r);
  if (read_std_shader(0, 0, r.x, r.folder, r.obj.draped_shader, nullptr, false, false)) return line_end::next;
  if (const v8_keyword* k = match(r, std::begin(chain_last), std::end(chain_last))) return k->handle(r);
  // An unknown line is no fault; the main loop skips it.
  return line_end::next;
}

}  // namespace

// Returns 0, or 1 when a DEBUG line was read, or obj_v8_refused after an error line in the log. On
// a refusal the object and builder keep whatever was built before the fault, so the caller must
// not use them as a whole object.
int build_obs_v8(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner,
                 const conditional_t* conditions)
{
  v8_reader r(builder, obj, scanner);
  get_path_with_path(r.folder, scanner.path);
  conditional_scanner lines_in(&scanner, conditions);
  line_end how = line_end::next;
  // An empty body leaves `how` at `next` with all counts zero, so it passes the checks below and
  // returns 0.
  while (!scanner.at_end()) {
    how = read_line(r);
    if (how == line_end::stop || how == line_end::refuse) break;
    // Handlers leave the cursor somewhere on their line; this moves it to the next one, except
    // after `taken`, where that has happened already.
    if (how == line_end::next) scanner.TXT_str_scan_eoln(nullptr);
    // Runs once the cursor stands at the start of a new line, so that conditional lines are dealt
    // with before read_line sees them.
    lines_in.scan_more();
  }
  if (how == line_end::refuse) return obj_v8_refused;
  // Running out of file before the declared tables are filled is a cut
  // file; a table line past its count ends the reading on purpose.
  if ((how == line_end::next || how == line_end::taken) &&
      (r.next_vt < r.decl_vt || r.next_line < r.decl_line || r.next_lite < r.decl_lite || r.next_idx < r.decl_idx)) {
    // For example, a file that declares 300 vertices and ends after 299 is refused here, even if
    // no command used the last one.
    xer_write("ERROR: object " + obj.path + " ends before the points its POINT_COUNTS declares.\n");
    return obj_v8_refused;
  }
  // Normals of the wrong length are only reported; the object is still accepted.
  if (r.bad_normals) xer_write("WARNING: object " + obj.path + " has normals of the wrong length.\n");
  return r.debug ? 1 : 0;
}
