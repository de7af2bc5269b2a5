/*
 * Takes texture requests, sorts them by kind, and keeps the resulting TEX_obj pointers in slots.
 * load_texture sends scratch names to load_texture_mem_idx, slot 0 to load_texture_obj and other
 * slots to load_texture_idx. Each of these finds or makes the texture under the lock and calls its
 * load after letting the lock go. name_map leads from a path to a slot for shared file textures;
 * numbered and memory textures are not entered in it. Textures leave through unload_texture,
 * purge_unused_texes or the release functions, which clear the tables before the object is
 * deleted. TEX_init needs the scratch buffer to itself while it makes the placeholder.
 */
#include "tex/tman.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "files/path_fold.h"
#include "render/reno.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "tex/tex_app_hooks.h"
#include "tex/tex_obj.h"
#include "ui/wins.h"
#include "utl/critical_section.h"
#include "utl/stl_printf.h"

unsigned char tman_is_dead = 0;
tman_class tman;

namespace {

constexpr const char* scratch_prefix = "scratch_array";
constexpr int placeholder_flags = 0x201;  // RGB, never compressed by the driver
constexpr unsigned char placeholder_grey = 0x82;

std::string value_text(double v) { return stl_printf("%1.0f", v); }

bool names_scratch_image(const std::string& path)
{
  // The prefix has 13 characters, so the size test and the compare length belong together:
  // "scratch_array-blank_gray" passes, "scratch_arr" does not. Change both numbers if the prefix
  // changes.
  return path.size() > 12 && path.compare(0, 13, scratch_prefix) == 0;
}

// Slots whose loads are part of every start and never worth a progress line.
bool quiet_slot(int slot)
{
  return slot == 0 || slot == 3 || slot == 995 || slot == 1020 || (slot >= 1027 && slot <= 1042);
}

}  // namespace

tman_class::tman_class() { UTL_critical_section_create(&lock); }

tman_class::~tman_class()
{
  // The flag lives outside the object, so a texture released later can still read it and stay away
  // from the destroyed lock and tables.
  UTL_critical_section_destroy(&lock);
  tman_is_dead = 1;
}

void tman_class::grow_to(int slot)
{
  // Grows but does not shrink: slot 1063 gives a size of 1064, with null in the new entries.
  // Resizing can move the storage, so it needs the lock.
  if (slot >= static_cast<int>(slots.size())) slots.resize(static_cast<size_t>(slot) + 1, nullptr);
}

int tman_class::free_dynamic_slot()
{
  // Holes left by purged or released textures are reused first. With none, the next slot is the
  // end of the vector, but at least 1064: an empty vector gives slot 1064 and grows to 1065
  // entries. The slot is still null on return, so the caller must fill it before letting the lock
  // go, or the next search finds it again.
  for (int s = tman_first_dynamic_slot; s < static_cast<int>(slots.size()); ++s)
    if (!slots[static_cast<size_t>(s)]) return s;
  const int s = std::max(static_cast<int>(slots.size()), tman_first_dynamic_slot);
  grow_to(s);
  return s;
}

TEX_obj* tman_class::slot_tex(int slot) const
{
  return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(slot)] : nullptr;
}

void tman_class::load_by_time(TEX_obj* tex, tex_load_time load_time)
{
  // tex_load_later matches neither branch, so the texture stays registered but unloaded.
  if (load_time == tex_load_async)
    tex->queue_load(g_threadpool);
  else if (load_time == tex_load_now)
    tex->load();
}

void tman_class::TEX_init()
{
  TEX_obj::init_texes();
  // 12 bytes are 2 x 2 pixels of 3 bytes, matching the RGB flags. Pixels and size must be in place
  // before load_texture, which reads them from the scratch globals because of the name.
  std::memset(scratch_array, placeholder_grey, 12);
  scratch_dx = 2;
  scratch_dy = 2;
  load_texture(tex_fail_quiet, tman_placeholder_slot, placeholder_flags, tex_load_now, "scratch_array-blank_gray");
}

