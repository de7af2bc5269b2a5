/*
 * Turns an object path into one shared, counted record. A request either finds the record in the
 * path index or sets the load defaults, runs the reader for the file's version and registers the
 * result. Lookups, loads and removals hold vec_mod_lock, while the counts are atomic, so a release
 * that leaves references behind takes no lock. A record without references goes at once through
 * obj_release_kill, or stays registered after obj_release_suspend until obj_purge_unused frees it.
 */
#include "obj/obj_registry.h"

#include <mutex>
#include <sstream>
#include <unordered_map>

#include "files/path_fold.h"
#include "obj/obj_cockpit_click.h"
#include "obj/obj_command_builder.h"
#include "obj/obj_conditionals.h"
#include "obj/obj_load_post.h"
#include "obj/obj_read_v2.h"
#include "obj/obj_read_v7.h"
#include "obj/obj_read_v8.h"
#include "obj/obj_registry_lock.h"
#include "obj/obj_vbo.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/xmap.h"

// Guards the index for every lookup, insertion and removal, and is held
// for a whole load so that no thread sees a half-read object.
std::mutex vec_mod_lock;

namespace {

constexpr int text_header = 10001;
constexpr int obj_versions_typed[] = {800, 700, 0};
constexpr int obj_versions_old[] = {2, 0};
const char* const obj_type_word = "OBJ";
constexpr int obj_version_800 = 800, obj_version_700 = 700;

}  // namespace

std::unordered_map<std::string, obj_mod_struct*> vec_mod_index;

void obj_set_load_defaults(obj_mod_struct& obj, int32_t flags)
{
  obj.flags = flags;
  // The extra bit lies above the load flags, so the caller's bits stay readable: flags 0x04 are
  // stored as 0x40004.
  if (flags & (load_cockpit_ok | obj_load_dynamic_hard_tris)) obj.flags |= obj_mod_struct::need_geo_in_sysmem;
  obj.weight = 0.0f;
  // These are sines, so -1 to 1 spans -90 to 90 degrees and limits nothing.
  obj.slope_pitch_min = obj.slope_roll_min = -1.0f;
  obj.slope_pitch_max = obj.slope_roll_max = 1.0f;
  obj.max_poly_os = obj.layer_group = obj.layer_group_draped = 0;
  obj.lod_draped = 0.0f;
  obj.blend_mode = 1;
  obj.blend_cutoff = 0.0f;
  obj.specular = 0.0f;
  obj.tint[0] = obj.tint[1] = 0.0f;
  std::fill(obj.sphere, obj.sphere + 4, 0.0f);
  obj.tex_day_name.clear();
  obj.tex_lit_name.clear();
  obj.tex_nrm_name.clear();
  // From here on clear() gives the textures back, all but the placeholder set below, which is not
  // counted for this record.
  obj.holds_tex_refs = true;
  obj.tex_day = tman.get_known_obj(tman_placeholder_slot);
}

obj_mod_struct::~obj_mod_struct() { clear(); }

void obj_mod_struct::clear()
{
  obj_cockpit_click_forget(this);  // a held manipulator must not outlive its record
  pool.clear();
  lights.clear();
  anims.clear();
  static_lights.clear();
  // The head points into lod_store, so it is cleared along with the levels it would otherwise
  // dangle on.
  lods = nullptr;
  lod_store.clear();
  hard_tris.clear();
  hard_surfaces.clear();
  panel_regions.clear();
  // A re-read in place must not find the old manipulators or append its
  // draped triangles after the old ones.
  manips.clear();
  draped_tris.clear();
  if (holds_tex_refs) {
    TEX_obj* placeholder = tman_is_dead ? nullptr : tman.get_known_obj(tman_placeholder_slot);
    for (TEX_obj* t : {tex_day, tex_lit, tex_nml})
      if (t && t != placeholder) t->release_kill();
    tex_day = placeholder;
  } else {
    tex_day = nullptr;
  }
  tex_lit = tex_nml = nullptr;
  draped_shader.release_texes();
  draped_shader = OGL_std_shader{};
}

