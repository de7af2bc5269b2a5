/*
 * Runs a texture's life around its load: construction, reference counting, queueing and the
 * deletion of its OpenGL name. queue_load takes a reference, then either runs do_it at once or
 * hands the object to the pool; do_it loads, clears the queued mark and gives the reference back.
 * bind shows the placeholder until a load has produced an image. retire_name feeds a queue shared
 * by all textures, which init_texes must have made and delete_some_texes empties.
 */
#include "tex/tex_obj.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <memory>

#include "ogl/gl_ext.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "tex/tex_bind.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "utl/message_queue.h"
#include "utl/threadpool.h"

namespace {

// total counts live objects; loaded counts those whose loaded flag is 1, which includes textures
// that fell back to the placeholder.
std::atomic<int> total_texes_ctr{0};
std::atomic<int> loaded_texes_ctr{0};
// Names released off the main thread, deleted by the main thread.
std::unique_ptr<UTL_message_queue<unsigned>> sKillQueue;

// A power of two has a single bit set, so v & (v - 1) leaves 0: 8 & 7 is 0, but 6 & 5 is 4.
bool is_pow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Until the thread layer is initialised, every caller counts as the main thread.
bool off_main_thread() { return THREAD_is_inited() && !THREAD_is_main_thread(); }

}  // namespace

TEX_obj::TEX_obj(int slot_, unsigned gl_name, const std::string& path_, int flags, tex_fail_mode fail_mode_)
    : path(path_),
      slot(slot_),
      gl_id(gl_name),
      mode(GL_RGBA),
      tex_flags(flags),
      fail_mode(fail_mode_),
      target((flags & flag_3d) ? GL_TEXTURE_3D : GL_TEXTURE_2D)
{
  total_texes_ctr.fetch_add(1);
}

TEX_obj::TEX_obj(int slot_, unsigned gl_name, int flags, unsigned char* pixels, int width, int height,
                 const std::string& name)
    : TEX_obj(slot_, gl_name, name, flags, tex_fail_quiet)
{
  from_file = 0;
  mem_buf = pixels;
  dx_vis = width;
  dy_vis = height;
  check_pow2_mem(width, height);
}

TEX_obj::~TEX_obj()
{
  total_texes_ctr.fetch_sub(1);
  if (loaded.load()) loaded_texes_ctr.fetch_sub(1);
  delete evaluator.exchange(nullptr);
  const unsigned name = gl_id.load();
  // The placeholder name is shared by many textures, so no single texture may delete it.
  if (name != 0 && name != tex_placeholder_name) {
    if (off_main_thread()) {
      retire_name(name);
    } else {
      glDeleteTextures(1, &name);
      TEX_reset_bind();
    }
  }
  if (mem_buf && mem_buf != scratch_array) std::free(mem_buf);
}

void TEX_obj::check_pow2_mem(int width, int height)
{
  if (tex_flags == 0 && (!is_pow2(width) || !is_pow2(height)))
    MACIBM_alert(0, "Error: texture buffer has non-power-of-2 dims", path, "", "", t_exit);
}

void TEX_obj::change_path(const std::string& new_path, tex_fail_mode new_fail_mode)
{
  path = new_path;
  fail_mode = new_fail_mode;
}

void TEX_obj::change_mem(unsigned char* pixels, int width, int height)
{
  if (mem_buf && mem_buf != scratch_array && mem_buf != pixels) std::free(mem_buf);
  mem_buf = pixels;
  dx_vis = width;
  dy_vis = height;
  check_pow2_mem(width, height);
}

void TEX_obj::replace_evaluator(TEX_evaluator* e)
{
  // The owner is set before the exchange publishes the evaluator, so a load that picks it up finds
  // it complete. Null just removes the old one.
  if (e) e->owner = this;
  delete evaluator.exchange(e);
}

void TEX_obj::retain()
{
  if (ref_count.fetch_add(1) + 1 <= 0) MACIBM_alert(0, "Ref count never went positive", "", path, "", t_crash);
}

void TEX_obj::release_kill()
{
  if (tman.release_and_unregister(this)) delete this;
}

void TEX_obj::release_suspend()
{
  if (ref_count.fetch_sub(1) - 1 < 0) MACIBM_alert(0, "Ref count went negative", "", path, "", t_crash);
}

void TEX_obj::queue_load(UTL_threadpool* pool)
{
  int expected = 0;
  if (!queued.compare_exchange_strong(expected, 1)) return;
  // Taken before the hand-over, because a worker may finish do_it before queue_task returns.
  ref_count.fetch_add(1);
  // Without workers nothing would run the task until the main thread helps
  // the pool, so the main thread loads at once.
  if (!pool || (pool->get_num_threads() == 0 && !off_main_thread())) {
    do_it(0);
    return;
  }
  pool->queue_task(this, 0);
}

int TEX_obj::do_it(int)
{
  load();
  // Until here a further queue_load returns at once, so loads queued for one texture do not
  // overlap.
  queued.store(0);
  // The queue's reference goes without deleting: the owner still decides.
  ref_count.fetch_sub(1);
  return 0;
}

void TEX_obj::bind(int unit, int bind_mode)
{
  // fall_back also marks the texture loaded but leaves vram at 0, so both are tested.
  const unsigned name = (loaded.load() == 1 && vram > 0) ? gl_id.load() : tex_placeholder_name;
  TEX_bind_ref(static_cast<int>(name), unit, bind_mode, target);
}

void TEX_obj::mark_loaded()
{
  // The exchange succeeds once per texture, so reloads do not raise the count again.
  int expected = 0;
  if (loaded.compare_exchange_strong(expected, 1)) loaded_texes_ctr.fetch_add(1);
}

void TEX_obj::retire_name(unsigned name)
{
  // A worker has no business deleting names the main context may be drawing
  // with; before start-up made the queue there is nobody to hand them to.
  if (sKillQueue) UTL_message_queue_write(sKillQueue.get(), name);
}

void TEX_obj::init_texes()
{
  if (!sKillQueue) sKillQueue = std::make_unique<UTL_message_queue<unsigned>>();
}

void TEX_obj::delete_some_texes()
{
  if (!sKillQueue) return;
  int deleted = 0;
  // 0 ends the loop; glGenTextures does not hand out 0, so no real name is mistaken for the end.
  for (unsigned name; (name = UTL_message_queue_read(sKillQueue.get(), 0)) != 0; ++deleted)
    glDeleteTextures(1, &name);
  // The cache may still hold one of the names, which OpenGL may hand out again.
  if (deleted) TEX_reset_bind();
}

void TEX_obj::kill_texes()
{
  // Emptied first, because destroying the queue would lose the names still waiting in it.
  delete_some_texes();
  sKillQueue.reset();
}

int TEX_obj::total_texes() { return total_texes_ctr.load(); }
int TEX_obj::loaded_texes() { return loaded_texes_ctr.load(); }

int tex_want_red() { return glExt.texture_rg ? 9 : 2; }
