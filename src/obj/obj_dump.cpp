/*
 * Builds a readable report of a loaded object and hands it to xer_write as a single string.
 * obj_dump writes the header fields, flags, panel regions and an estimate of index order quality,
 * then goes through each level's commands. It checks each command code before calling
 * write_command, which in turn checks a manipulator before calling write_manip, so the two helpers
 * can index their name tables directly.
 */
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <sstream>

#include "cmnd/cmnd.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"

namespace {

constexpr float rad_to_deg = 57.2957763671875f;
// The cache simulated in obj_dump always holds exactly this many entries.
constexpr int dump_cache_entries = 16;

// Pairs a bit of the object's flags with its printed name; load options and object properties
// share the one flags word.
struct flag_name {
  int32_t bit;
  const char* name;
};

// In the order the dump prints them.
constexpr flag_name dump_flags[] = {
    {load_force_reload, "load_force_reload"},
    {load_slow_bounding_sphere, "load_slow_bounding_sphere"},
    {load_cockpit_ok, "load_cockpit_ok"},
    {load_geo_only, "load_geo_only"},
    {load_defer_build_vbos, "load_defer_build_vbos"},
    {obj_load_dynamic_hard_tris, "obj_load_dynamic_hard_tris"},
    {obj_mod_struct::full_panel, "full_panel"},
    {obj_mod_struct::hard_dynamic, "hard_dynamic"},
    {obj_mod_struct::need_geo_in_sysmem, "need_geo_in_sysmem"},
    {obj_mod_struct::complex, "complex"},
    {obj_mod_struct::additive_lod, "additive_lod"},
    {obj_mod_struct::tilted, "tilted"},
    {obj_mod_struct::has_spill, "has_spill"},
    {obj_mod_struct::slope_limited, "slope_limited"},
    {obj_mod_struct::no_wet, "no_wet"},
    {obj_mod_struct::no_dry, "no_dry"},
    {no_faded_lod, "no_faded_lod"},
};

// The dump's name of each command code.
constexpr const char* cmd_names[] = {
    "no-op", "emit smoke black", "emit smoke white", "set shading: flat", "set shading: smooth",
    "set diffuse material", "set emissive material", "set shiny ratio", "set drawing: two-sided",
    "set drawing: one-sided", "disable blend", "shadow blend", "enable blend", "set polygon offset",
    "bind cockpit shader", "unbind cockpit shader", "bind region shader", "bind object shader", "bind line shader",
    "bind movie shader", "setup vbo - tris", "draw tris", "setup vbo - lines", "draw lines", "draw lights",
    "draw custom lights", "animate: translate", "animate: rotate", "animate: hide", "animate: show",
    "push animation stack", "pop animation stack", "init OBJ camera", "invalidate OBJ camera", "set surface",
    "set draw enable", "set manipulator to", "set wall solid to", "set LIT levels to", "reset lit levels to 1.0",
    "set LIT levels to  (deferred)", "reset lit levels to 1.0 (deferred)",
};
// Bounds the table lookup in write_command. Names are found by position, so a new command code
// needs its name at exactly that index; with 42 names, the valid codes are 0 to 41.
constexpr int cmd_name_count = static_cast<int>(std::size(cmd_names));

// Index 0 counts as no command, like a negative index or one past the end, and gives the
// placeholder text.
std::string command_path(int32_t index)
{
  if (index <= 0 || index >= cmnd.count()) return "????";
  return cmnd.paths[static_cast<size_t>(index)];
}

void write_manip(std::ostream& os, const obj_manipulation_struct& m)
{
  // Indexed by kind. A null entry must belong to a kind with its own case below, since streaming a
  // null string is undefined. The caller ensures the kind is from 0 to manip_wrap.
  static const char* const plain[] = {"none", nullptr, "axis", "dual axis", nullptr, nullptr, "no-op",
                                      "",     "dref push", "dref radio", "dref toggle", "dref delta", "dref wrap"};
  switch (m.kind) {
    case manip_panel:
      os << "panel region " << m.region;
      break;
    case manip_command:
      os << "command " << m.cmd1 << "(" << command_path(m.cmd1) << ")";
      break;
    case manip_command_axis:
      os << "command axis " << m.cmd1 << "(" << command_path(m.cmd1) << ")" << m.cmd2 << "("
         << command_path(m.cmd2) << ")";
      break;
    default:
      os << plain[m.kind];
  }
}

// The code must already be known to lie within cmd_names.
void write_command(std::ostream& os, const obj_mod_struct& obj, const vec_act_struct& c)
{
  const int code = c.cmd;
  os << cmd_names[code];
  // Cases are grouped by the number and type of arguments to print, not by meaning: code 21 with
  // arguments 0 and 36 prints "draw tris (0,36)". Codes not listed print their name alone.
  switch (code) {
    case 1: case 2:
      os << " (" << c.argf(0) << "," << c.argf(1) << "," << c.argf(2) << "," << c.argf(3) << ")";
      break;
    case 5: case 6:
      os << " (" << c.argf(0) << "," << c.argf(1) << "," << c.argf(2) << ")";
      break;
    case 7: case 10: case 11: case 13: case 16:
      os << " (" << c.argf(0) << ")";
      break;
    case 21: case 23: case 24: case 25:
      os << " (" << c.argi(0) << "," << c.argi(1) << ")";
      break;
    case 26: case 27: case 28: case 29: case 38: case 40: case 34: case 35: case 37:
      os << " (" << c.argi(0) << ")";
      break;
    case 36: {
      const int32_t m = c.argi(0);
      // The index is printed before it is checked, so a bad one still shows in the report, without
      // a description after it.
      os << "( " << m << "): ";
      if (m >= 0 && static_cast<size_t>(m) < obj.manips.size() && obj.manips[static_cast<size_t>(m)].kind >= 0 &&
          obj.manips[static_cast<size_t>(m)].kind <= manip_wrap)
        write_manip(os, obj.manips[static_cast<size_t>(m)]);
      break;
    }
    default:
      break;
  }
  os << "\n";
}

// Separates a texture that has a name but no loaded object, which prints as null beside that name.
const char* tex_path(const TEX_obj* t) { return t ? t->path.c_str() : "null"; }

}  // namespace

