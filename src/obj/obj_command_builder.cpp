/*
 * Turns the statements of an object, one call at a time, into the command lists of its levels.
 * Callers set the wanted state; adding a primitive compares it with the state last written to the
 * list and writes only the differences before the draw command, so unchanged state costs nothing.
 * Static lights, draped triangles and hard surfaces go into separate arrays of the object instead.
 * start_lod opens a level and stop_lod returns its list to the base state, which comes from the
 * object's global blending and specular values, so these belong before the geometry.
 */
#include "obj/obj_command_builder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "files/path_fold.h"
#include "files/resource_lookup.h"
#include "obj/obj_light_table.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/folder_of_path.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// Texture-manager flag bits each kind of object texture is loaded with.
constexpr int tex_bits_day = 0x26;
constexpr int tex_bits_lit = 0x25;
constexpr int tex_bits_nrm = 0x100224;
constexpr int32_t tex_flags_hack_max_res = 0x80200;

// A mode other than these two is written as no-blend with its cutoff.
constexpr int32_t blend_normal = 1;
constexpr int32_t blend_shadow = 3;

constexpr float base_cutoff(float c) { return std::clamp(c, 0.0f, 1.0f); }

bool is_blank_name(const std::string& name) { return name.empty() || name == "//"; }

}  // namespace

OBJ_command_builder::OBJ_command_builder(obj_mod_struct* o, const std::string& path, int32_t lflags,
                                         int32_t tflags, tex_load_time when, tex_fail_mode fail)
    : obj(o), file_path(path), tex_flags(tflags), load_time(when), fail_mode(fail), load_flags(lflags)
{
  // Reads the object's blending and specular values, so obj must already be set and not null.
  reset_state();
}

TEX_obj* OBJ_command_builder::placeholder() const { return tman.get_known_obj(tman_placeholder_slot); }

std::string OBJ_command_builder::object_folder() const
{
  std::string folder;
  get_path_with_path(folder, file_path);
  return folder;
}

// ---- levels and command writing -------------------------------------------

obj_lod_struct* OBJ_command_builder::append_lod(float near_sq, float far_sq)
{
  // lod_store owns the level, while the raw next pointers give the order in which levels were
  // added. The level itself does not move when lod_store grows, so cur_lod and the links stay
  // good.
  auto lod = std::make_unique<obj_lod_struct>();
  lod->near_sq = near_sq;
  lod->far_sqr = far_sq;
  obj_lod_struct** tail = &obj->lods;
  while (*tail) tail = &(*tail)->next;
  *tail = lod.get();
  obj->lod_store.push_back(std::move(lod));
  return *tail;
}

int OBJ_command_builder::lod_count() const
{
  int n = 0;
  for (const obj_lod_struct* l = obj->lods; l; l = l->next) ++n;
  return n;
}

void OBJ_command_builder::make_default_lod_if_needed()
{
  // Covers objects that give commands before any level, or none at all. As stop_lod clears
  // cur_lod, a command written after it also opens a new level here.
  if (!cur_lod) cur_lod = append_lod(0.0f, -1.0f);
}

vec_act_struct& OBJ_command_builder::write(int32_t code)
{
  // The reference returned is good only until the next command is written, as the list may then
  // move its elements. last_cmd lets later calls see whether they can extend this command.
  make_default_lod_if_needed();
  vec_act_struct& c = cur_lod->cmds.emplace_back();
  c.cmd = code;
  last_cmd = code;
  return c;
}

void OBJ_command_builder::cmd_accum1(int32_t code, float a) { write(code).set_argf(0, a); }

void OBJ_command_builder::cmd_accum4(int32_t code, float a, float b, float c, float d)
{
  vec_act_struct& cmd = write(code);
  cmd.set_argf(0, a), cmd.set_argf(1, b), cmd.set_argf(2, c), cmd.set_argf(3, d);
}

void OBJ_command_builder::cmd_accum_idx(int32_t code, int32_t v)
{
  vec_act_struct& cmd = write(code);
  cmd.set_argi(0, v), cmd.set_argi(1, 1);
}

void OBJ_command_builder::accum_action(int32_t code, float a, float b, float c, float d)
{
  cmd_accum4(code, a, b, c, d);
}

// ---- state flushes ---------------------------------------------------------

