#pragma once
// The texture registry. Slots 0 to 1063 are numbered textures that their
// callers own and replace at will; slots from 1064 up are dynamic textures
// made on demand for a file path, shared by everyone who asks for the same
// path, reference counted and purged when unused. Slot 3 is the placeholder,
// a 2 x 2 grey texture with the fixed texture name 3. Any thread may call
// the manager; one lock guards the slots and the path table, and nothing
// calls back into the manager while holding it.
#include <pthread.h>

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "tex/tex_load_modes.h"

class TEX_obj;

inline constexpr int tman_last_numbered_slot = 1063;
inline constexpr int tman_first_dynamic_slot = 1064;
inline constexpr int tman_placeholder_slot = 3;

// 1 once the manager was destroyed at exit: textures released later leave it alone.
extern unsigned char tman_is_dead;

class tman_class {
 public:
  tman_class();
  ~tman_class();
  tman_class(const tman_class&) = delete;
  tman_class& operator=(const tman_class&) = delete;

  // Start-up, once OpenGL is probed: the kill queue and the placeholder.
  void TEX_init();

  // The slot of the texture, or 0 when nothing was made or an immediate load
  // failed. Slot 0 asks for a shared dynamic texture that is never purged; a
  // path of more than 12 characters starting with "scratch_array" names the
  // image now in the scratch buffer (scratch_dx x scratch_dy), uploaded at once.
  int load_texture(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                   const std::string& path);
  // A file texture in a numbered slot; an existing one keeps its flags.
  int load_texture_idx(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                       const std::string& path);
  // The shared dynamic texture of the path, with one reference for the
  // caller; null for an empty path.
  TEX_obj* load_texture_obj(tex_fail_mode fail_mode, int flags, tex_load_time load_time, const std::string& path);
  // A memory texture in a numbered slot, loaded at once; it takes the
  // malloc'ed pixels or the scratch buffer. The slot, or 0 when the load failed.
  int load_texture_mem_idx(int slot, int flags, unsigned char* pixels, int width, int height,
                           const std::string& name);
  // A new loaded memory texture in a free dynamic slot, not shared by path.
  TEX_obj* load_texture_mem_obj(int flags, unsigned char* pixels, int width, int height, const std::string& name);

  // Binds the slot's texture; an empty slot is a crash alert.
  void bind_ref(int slot, int unit, int mode);
  // Deletes a numbered texture whatever its references.
  void unload_texture(int slot);
  // Shut-down, main thread, with no worker left and the window's context
  // still current: deletes every numbered texture. Their callers keep only
  // slot numbers and never give them back, so nothing else would free them.
  void unload_numbered_textures();
  // Deletes every dynamic texture without references.
  void purge_unused_texes();

  TEX_obj* fetch_ref(int slot);
  TEX_obj* get_known_obj(int slot) { return fetch_ref(slot); }
  int tex_exists(int slot);
  int tex_loaded(int slot);
  // Loaded, but showing the placeholder.
  int tex_err(int slot);
  int has_alpha(int slot);
  unsigned tex_mode(int slot);
  int tex_vram(int slot);
  float tex_dx_tot(int slot);
  float tex_dy_tot(int slot);
  float tex_dx_vis(int slot);
  float tex_dy_vis(int slot);
  std::string get_path(int slot);
  // The OpenGL texture name of a slot, 0 when it has none.
  unsigned gl_name(int slot);
  // Estimated video memory, bytes: the drawable plus every texture.
  long long tot_vram();

  // A texture whose last reference went leaves the registry.
  void unregister_one_texture(TEX_obj* tex);
  // Drops one reference of a texture; at 0 the texture leaves the registry
  // and the caller deletes it (true). The drop happens under the lock, so a
  // lookup by path cannot revive a texture that is on its way out.
  bool release_and_unregister(TEX_obj* tex);
  // The resolution ratio of the texture-resolution setting.
  float scale_rat() const;

  // Texture failures: loaders on any thread set them, the interface step
  // reports each kind once and mutes it for the rest of the run.
  void got_scene_load_fail() { set_flag(scene_fail); }
  void got_plane_load_fail() { set_flag(plane_fail); }
  void got_instl_load_fail() { set_flag(instl_fail); }
  void reset_scene_load_fail() { clear_flag(scene_fail); }
  void reset_plane_load_fail() { clear_flag(plane_fail); }
  void reset_instl_load_fail() { clear_flag(instl_fail); }
  void mute_scene_load_fail() { set_flag(scene_mute); }
  void mute_plane_load_fail() { set_flag(plane_mute); }
  void mute_instl_load_fail() { set_flag(instl_mute); }
  int has_scene_load_fail() const { return scene_mute.load() == 0 && scene_fail.load() == 1; }
  int has_plane_load_fail() const { return plane_mute.load() == 0 && plane_fail.load() == 1; }
  int has_instl_load_fail() const { return instl_mute.load() == 0 && instl_fail.load() == 1; }

  std::vector<TEX_obj*> slots;  // index = slot number; null = empty
  std::unordered_map<std::string, int> name_map;
  std::atomic<int> scene_fail{0}, scene_mute{0};
  std::atomic<int> plane_fail{0}, plane_mute{0};
  std::atomic<int> instl_fail{0}, instl_mute{0};
  pthread_mutex_t lock;

 private:
  static void set_flag(std::atomic<int>& f)
  {
    int expected = 0;
    f.compare_exchange_strong(expected, 1);
  }
  static void clear_flag(std::atomic<int>& f)
  {
    int expected = 1;
    f.compare_exchange_strong(expected, 0);
  }
  // Under the lock.
  void grow_to(int slot);
  int free_dynamic_slot();
  TEX_obj* slot_tex(int slot) const;
  void unregister_locked(TEX_obj* tex);
  void load_by_time(TEX_obj* tex, tex_load_time load_time);

  std::atomic<double> last_call_secs{0.0};
};

extern tman_class tman;

// Rebuilds the slot's texture alpha from its red channel (alpha = 255 -
// red, colour black), optionally blurred 3 x 3. Main thread.
void TEX_make_alpha_mask(int slot, int blur);