void obj_dump(const obj_mod_struct* obj)
{
  std::ostringstream os;
  os << "------- OBJECT DUMP: " << obj->path << " ------------\n";
  os << "Reference count: " << obj->ref_count.load() << "\n";
  os << "Daytime texture: " << obj->tex_day_name << " (" << tex_path(obj->tex_day) << ")\n";
  os << "Night texture: " << obj->tex_lit_name << " (" << tex_path(obj->tex_lit) << ")\n";
  os << "Normal texture: " << obj->tex_nrm_name << " (" << tex_path(obj->tex_nml) << ")\n";
  os << "Draped texture: " << obj->draped_shader << "\n";
  os << "Weight: " << obj->weight << "\n";
  // The limits are stored as sines, so asin and the degree factor turn them back into angles: 0.5
  // prints as about 30.
  if (obj->flags & obj_mod_struct::slope_limited)
    os << "Legal slope: roll=" << std::asin(obj->slope_roll_min) * rad_to_deg << ".."
       << std::asin(obj->slope_roll_max) * rad_to_deg << " pitch=" << std::asin(obj->slope_pitch_min) * rad_to_deg
       << ".." << std::asin(obj->slope_pitch_max) * rad_to_deg << ".\n";
  os << "Maximum used poly_os: " << obj->max_poly_os << "\n";
  os << "Base blending: " << obj->blend_mode << " " << obj->blend_cutoff << "\n";
  os << "Base specularity: " << obj->specular << "\n";
  os << "Tinting: " << obj->tint[0] << "/" << obj->tint[1] << "\n";
  os << "Layer group: " << obj->layer_group << "\n";
  os << "Draped Layer Group: " << obj->layer_group_draped << "\n";
  os << "LOD for draped: " << obj->lod_draped << "\n";
  os << "Flags:";
  for (const flag_name& f : dump_flags)
    if (obj->flags & f.bit) os << " " << f.name;
  os << "\n";
  os << "Static hard tris: " << obj->hard_surfaces.size() << "\n";
  // Each draped triangle takes 15 entries in the list, so 45 entries count as 3 triangles.
  os << "Draped tris: " << obj->draped_tris.size() / 15 << "\n";
  os << "Cull sphere: " << obj->sphere[0] << "," << obj->sphere[1] << "," << obj->sphere[2] << " (r="
     << obj->sphere[3] << ")\n";
  os << "Panel Regions:\n";
  for (size_t i = 0; i < obj->panel_regions.size(); ++i) {
    const obj_panel_region_struct& r = obj->panel_regions[i];
    os << "    Region " << i << ": " << r.bounds[0] << "," << r.bounds[1] << "," << r.bounds[2] << ","
       << r.bounds[3] << " (utilized=" << r.utilized << ")\n";
  }
  const auto& indices = obj->pool.indices;
  if (!indices.empty()) {
    // How well the index order would use a small vertex cache.
    std::deque<uint32_t> cache(dump_cache_entries, 0xFFFFFFFFu);
    // Counts the lookups that would need a vertex processed again or for the first time.
    int64_t misses = 0;
    for (uint32_t i : indices) {
      // A hit does not refresh its entry: the oldest insertion leaves first, however recently it
      // was used. The filler values placed at the start keep the size constant, so the pop below
      // has something to remove.
      if (std::find(cache.begin(), cache.end(), i) != cache.end()) continue;
      ++misses;
      cache.pop_front();
      cache.push_back(i);
    }
    const int64_t n = static_cast<int64_t>(indices.size());
    const int64_t v = obj->pool.vt_count + obj->pool.line_count;
    os << "Cache coherency: " << misses << " misses in " << n << " indices  and " << v << " vertices.\n";
    // Only misses beyond one per vertex are charged, against the lookups left after those. With
    // 100 vertices, 300 indices and 150 misses that is 50 of 200, or 25%. The test also keeps the
    // divisor above zero.
    if (n > v)
      os << "Miss rate: " << static_cast<float>(misses - v) * 100.0f / static_cast<float>(n - v) << "%.\n";
  }
  int n = 0;
  for (const obj_lod_struct* lod = obj->lods; lod; lod = lod->next, ++n) {
    // A negative far value is printed as it stands, since its root would not be a number.
    os << "    LOD " << n << ": (" << std::sqrt(lod->near_sq) << " to "
       << (lod->far_sqr < 0.0f ? lod->far_sqr : std::sqrt(lod->far_sqr)) << ")\n";
    int k = 0;
    for (const vec_act_struct& c : lod->cmds) {
      if (c.cmd < 0 || c.cmd >= cmd_name_count) {
        // Unknown codes are left out, but the counter still advances, so printed numbers match
        // positions in the command list.
        ++k;
        continue;
      }
      os << "        " << k++ << ": ";
      write_command(os, *obj, c);
    }
  }
  xer_write(os.str());
}