void OBJ_command_builder::flush_ogl_state()
{
  // Each emitted value is updated together with its command; if the two parted, a later change
  // would be missed or written twice.
  if (flat != flat_emitted) {
    flat_emitted = flat;
    cmd_accum(flat ? obj_cmd_shade_flat : obj_cmd_shade_smooth);
  }
  if (!std::equal(diffuse, diffuse + 3, diffuse_emitted)) {
    std::copy(diffuse, diffuse + 3, diffuse_emitted);
    cmd_accum4(obj_cmd_diffuse, diffuse[0], diffuse[1], diffuse[2], 1.0f);
  }
  if (!std::equal(emission, emission + 3, emission_emitted)) {
    std::copy(emission, emission + 3, emission_emitted);
    cmd_accum4(obj_cmd_emission, emission[0], emission[1], emission[2], 1.0f);
  }
}

void OBJ_command_builder::flush_sub_state()
{
  // These state changes may disturb the texture state on some drivers, so
  // the texture command is written again before the next primitive.
  const auto disturb_tex = [this] {
    // If the mode is changing anyway, the emitted value is kept: flush_shad_state writes the new
    // mode regardless and needs the old one to see that a panel has to be ended.
    if (tex_mode_emitted == tex_mode) tex_mode_emitted = tex_mode_none;
  };
  if (twosided != twosided_emitted) {
    twosided_emitted = twosided;
    cmd_accum(twosided ? obj_cmd_two_sided : obj_cmd_one_sided);
    disturb_tex();
  }
  if (poly_os != poly_os_emitted) {
    poly_os_emitted = poly_os;
    cmd_accum1(obj_cmd_poly_os, poly_os);
    disturb_tex();
  }
  // Mode and cutoff are compared together because the cutoff travels as the argument of the shadow
  // and no-blend commands; a new cutoff alone must write the command again.
  if (blend_mode != blend_mode_emitted || blend_cutoff != blend_cutoff_emitted) {
    blend_mode_emitted = blend_mode;
    blend_cutoff_emitted = blend_cutoff;
    if (blend_mode == blend_normal) cmd_accum(obj_cmd_blend);
    else if (blend_mode == blend_shadow) cmd_accum1(obj_cmd_shadow_blend, blend_cutoff);
    else cmd_accum1(obj_cmd_no_blend, blend_cutoff);
    disturb_tex();
  }
  if (shiny != shiny_emitted) {
    shiny_emitted = shiny;
    cmd_accum1(obj_cmd_shiny, shiny);
    disturb_tex();
  }
}

void OBJ_command_builder::flush_shad_state()
{
  if (tex_mode == tex_mode_emitted) return;
  // A texture command voids the vertex setup, so flush_geo_state has to run after this and will
  // write the setup again.
  geo_mode_emitted = geo_none;
  // The panel is the one mode with an end command, which must come before the next mode's command.
  if (tex_mode_emitted == tex_mode_panel) cmd_accum(obj_cmd_cockpit_end);
  switch (tex_mode) {
    case tex_mode_none:
      break;
    case tex_mode_object:
      cmd_accum(obj_cmd_tex_object);
      break;
    case tex_mode_panel:
      cmd_accum(obj_cmd_cockpit);
      obj->flags |= obj_mod_struct::full_panel;
      break;
    case tex_mode_lines:
      cmd_accum(obj_cmd_tex_lines);
      break;
    case tex_mode_movie:
      cmd_accum(obj_cmd_tex_movie);
      break;
    default: {
      // Region n is held as tex_mode_region0 + n, so region0 + 2 writes the argument 2. It is
      // stored as a float, unlike the integer arguments of cmd_accum_idx.
      const int32_t region = tex_mode - tex_mode_region0;
      cmd_accum1(obj_cmd_cockpit_region, static_cast<float>(region));
      if (region >= 0 && static_cast<size_t>(region) < obj->panel_regions.size())
        obj->panel_regions[static_cast<size_t>(region)].utilized = 1;
    }
  }
  tex_mode_emitted = tex_mode;
}

void OBJ_command_builder::flush_geo_state()
{
  if (geo_mode == geo_mode_emitted) return;
  geo_mode_emitted = geo_mode;
  if (geo_mode == geo_tris) cmd_accum(obj_cmd_setup_tris);
  else if (geo_mode == geo_lines) cmd_accum(obj_cmd_setup_lines);
}