obj_mod_struct* build_obs(std::string path, int32_t tex_flags, tex_load_time when, tex_fail_mode fail,
                          int32_t flags)
{
  std::unique_lock<std::mutex> lock(vec_mod_lock);
  if (mnw.debug_network) xer_write("Will try to read the OBJ, path=" + path + "\n");
  // Folding first gives one key per file: "a/b/../c.obj" and "a/c.obj" must meet in the same
  // record.
  path = path_fold_parent_steps(path);
  const auto found = vec_mod_index.find(path);
  if (found != vec_mod_index.end() && !(flags & load_force_reload)) {
    if (mnw.debug_network) {
      std::ostringstream line;
      line << "We already have that object! Index=" << static_cast<const void*>(found->second)
           << ", so we will use that index rather than re-loading the object.\n";
      xer_write(line.str());
    }
    // Raised under the lock, so a releaser that has just reached zero and waits for the lock finds
    // 1 and leaves the record alone.
    obj_retain(found->second);
    return found->second;
  }

  xmap_class scanner(path);
  if (scanner.fd < 0 && !scanner.begin) {
    xer_write("Failed to open " + path + ": the file cannot be opened.\n");
    return nullptr;
  }
  int version = scanner.check_file(text_header, obj_versions_typed, obj_type_word);
  if (!version) version = scanner.check_file(text_header, obj_versions_old);
  if (!version) {
    xer_write("Failed to open " + path + ": bad version.\n");
    return nullptr;
  }

  const bool reload = found != vec_mod_index.end();
  // Owns a new record until it is registered, so a refused read frees it. A reloaded record stays
  // owned by the index.
  std::unique_ptr<obj_mod_struct> fresh(reload ? nullptr : new obj_mod_struct);
  obj_mod_struct* obj = reload ? found->second : fresh.get();
  // Emptied in place, because holders keep the record's address across a reload.
  if (reload) obj->clear();
  obj->path = path;
  obj_set_load_defaults(*obj, flags);

  int debug = 0;
  OBJ_command_builder builder(obj, path, flags, tex_flags, when, fail);
  if (version == obj_version_800) debug = build_obs_v8(builder, *obj, scanner, obs_conditionals_table());
  else if (version == obj_version_700) debug = build_obs_v7(builder, *obj, scanner);
  else debug = build_obs_v2(builder, *obj, scanner);
  // The single test below serves all three readers, so their refusal codes must be equal.
  static_assert(obj_v7_refused == obj_v8_refused && obj_v2_refused == obj_v8_refused);
  if (debug == obj_v8_refused) {
    // Holders of a reloaded record keep it, emptied; a new one is dropped.
    if (reload) obj->clear();
    return nullptr;
  }
  builder.stop_lod();
  obj_load_post_read(*obj, flags, !builder.no_lod_yet);

  fresh.release();
  // Does nothing on a reload, whose key is already there; the reference below is added in both
  // cases.
  vec_mod_index.emplace(path, obj);
  obj_retain(obj);
  lock.unlock();
  if (debug == 1) obj_dump(obj);
  OBJ_build_vbos_after_load(obj, flags);
  return obj;
}

void obj_retain(obj_mod_struct* obj) { obj->ref_count.fetch_add(1); }

void obj_release_kill(obj_mod_struct* obj)
{
  // fetch_sub returns the count before the drop: 2 means one reference is left, 1 means this was
  // the last.
  if (obj->ref_count.fetch_sub(1) != 1) return;
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  // A load may have revived it between the decrement and the lock.
  if (obj->ref_count.load() != 0) return;
  const auto it = vec_mod_index.find(obj->path);
  if (it != vec_mod_index.end() && it->second == obj) vec_mod_index.erase(it);
  delete obj;
}

// At zero the record stays indexed, so a later build_obs raises it to 1 without reading the file.
void obj_release_suspend(obj_mod_struct* obj) { obj->ref_count.fetch_sub(1); }

void obj_purge_unused()
{
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  for (auto it = vec_mod_index.begin(); it != vec_mod_index.end();) {
    if (it->second->ref_count.load() != 0) {
      ++it;
      continue;
    }
    // The index keeps its own copy of the path, so the iterator stays usable after the record is
    // gone.
    delete it->second;
    it = vec_mod_index.erase(it);
  }
}
