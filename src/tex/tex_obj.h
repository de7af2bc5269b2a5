#pragma once
// One OpenGL texture and everything needed to make it again: the file or
// the pixels it comes from, how it is stored and filtered, and the texture
// name it has now. Textures load on the main thread or as tasks of the
// worker pool on workers with a loader context; names released off the main
// thread wait in the kill queue until the main thread deletes them.
#include <atomic>
#include <string>

#include "tex/image_load.h"
#include "tex/tex_load_modes.h"
#include "utl/pool_task.h"

class TEX_obj;
class UTL_threadpool;

// Picks the path and scale a texture loads at; owned by its texture.
class TEX_evaluator {
 public:
  virtual ~TEX_evaluator() = default;
  // load passes the texture's path and a wanted scale of 1; either may change.
  virtual void recompute(std::string& path, float& scale) = 0;

  TEX_obj* owner = nullptr;
};

// The name every texture without an image of its own binds.
inline constexpr unsigned tex_placeholder_name = 3;

class TEX_obj : public UTL_pool_task {
 public:
  // A file texture; gl_name is 3 for the placeholder, else 0. Nothing loads.
  TEX_obj(int slot, unsigned gl_name, const std::string& path, int flags, tex_fail_mode fail_mode);
  // A memory texture; it takes the malloc'ed pixels (or the scratch buffer,
  // which it never frees).
  TEX_obj(int slot, unsigned gl_name, int flags, unsigned char* pixels, int width, int height,
          const std::string& name);
  ~TEX_obj() override;
  TEX_obj(const TEX_obj&) = delete;
  TEX_obj& operator=(const TEX_obj&) = delete;

  int do_it(int worker) override;
  const char* get_debug_name() override { return path.c_str(); }

  // Nothing reloads until load or queue_load.
  void change_path(const std::string& new_path, tex_fail_mode new_fail_mode);
  void change_mem(unsigned char* pixels, int width, int height);
  void replace_evaluator(TEX_evaluator* e);

  void retain();
  // At 0 the texture leaves the manager and is deleted.
  void release_kill();
  // At 0 the texture stays registered until the manager's purge.
  void release_suspend();
  bool has_refs() const { return ref_count.load() != 0; }
  void nuke_all_refs() {}

  // Queues the load once; with a pool that has no workers the calling
  // (main) thread loads at once.
  void queue_load(UTL_threadpool* pool);
  // 1 when the texture holds its image, 0 when it fell back to the placeholder.
  int load();
  // The scale to load a width x height picture at; sets dx_vis and dy_vis.
  float get_scale(float wanted, int width, int height);
  void bind(int unit, int mode);

  static void init_texes();
  // Main thread: deletes the names released off the main thread.
  static void delete_some_texes();
  static void kill_texes();
  static int total_texes();
  static int loaded_texes();

  std::string path;
  int from_file = 1;
  unsigned char* mem_buf = nullptr;
  int slot = 0;
  std::atomic<unsigned> gl_id{0};
  int dx_vis = 0, dy_vis = 0;
  int dx_tot = 0, dy_tot = 0;
  int vram = 0;
  unsigned mode;  // pixel format of the stored data
  int tex_flags = 0;
  tex_fail_mode fail_mode = tex_fail_quiet;
  unsigned target;
  OGL_normal_mode normal_mode = normal_mode_none;
  std::atomic<int> loaded{0};
  std::atomic<int> queued{0};
  std::atomic<int> ref_count{1};
  std::atomic<TEX_evaluator*> evaluator{nullptr};

 private:
  void check_pow2_mem(int width, int height);
  void mark_loaded();
  int fall_back();
  // Off the main thread: hands a released name to the kill queue.
  static void retire_name(unsigned name);
};

// The colour code for single-channel textures: 9 (red) where two-channel
// and red textures exist, else 2.
int tex_want_red();