void OBJ_command_builder::flush_meta_state()
{
  if (!(cur_manip == last_manip)) {
    last_manip = cur_manip;
    if (cur_manip.kind == manip_none) {
      cmd_accum_idx(obj_cmd_manip, -1);
    } else {
      const auto it = std::find(obj->manips.begin(), obj->manips.end(), cur_manip);
      // The index is taken before push_back, which would make it invalid. With 3 manipulators
      // stored, a new one gets index 3, the place it is then put; an equal one found earlier is
      // shared.
      cmd_accum_idx(obj_cmd_manip, static_cast<int32_t>(it - obj->manips.begin()));
      if (it == obj->manips.end()) obj->manips.push_back(cur_manip);
    }
  }
  // Outside animations the surface is normally not written, since collect_hard copies such
  // triangles out. hard_emitted is then left alone, so the difference is still there to be written
  // once an animation begins. No surface, 0, is written as -1.
  if ((anim_depth > 0 || (load_flags & obj_load_dynamic_hard_tris)) && hard != hard_emitted) {
    hard_emitted = hard;
    cmd_accum_idx(obj_cmd_surface, hard ? hard : -1);
  }
  if (draw_enable != draw_enable_emitted) {
    draw_enable_emitted = draw_enable;
    cmd_accum_idx(obj_cmd_draw_enable, draw_enable);
  }
  if (wall_solid != wall_solid_emitted) {
    wall_solid_emitted = wall_solid;
    cmd_accum_idx(obj_cmd_wall_solid, wall_solid);
  }
}

void OBJ_command_builder::flush_for_tris()
{
  // The order matters: flush_sub_state can void the texture state that flush_shad_state writes,
  // and that in turn voids the vertex setup that flush_geo_state writes.
  geo_mode = geo_tris;
  flush_ogl_state();
  flush_sub_state();
  flush_shad_state();
  flush_geo_state();
  flush_meta_state();
}

// Sets wanted and emitted values alike and writes nothing, so it is right only where the list
// really is in the base state: before the first command or after the flushes of stop_lod.
// Animation depth, the current level and the light camera marks are not touched.
void OBJ_command_builder::reset_state()
{
  draped = 0;
  draw_enable = draw_enable_emitted = 0;
  wall_solid = wall_solid_emitted = -1;
  cur_manip = last_manip = obj_manipulation_struct{};
  hard = hard_emitted = 0;
  flat = flat_emitted = 0;
  twosided = twosided_emitted = 0;
  blend_mode = blend_mode_emitted = obj->blend_mode;
  blend_cutoff = blend_cutoff_emitted = base_cutoff(obj->blend_cutoff);
  tex_mode = tex_mode_emitted = tex_mode_object;
  geo_mode = geo_mode_emitted = geo_none;
  poly_os = poly_os_emitted = 0.0f;
  shiny = shiny_emitted = base_cutoff(obj->specular);
  std::fill(diffuse, diffuse + 3, 1.0f);
  std::fill(diffuse_emitted, diffuse_emitted + 3, 1.0f);
  std::fill(emission, emission + 3, 0.0f);
  std::fill(emission_emitted, emission_emitted + 3, 0.0f);
  light_level_on = 0;
}

// ---- base state and textures -------------------------------------------------

void OBJ_command_builder::set_global_tinting(float a, float b) { obj->tint[0] = a, obj->tint[1] = b; }

void OBJ_command_builder::set_global_specular(float v)
{
  obj->specular = v;
  // The base state has changed, so tracking starts over from it. State set earlier for coming
  // primitives is lost.
  reset_state();
}

void OBJ_command_builder::set_global_blending(int32_t mode, float cutoff)
{
  obj->blend_mode = mode;
  obj->blend_cutoff = cutoff;
  reset_state();
}

// Replaces the flags given to the constructor instead of adding to them, and affects only textures
// loaded afterwards.
void OBJ_command_builder::set_hack_max_te_res() { tex_flags = tex_flags_hack_max_res; }

