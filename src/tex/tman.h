#pragma once
// The texture registry: textures are known by slot number. So far the
// numbered slots record what they were asked to hold, images in the
// scratch buffer upload at once, and a slot binds to a texture unit.
#include <atomic>
#include <map>
#include <string>

#include "tex/tex_load_modes.h"

inline constexpr int tman_last_numbered_slot = 1063;

// What a numbered slot was last asked to hold.
struct tman_slot {
  tex_fail_mode fail_mode = tex_fail_quiet;
  int flags = 0;
  tex_load_time load_time = tex_load_later;
  std::string path;
  unsigned gl_id = 0;  // OpenGL texture name, 0 until an image was uploaded
};

class tman_class {
 public:
  // Puts the image named path into the numbered slot, replacing what the
  // slot held. A path of more than 12 characters starting with
  // "scratch_array" uploads the scratch buffer at once (scratch_dx x
  // scratch_dy texels; the low four bits of flags give the texel format)
  // and returns the slot; image files are only recorded so far (result 0).
  // An empty path changes nothing and gives 0.
  int load_texture(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                   const std::string& path);

  // Empties every slot; start-up calls it once the scratch buffer exists.
  void TEX_init();

  // Uploads 8-bit RGBA pixels (rows tightly packed, bottom row first) into
  // the slot under the name; the other flag bits apply as for load_texture.
  int load_texture_mem_idx(int slot, int flags, const unsigned char* pixels, int width, int height,
                           const std::string& name);

  // Binds the slot's texture to a texture unit with an environment mode
  // (0: GL_MODULATE). A slot without a texture is a crash alert.
  void bind_ref(int slot, int unit, int mode);

  // Nonzero when the slot holds an uploaded texture.
  int tex_loaded(int slot) const;

  // The OpenGL texture name of a slot, 0 when it has none.
  unsigned gl_name(int slot) const;

  // Texture failures not yet reported, one record per kind: loaders on any
  // thread set them, the interface step reports and mutes them.
  int has_scene_load_fail() const { return scene_load_fail.load(); }
  int has_plane_load_fail() const { return plane_load_fail.load(); }
  int has_instl_load_fail() const { return instl_load_fail.load(); }
  void mute_scene_load_fail() { scene_load_fail = 0; }
  void mute_plane_load_fail() { plane_load_fail = 0; }
  void mute_instl_load_fail() { instl_load_fail = 0; }

  std::map<int, tman_slot> slots;
  std::atomic<int> scene_load_fail{0};
  std::atomic<int> plane_load_fail{0};
  std::atomic<int> instl_load_fail{0};
};

extern tman_class tman;