int tman_class::load_texture(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                             const std::string& path)
{
  if (path.empty()) return 0;
  const double now = static_cast<double>(xtim_class::microsecs()) / 1e6;
  // Each call with a path stores its own time, so a steady run of loads stays silent. After a call
  // at 10.0 s, one at 10.4 s shows nothing, while one at 11.6 s, 1.2 s later, may show its line.
  const double before = last_call_secs.exchange(now);
  if (now - before > 1.0 && load_time == tex_load_now && !names_scratch_image(path) && !quiet_slot(slot) &&
      (!THREAD_is_inited() || THREAD_is_main_thread()))
    MACIBM_show_init("Loading bitmap " + path + ".");
  if (load_time < tex_load_later || load_time > tex_load_now)
    MACIBM_alert(0, "Trying to create an invalid texture load_time!", path, "value:", value_text(load_time),
                 t_crash);
  if (slot < 0 || slot > tman_last_numbered_slot)
    MACIBM_alert(0, "Trying to bind too low or high a manual_ref!", path, "value:", value_text(slot), t_crash);
  // Tested before slot 0, so a scratch name is not taken for the path of a shared file texture.
  if (names_scratch_image(path))
    return load_texture_mem_idx(slot, flags, scratch_array, scratch_dx, scratch_dy, path);
  if (slot == 0) {
    // The caller gets a slot number and no handle, so the reference taken here is not given back.
    // That reference is what makes purge_unused_texes pass the texture over.
    TEX_obj* tex = load_texture_obj(fail_mode, flags, load_time, path);
    return tex ? tex->slot : 0;
  }
  return load_texture_idx(fail_mode, slot, flags, load_time, path);
}

int tman_class::load_texture_idx(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                                 const std::string& path)
{
  if (path.empty()) return 0;
  TEX_obj* tex;
  {
    // Looking and filling happen in one hold of the lock, so two threads asking for the same empty
    // slot end up with one texture. The slot must not be negative, as it indexes the vector
    // directly.
    UTL_critical_section_guard guard(&lock);
    grow_to(slot);
    tex = slots[static_cast<size_t>(slot)];
    if (tex) {
      tex->change_path(path, fail_mode);
    } else {
      tex = new TEX_obj(slot, slot == tman_placeholder_slot ? tex_placeholder_name : 0, path, flags, fail_mode);
      slots[static_cast<size_t>(slot)] = tex;
    }
  }
  // A failed immediate load returns 0 but leaves the texture in its slot. A queued or postponed
  // load returns the slot before its outcome is known.
  if (load_time == tex_load_now || APP_tex_loads_at_once()) return tex->load() ? slot : 0;
  load_by_time(tex, load_time);
  return slot;
}

TEX_obj* tman_class::load_texture_obj(tex_fail_mode fail_mode, int flags, tex_load_time load_time,
                                      const std::string& path)
{
  if (path.empty()) return nullptr;
  // The folded path serves as the key and is also given to the texture, so that erasing by
  // tex->path later finds the same entry.
  const std::string key = path_fold_parent_steps(path);
  TEX_obj* tex;
  {
    UTL_critical_section_guard guard(&lock);
    const auto it = name_map.find(key);
    if (it != name_map.end()) {
      tex = slots[static_cast<size_t>(it->second)];
      // Retaining under the lock keeps purge_unused_texes and release_and_unregister from removing
      // the texture between lookup and return. On a hit, the flags, fail mode and load time of
      // this call are ignored.
      tex->retain();
      return tex;
    }
    const int slot = free_dynamic_slot();
    name_map.emplace(key, slot);
    tex = new TEX_obj(slot, 0, key, flags, fail_mode);
    slots[static_cast<size_t>(slot)] = tex;
  }
  // The texture is already in name_map here, so another thread may be handed it before its load
  // has finished.
  load_by_time(tex, APP_tex_loads_at_once() ? tex_load_now : load_time);
  return tex;
}