void OBJ_command_builder::set_texture(const std::string& name, bool add_png)
{
  // No texture name is recorded in this case, and no file is looked for.
  if (is_blank_name(name) || (load_flags & load_geo_only)) {
    obj->tex_day = placeholder();
    return;
  }
  const std::string folder = object_folder();
  obj->tex_day_name = add_png ? name + ".png" : name;
  TEX_obj* day = load_named_texture(folder, obj->tex_day_name, true, tex_bits_day);
  obj->tex_day = day ? day : placeholder();
  // A name that comes with its extension gets no search for a lit texture; set_texture_lit
  // supplies it.
  if (!add_png) return;
  obj->tex_lit_name = name + "_LIT.png";
  // For the name "wing", "wing_LIT.png" is tried first and then "wingLIT.png"; the first that
  // loads is used. A miss is normal here and goes unreported.
  for (const char* suffix : {"_LIT.png", "LIT.png"})
    if (TEX_obj* lit = load_named_texture(folder, name + suffix, false, tex_bits_lit)) {
      obj->tex_lit = lit;
      return;
    }
}

TEX_obj* OBJ_command_builder::load_named_texture(const std::string& folder, const std::string& name,
                                                 bool report_missing, int32_t bits)
{
  if (name.empty()) return nullptr;
  std::string found;
  // found stays empty when the search fails, and callers get null and choose their own fallback.
  DSF_LocateResourceSecondary(resource_kind_image, folder, name, report_missing, found);
  if (found.empty()) return nullptr;
  return tman.load_texture_obj(fail_mode, tex_flags | bits, load_time, path_fold_parent_steps(found));
}

void OBJ_command_builder::set_texture_lit(const std::string& name)
{
  if (is_blank_name(name))
    xer_write("WARNING: object " + file_path +
              " contains a blank TEXTURE_LIT command.  delete the TEXTURE_LIT command if you have no lit texture.\n");
  obj->tex_lit_name = name;
  // If nothing loads, tex_lit keeps its value, so a lit texture already found by set_texture stays
  // in use.
  if (TEX_obj* lit = load_named_texture(object_folder(), name, false, tex_bits_lit)) obj->tex_lit = lit;
}

void OBJ_command_builder::set_texture_nrm(const std::string& name)
{
  if (is_blank_name(name))
    xer_write("WARNING: object " + file_path +
              " contains a blank TEXTURE_NORMAL command.  delete the TEXTURE_NORMAL command if you have no lit "
              "texture.\n");
  obj->tex_nrm_name = name;
  // As with the lit texture, a failed load leaves the object's present texture in place.
  if (TEX_obj* nrm = load_named_texture(object_folder(), name, false, tex_bits_nrm)) obj->tex_nml = nrm;
}

// ---- levels of detail --------------------------------------------------------

void OBJ_command_builder::start_lod(float near_d, float far_d)
{
  obj_lod_struct* prev = nullptr;
  // The previous last level has to be found before append_lod makes the new one last.
  for (obj_lod_struct* l = obj->lods; l; l = l->next) prev = l;
  cur_lod = append_lod(near_d * near_d, far_d * far_d);
  std::ostringstream warn;
  if (!prev) {
    if (near_d != 0.0f)
      warn << "WARNING: the object " << file_path << " has a first LOD near distance of " << near_d
           << " but it should start at 0!\n";
  } else if (near_d == 0.0f) {
    // A later level that starts at 0 again is drawn in addition to the earlier ones. collect_hard
    // relies on this flag to take hard surfaces from such levels.
    obj->flags |= obj_mod_struct::additive_lod;
  } else if (near_d * near_d != prev->far_sqr) {
    // Both sides are squares, so equal distances compare equal. After a level of 0 to 100, a start
    // at 100 gives 10000 on both sides; a start at 150 gives 22500 and the warning.
    warn << "WARNING: the object " << file_path << " has an LOD starting at " << near_d
         << " that does not match the previous LOD.\n";
  }
  // A second level while no_lod_yet is set means that write had already opened a default level for
  // earlier commands.
  if (no_lod_yet && lod_count() > 1)
    warn << "WARNING: the object " << file_path
         << " has a problem with its LOD: there are commands before the first LOD.\n";
  if (!warn.str().empty()) xer_write(warn.str());
  no_lod_yet = 0;
  // Keeps a primitive or light of the new level from being taken as the continuation of a command
  // in the old one.
  last_cmd = 0;
  // The new list has no camera setup yet, so its first light written as a command must be preceded
  // by obj_cmd_init_camera.
  lights_moved = 1;
  lights_new_lod = 1;
}

void OBJ_command_builder::stop_lod()
{
  // Done before tex_mode goes back to its base value below, because the mode chooses which form of
  // the reset is written.
  if (light_level_on) {
    light_level_on = 0;
    cmd_accum(tex_mode == tex_mode_object ? obj_cmd_light_level_reset : obj_cmd_light_level_reset_deferred);
    geo_mode_emitted = geo_none;
  }
  // The list ends in the base state, so objects drawn one after another
  // start from it without resetting anything themselves.
  flat = 0;
  twosided = 0;
  blend_mode = obj->blend_mode;
  blend_cutoff = base_cutoff(obj->blend_cutoff);
  tex_mode = tex_mode_object;
  poly_os = 0.0f;
  shiny = obj->specular;
  std::fill(diffuse, diffuse + 3, 1.0f);
  std::fill(emission, emission + 3, 0.0f);
  // Written by comparison, so a level that ends in its base state gains no commands here.
  flush_ogl_state();
  flush_sub_state();
  flush_shad_state();
  reset_state();
  // Cleared last, since the flushes above still write into this level.
  cur_lod = nullptr;
}

// ---- primitives ----------------------------------------------------------------

void OBJ_command_builder::add_draped(const uint32_t* idx, int32_t n)
{
  const OBJ_point_pool& pool = obj->pool;
  // Leftover indices that make no whole triangle are ignored: 7 indices give 2 triangles. One
  // index outside the vertex array drops its whole triangle.
  for (int32_t t = 0; t + 3 <= n; t += 3) {
    if (idx[t] >= static_cast<uint32_t>(pool.vt_count) || idx[t + 1] >= static_cast<uint32_t>(pool.vt_count) ||
        idx[t + 2] >= static_cast<uint32_t>(pool.vt_count))
      continue;
    for (int k = 0; k < 3; ++k) {
      float xyz[3], st[2];
      pool.get_nth_vertex(static_cast<int32_t>(idx[t + k]), xyz);
      pool.get_nth_st(static_cast<int32_t>(idx[t + k]), st);
      // Draped triangles are stored without indices, 5 floats a vertex and so 15 a triangle.
      obj->draped_tris.insert(obj->draped_tris.end(), {xyz[0], xyz[1], xyz[2], st[0], st[1]});
    }
  }
}

void OBJ_command_builder::collect_hard(const uint32_t* idx, int32_t n)
{
  // Walls and manipulators need the vertices kept in system memory, whichever level they are in
  // and whether or not the triangle is hard.
  if (wall_solid >= 0 || cur_manip.kind != manip_none) obj->flags |= obj_mod_struct::need_geo_in_sysmem;
  // The first level passes with a count of 1, later ones only in an additive object. Levels that
  // replace one another would otherwise each add their own copy of the same surface.
  if (!hard || !(lod_count() == 1 || (obj->flags & obj_mod_struct::additive_lod))) return;
  // An animated surface has no fixed position to copy, so the object is only marked and its
  // geometry kept in memory.
  if (anim_depth > 0) {
    obj->flags |= obj_mod_struct::hard_dynamic | obj_mod_struct::need_geo_in_sysmem;
    return;
  }
  // More pops than pushes leave no known transform, so nothing is collected.
  if (anim_depth < 0) return;
  const OBJ_point_pool& pool = obj->pool;
  for (int32_t t = 0; t + 3 <= n; t += 3) {
    if (idx[t] >= static_cast<uint32_t>(pool.vt_count) || idx[t + 1] >= static_cast<uint32_t>(pool.vt_count) ||
        idx[t + 2] >= static_cast<uint32_t>(pool.vt_count))
      continue;
    for (int k = 0; k < 3; ++k) {
      float xyz[3];
      pool.get_nth_vertex(static_cast<int32_t>(idx[t + k]), xyz);
      obj->hard_tris.insert(obj->hard_tris.end(), xyz, xyz + 3);
    }
    // One entry per triangle stored, placed after the range check so that the arrays stay in step:
    // triangle i has surface i and its 9 floats start at hard_tris[9 * i].
    obj->hard_surfaces.push_back(hard);
  }
}