int tman_class::load_texture_mem_idx(int slot, int flags, unsigned char* pixels, int width, int height,
                                     const std::string& name)
{
  if (slot < 0 || slot > tman_last_numbered_slot)
    MACIBM_alert(0, "Trying to bind too low or high a manual_ref!", name, "value:", value_text(slot), t_crash);
  // A new texture checks its pixels, which may raise an alert; alerts must
  // not happen under the lock, so it is made first and dropped if another
  // thread filled the slot meanwhile.
  TEX_obj* fresh = fetch_ref(slot)
                       ? nullptr
                       : new TEX_obj(slot, slot == tman_placeholder_slot ? tex_placeholder_name : 0, flags, pixels,
                                     width, height, name);
  TEX_obj* tex;
  bool created = false;
  {
    UTL_critical_section_guard guard(&lock);
    grow_to(slot);
    tex = slots[static_cast<size_t>(slot)];
    if (!tex && fresh) {
      tex = slots[static_cast<size_t>(slot)] = fresh;
      created = true;
    }
  }
  if (fresh && !created) {
    fresh->mem_buf = nullptr;  // the pixels go to the texture that holds the slot
    delete fresh;
  }
  // An occupied slot keeps its texture object and is given the new pixels and size.
  if (tex && !created) tex->change_mem(pixels, width, height);
  return tex && tex->load() ? slot : 0;
}

TEX_obj* tman_class::load_texture_mem_obj(int flags, unsigned char* pixels, int width, int height,
                                          const std::string& name)
{
  TEX_obj* tex;
  {
    UTL_critical_section_guard guard(&lock);
    // The name is not entered in name_map, so two calls with the same name make two textures.
    const int slot = free_dynamic_slot();
    tex = new TEX_obj(slot, 0, flags, pixels, width, height, name);
    slots[static_cast<size_t>(slot)] = tex;
  }
  tex->load();
  return tex;
}

void tman_class::bind_ref(int slot, int unit, int mode)
{
  TEX_obj* tex = fetch_ref(slot);
  if (!tex) {
    MACIBM_alert(0, "Null texture - how?", "", stl_printf("ref=%6.0f", static_cast<double>(slot)), "", t_crash);
    return;
  }
  tex->bind(unit, mode);
}

void tman_class::unload_texture(int slot)
{
  // A dynamic texture may have holders and an entry in name_map, which this function does not
  // clear.
  if (slot >= tman_first_dynamic_slot) {
    MACIBM_alert(0, "Error: dynamic textures should be released, not unloaded.", get_path(slot),
                 stl_printf("%f", static_cast<double>(slot)), "", t_crash);
    return;
  }
  TEX_obj* tex;
  {
    UTL_critical_section_guard guard(&lock);
    tex = slot_tex(slot);
    if (!tex) return;
    tex->nuke_all_refs();
    slots[static_cast<size_t>(slot)] = nullptr;
  }
  // By now the slot is empty, so no lookup by number can reach the texture while it is deleted.
  delete tex;
}

void tman_class::unload_numbered_textures()
{
  for (int slot = 0; slot <= tman_last_numbered_slot; ++slot) unload_texture(slot);
}

void tman_class::purge_unused_texes()
{
  TEX_obj::delete_some_texes();
  std::vector<TEX_obj*> doomed;
  {
    UTL_critical_section_guard guard(&lock);
    for (size_t s = tman_first_dynamic_slot; s < slots.size(); ++s) {
      TEX_obj* tex = slots[s];
      // References are checked under the lock that load_texture_obj holds while it retains, so a
      // texture found unused here cannot gain a user by path before it leaves the tables.
      if (!tex || tex->has_refs()) continue;
      name_map.erase(tex->path);
      slots[s] = nullptr;
      doomed.push_back(tex);
    }
  }
  for (TEX_obj* tex : doomed) delete tex;
}

TEX_obj* tman_class::fetch_ref(int slot)
{
  // The lock covers the lookup alone and no reference is taken. The caller must make sure the
  // texture is not unloaded or released while it uses the pointer.
  UTL_critical_section_guard guard(&lock);
  return slot_tex(slot);
}