// A range that follows on from the last command of the same kind extends
// it; any other starts a command of its own.
void OBJ_command_builder::append_index_range(int32_t cmd, int32_t start, int32_t count)
{
  vec_act_struct* last = cur_lod && !cur_lod->cmds.empty() ? &cur_lod->cmds.back() : nullptr;
  // A range of 300 indices at 0 followed by 60 at 300 becomes one command of 360 at 0, drawn with
  // one call; 60 at 400 would leave a gap and so starts a new command.
  if (last && last->cmd == cmd && last_cmd == cmd && start == last->argi(0) + last->argi(1)) {
    last->set_argi(1, last->argi(1) + count);
    return;
  }
  vec_act_struct& c = write(cmd);
  c.set_argi(0, start), c.set_argi(1, count);
}

void OBJ_command_builder::accum_tri_idx(int32_t start, int32_t count)
{
  const auto& indices = obj->pool.indices;
  // The sum is made in size_t, so a large start and count cannot overflow 32-bit arithmetic.
  const bool in_list = start >= 0 && count >= 0 && static_cast<size_t>(start) + count <= indices.size();
  // Draped triangles leave before the flush, so they put neither state nor draw commands into the
  // level.
  if (draped) {
    if (in_list) add_draped(indices.data() + start, count);
    return;
  }
  flush_for_tris();
  append_index_range(obj_cmd_tris, start, count);
  if (in_list) collect_hard(indices.data() + start, count);
}

void OBJ_command_builder::accum_tri(int32_t a, int32_t b, int32_t c, bool face_normal)
{
  OBJ_point_pool& pool = obj->pool;
  const int32_t abc[3] = {a, b, c};
  // One vertex number outside the pool drops the triangle before anything is changed.
  for (int32_t v : abc)
    if (v < 0 || v >= pool.vt_count) return;
  if (face_normal) {
    float p[3][3];
    for (int k = 0; k < 3; ++k) pool.get_nth_vertex(abc[k], p[k]);
    const float u[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const float w[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    // The normal is (c - a) x (b - a). For a at the origin, b = (1, 0, 0) and c = (0, 0, 1) it is
    // (0, 1, 0), so the front is the side from which a, b, c run clockwise.
    float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A triangle without area has no normal of its own; it gets straight up, which also avoids
    // dividing by 0.
    if (len == 0.0f) n[0] = 0, n[1] = 1, n[2] = 0;
    else n[0] /= len, n[1] /= len, n[2] /= len;
    // The normals are written into the shared pool, so other triangles using these vertices get
    // them too.
    for (int32_t v : abc) pool.set_nth_normal(v, n[0], n[1], n[2]);
  }
  const uint32_t idx[3] = {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)};
  if (draped) {
    add_draped(idx, 3);
    return;
  }
  flush_for_tris();
  // Tested after the flush, because a state command written there ends the run of triangles.
  if (last_cmd != obj_cmd_tris) write(obj_cmd_tris);
  vec_act_struct& last = cur_lod->cmds.back();
  // A count of 0 marks a fresh command, whose start is the present end of the index list. With 90
  // indices stored, the first triangle gives start 90 and count 3, the next count 6. The start
  // must be taken before the insert below.
  if (last.argi(1) == 0) last.set_argi(0, static_cast<int32_t>(pool.indices.size()));
  last.set_argi(1, last.argi(1) + 3);
  pool.indices.insert(pool.indices.end(), idx, idx + 3);
  collect_hard(idx, 3);
}

void OBJ_command_builder::accum_line_idx(int32_t start, int32_t count)
{
  // Lines borrow the texture mode for this one call. Restoring it leaves tex_mode_emitted at
  // lines, so the next triangles see a difference and write their own texture command again.
  const int32_t saved = tex_mode;
  tex_mode = tex_mode_lines;
  geo_mode = geo_lines;
  flush_ogl_state();
  flush_sub_state();
  flush_shad_state();
  flush_geo_state();
  append_index_range(obj_cmd_lines, start, count);
  tex_mode = saved;
}

void OBJ_command_builder::accum_line(int32_t a, int32_t b)
{
  OBJ_point_pool& pool = obj->pool;
  // Lines number their vertices in an array of their own, so the limit is line_count and not
  // vt_count.
  if (a < 0 || b < 0 || a >= pool.line_count || b >= pool.line_count) return;
  const int32_t saved = tex_mode;
  tex_mode = tex_mode_lines;
  geo_mode = geo_lines;
  flush_ogl_state();
  flush_sub_state();
  flush_shad_state();
  flush_geo_state();
  if (last_cmd != obj_cmd_lines) write(obj_cmd_lines);
  vec_act_struct& last = cur_lod->cmds.back();
  // Same scheme as in accum_tri: a fresh command starts at the end of the index list, and each
  // line adds 2 indices.
  if (last.argi(1) == 0) last.set_argi(0, static_cast<int32_t>(pool.indices.size()));
  last.set_argi(1, last.argi(1) + 2);
  pool.indices.push_back(static_cast<uint32_t>(a));
  pool.indices.push_back(static_cast<uint32_t>(b));
  tex_mode = saved;
}

// ---- lights ----------------------------------------------------------------------

void OBJ_command_builder::accum_lite(const OBJ_lightinfo& light)
{
  constexpr int32_t kind_spill = 3, kind_custom_spill = 6, kind_custom = 7;
  // Set before the static lights branch off, so it covers both kinds of storage.
  if (light.kind == kind_spill || light.kind == kind_custom_spill) obj->flags |= obj_mod_struct::has_spill;
  if (anim_depth == 0 && light.kind >= 1 && light.kind <= 4) {
    // Static lights are drawn apart from the levels; one given again by
    // another level is kept once.
    for (size_t i = 0; i < obj->static_lights.size(); ++i) {
      const auto li = static_cast<size_t>(obj->static_lights[i]);
      // Only an entry from another level matches, and it then passes to the current level. If
      // level A gives the same light twice, both are kept; when level B repeats the pair, each
      // copy takes over one entry and nothing is added.
      if (obj->lights[li] == light && static_light_lods[i] != cur_lod) {
        static_light_lods[i] = cur_lod;
        return;
      }
    }
    obj->static_lights.push_back(static_cast<int32_t>(obj->lights.size()));
    // Runs parallel to static_lights, entry for entry; the search above relies on it.
    static_light_lods.push_back(cur_lod);
    obj->lights.push_back(light);
    return;
  }
  const int32_t saved = tex_mode;
  tex_mode = tex_mode_none;
  if (light.kind == kind_custom) flush_shad_state();
  // The camera commands come before the test of last_cmd below, so lights after a move start a new
  // light command instead of joining one from before it.
  if (lights_new_lod) {
    cmd_accum(obj_cmd_init_camera);
    lights_new_lod = lights_moved = 0;
  } else if (lights_moved) {
    cmd_accum(obj_cmd_invalidate_camera);
    lights_moved = 0;
  }
  const int32_t code = light.kind == kind_custom ? obj_cmd_lights_custom : obj_cmd_lights;
  const auto n_lights = static_cast<int32_t>(obj->lights.size());
  if (last_cmd != code) write(code);
  vec_act_struct* last = &cur_lod->cmds.back();
  // A light command covers a run of consecutive lights, and static lights take numbers in between.
  // If the command has lights 4 and 5 and a static light took 6, the next light is 7: 4 + 2 is not
  // 7, so a new command begins.
  if (last->argi(1) != 0 && last->argi(0) + last->argi(1) != n_lights) last = &write(code);
  if (last->argi(1) == 0) last->set_argi(0, n_lights);
  last->set_argi(1, last->argi(1) + 1);
  obj->lights.push_back(light);
  tex_mode = saved;
}

void OBJ_command_builder::accum_lite_table_size(int32_t n)
{
  if (n > 0) lite_table.reserve(static_cast<size_t>(n) * 6);
}

void OBJ_command_builder::accum_lite_table(const float v[6]) { lite_table.insert(lite_table.end(), v, v + 6); }

void OBJ_command_builder::accum_lite_idx(int32_t first, int32_t count)
{
  // The sum is made in 64 bits so that it cannot overflow. A range not wholly inside the table is
  // dropped, not cut short.
  if (first < 0 || count < 0 || first + static_cast<int64_t>(count) > lite_table_count()) return;
  for (int32_t i = first; i < first + count; ++i) accum_lite_old(&lite_table[static_cast<size_t>(i) * 6]);
}

namespace {

// The data references that drive old-style lights, looked up once per process.
struct old_light_refs {
  zvpm_dataref flasher = nullptr, pulse = nullptr, strobe = nullptr, traffic = nullptr, normal = nullptr;
};

const old_light_refs& old_lights()
{
  // Settled by the first call for the rest of the process, so the plug-in bridge must be up before
  // the first old-style light is added; handles not found by then stay null.
  static const old_light_refs refs = [] {
    old_light_refs r;
    if (!zvpmFindDataRef) return r;
    r.flasher = zvpmFindDataRef("sim/graphics/animation/lights/flasher");
    r.pulse = zvpmFindDataRef("sim/graphics/animation/lights/pulse");
    r.strobe = zvpmFindDataRef("sim/graphics/animation/lights/strobe_v7");
    r.traffic = zvpmFindDataRef("sim/graphics/animation/lights/traffic_light");
    r.normal = zvpmFindDataRef("sim/graphics/animation/lights/normal");
    return r;
  }();
  return refs;
}

// The tolerance takes up the rounding of values such as 9.9, which floats cannot hold exactly, and
// is well below the 0.1 between neighbouring codes.
bool near_code(float v, float code) { return std::fabs(v - code) <= 0.01f; }

}  // namespace

// Old-style lights pick a light of the table by their colour code: 9.9 the
// red obstruction light, 9.8 the strobe, else the generic light coloured as
// written, flashing when a component is negative.
void OBJ_command_builder::accum_lite_old(const float* v)
{
  const old_light_refs& refs = old_lights();
  std::vector<OBJ_lightinfo> defs;
  const char* named = near_code(v[3], 9.9f) ? "obs_red_night" : near_code(v[3], 9.8f) ? "obs_strobe_night" : nullptr;
  if (named) {
    OBJ_lights_get_light_def_by_name(named, defs, true);
    // A name may stand for several lights; all are put at the same position.
    for (OBJ_lightinfo& l : defs) {
      l.params[0] = v[0], l.params[1] = v[1], l.params[2] = v[2];
      accum_lite(l);
    }
    return;
  }
  if (!OBJ_lights_get_light_def_by_name("object_v7", defs, true) || defs.empty()) return;
  OBJ_lightinfo l = defs.front();
  l.params[0] = v[0], l.params[1] = v[1], l.params[2] = v[2];
  // The sign only asks for flashing, so the colour is stored without it: -1, 0.5, 0 flashes with
  // the colour 1, 0.5, 0.
  for (int i = 0; i < 3; ++i) l.slot(i) = std::fabs(v[3 + i]);
  const bool flashing = v[3] < 0.0f || v[4] < 0.0f || v[5] < 0.0f;
  // A negative component wins over the 9.7 code, which is looked for in the first component only.
  l.dref = flashing ? refs.flasher : near_code(v[3], 9.7f) ? refs.traffic : refs.normal;
  accum_lite(l);
}

// ---- animation -------------------------------------------------------------------

void OBJ_command_builder::accum_animation(int32_t code, const obj_animation_struct* anim)
{
  // The depth decides in accum_lite whether a light is static and in collect_hard whether a
  // surface moves, so pushes and pops must balance.
  if (code == obj_cmd_anim_push) ++anim_depth;
  if (code == obj_cmd_anim_pop) {
    --anim_depth;
    // Popping brings back the outer transform, so the light camera must be set up again just as
    // after a translation or rotation.
    lights_moved = 1;
  }
  if (code == obj_cmd_anim_translate || code == obj_cmd_anim_rotate) lights_moved = 1;
  vec_act_struct& c = write(code);
  if (anim) {
    // The index is the size before the append, which is where the copy lands. Commands without an
    // animation keep their arguments as write made them.
    c.set_argi(0, static_cast<int32_t>(obj->anims.size()));
    obj->anims.push_back(*anim);
  }
}

void OBJ_command_builder::accum_light_level(const obj_animation_struct& anim)
{
  light_level_on = 1;
  accum_animation(tex_mode == tex_mode_object ? obj_cmd_light_level : obj_cmd_light_level_deferred, &anim);
  // The light level voids the vertex setup, so the next primitive writes it again.
  geo_mode_emitted = geo_none;
}

void OBJ_command_builder::accum_light_level_reset()
{
  // A reset without a light level in force writes nothing; stop_lod uses the same mark to end one
  // left on.
  if (!light_level_on) return;
  light_level_on = 0;
  cmd_accum(tex_mode == tex_mode_object ? obj_cmd_light_level_reset : obj_cmd_light_level_reset_deferred);
  geo_mode_emitted = geo_none;
}