int tman_class::tex_exists(int slot) { return fetch_ref(slot) != nullptr; }

int tman_class::tex_loaded(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex && tex->loaded.load() == 1;
}

int tman_class::tex_err(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex && tex->loaded.load() == 1 && tex->vram == 0;
}

int tman_class::has_alpha(int slot)
{
  // An empty slot has mode 0 and falls to the default, so it counts as having no alpha.
  switch (tex_mode(slot)) {
    case GL_ALPHA: case GL_RGBA: case GL_BGRA: case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT: case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
      return 1;
    default: return 0;
  }
}

unsigned tman_class::tex_mode(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? tex->mode : 0;
}

int tman_class::tex_vram(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? tex->vram : 0;
}

float tman_class::tex_dx_tot(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? static_cast<float>(tex->dx_tot) : 0.0f;
}

float tman_class::tex_dy_tot(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? static_cast<float>(tex->dy_tot) : 0.0f;
}

float tman_class::tex_dx_vis(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? static_cast<float>(tex->dx_vis) : 0.0f;
}

float tman_class::tex_dy_vis(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? static_cast<float>(tex->dy_vis) : 0.0f;
}

std::string tman_class::get_path(int slot)
{
  // The string is copied under the lock because load_texture_idx can change the path of a live
  // texture.
  UTL_critical_section_guard guard(&lock);
  const TEX_obj* tex = slot_tex(slot);
  return tex ? tex->path : std::string();
}

unsigned tman_class::gl_name(int slot)
{
  TEX_obj* tex = fetch_ref(slot);
  return tex ? tex->gl_id.load() : 0;
}

long long tman_class::tot_vram()
{
  UTL_critical_section_guard guard(&lock);
  // Widening the first factor makes the whole product 64-bit. A 1920 x 1080 drawable at 32 bits
  // counts as 8,294,400 bytes.
  long long total = static_cast<long long>(wins.draw_dx) * wins.draw_dy * wins.screen_bpp / 8;
  for (const TEX_obj* tex : slots)
    if (tex) total += tex->vram;
  return total;
}

void tman_class::unregister_one_texture(TEX_obj* tex)
{
  // Must come before the guard, since the lock no longer exists once the manager is destroyed.
  if (tman_is_dead) return;
  UTL_critical_section_guard guard(&lock);
  unregister_locked(tex);
}

void tman_class::unregister_locked(TEX_obj* tex)
{
  const auto it = name_map.find(tex->path);
  // The slot is compared as well because a memory texture may bear the name of a shared one. If
  // "a" leads to slot 1070 and a memory texture "a" in slot 1075 leaves, the entry stays.
  if (it != name_map.end() && it->second == tex->slot) name_map.erase(it);
  if (slot_tex(tex->slot) == tex) slots[static_cast<size_t>(tex->slot)] = nullptr;
}

bool tman_class::release_and_unregister(TEX_obj* tex)
{
  if (tman_is_dead) return tex->ref_count.fetch_sub(1) - 1 == 0;
  UTL_critical_section_guard guard(&lock);
  // fetch_sub returns the old count, so subtracting 1 gives the new one: from 2 the result is
  // false, from 1 the texture is unregistered and the caller must delete it.
  if (tex->ref_count.fetch_sub(1) - 1 != 0) return false;
  unregister_locked(tex);
  return true;
}

float tman_class::scale_rat() const
{
  // Each step doubles the ratio, from 1/32 at 0 to 1/2 at 4; other values mean full size. At
  // setting 2, 1024 scales to 128.
  switch (reno.tex_res) {
    case 0: return 1.0f / 32.0f;
    case 1: return 1.0f / 16.0f;
    case 2: return 1.0f / 8.0f;
    case 3: return 1.0f / 4.0f;
    case 4: return 1.0f / 2.0f;
    default: return 1.0f;
  }
}
