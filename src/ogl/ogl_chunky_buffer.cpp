/*
 * Collects geometry as bytes in per-region chains of blocks, then packs the regions one after
 * another. new_subregion opens a region and append fills it; finalize_mem or finalize_vbo then
 * sets the offsets, copies the used bytes to their final place and frees the chains, so region
 * pointers are dead afterwards. A nonzero buffer_name marks a buffer held by OpenGL, whose address
 * is set only between map and unmap. Running out of memory raises a crash alert and throws. The
 * statistic of packed bytes is shared by all buffers under a lock.
 */
#include "ogl/ogl_chunky_buffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/gl_token_name.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "utl/runloop.h"
#include "utl/stats.h"
#include "utl/translate.h"

// A replacement must return memory that std::free accepts, because blocks, records and packed
// memory are released with it.
void* (*ogl_chunky_malloc)(std::size_t bytes) = std::malloc;

namespace {

UTL_stat chunky_bytes("memory/chunky_buffers", stat_total, 0.0f);
// Buffers are packed and destroyed on pool workers too.
std::mutex chunky_stat_lock;

void add_packed_bytes(int32_t bytes)
{
  std::lock_guard<std::mutex> lock(chunky_stat_lock);
  chunky_bytes.value += static_cast<float>(bytes);
}

void* checked_malloc(std::size_t bytes)
{
  void* p = ogl_chunky_malloc(bytes);
  if (!p) OGL_chunky_out_of_memory(__FILE__, __LINE__);
  return p;
}

// Header and data share one allocation, so data() can start right after the header and one free
// releases both.
OGL_chunkybuffer::block_t* new_block(int32_t capacity)
{
  auto* b = static_cast<OGL_chunkybuffer::block_t*>(checked_malloc(sizeof(OGL_chunkybuffer::block_t) + capacity));
  b->next = nullptr;
  b->capacity = capacity;
  b->free = capacity;
  return b;
}

int32_t used(const OGL_chunkybuffer::block_t* b) { return b->capacity - b->free; }

[[noreturn]] void video_memory_failed(const std::string& what, uint32_t name, GLenum code)
{
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << what << name << ", error " << code << " (" << OGL_get_token_name(code) << ")" << std::endl;
  }
  MACIBM_alert(0, UTL_translate_string("Zarvex has run out of video card memory."),
               UTL_translate_string("I was unable to shift the scenery."),
               UTL_translate_string("Try running Zarvex with lower rendering settings."),
               UTL_translate_string("If that does not help, please report this to Tessaly Research!"), t_crash);
  throw std::bad_alloc();  // a crash alert does not come back
}

// Deletes a buffer object on the main thread, where the bind caches live:
// a name freed elsewhere could come back from glGenBuffers while the main
// thread's cache still holds it, and its next bind would be skipped.
class delete_vbo_task : public UTL_runloop_task {
 public:
  explicit delete_vbo_task(GLuint n) : name(n) {}
  void do_runloop_work() override
  {
    OGL_delete_vbos(1, &name);
    // The task owns itself, so it has to come from new and nothing may touch it after this.
    delete this;
  }
  const char* get_runloop_name() override { return "delete chunky buffer"; }

 private:
  GLuint name;
};

// Before the thread system is up, the caller counts as the main thread.
bool owns_bind_cache() { return !THREAD_is_inited() || THREAD_is_main_thread(); }

// Mapping leaves the array target unbound; on the main thread that goes
// through the bind cache, or the next bind of this buffer would be skipped
// while OpenGL has none bound and drawing would read offsets as addresses.
void bind_array(GLuint name)
{
  if (owns_bind_cache())
    OGL_bind_vbo(name);
  else
    glExt.glBindBufferARB(GL_ARRAY_BUFFER, name);
}

}  // namespace

[[noreturn]] void OGL_chunky_out_of_memory(const char* file, int line)
{
  __MACIBM_alert(0, UTL_translate_string("Zarvex has run out of memory."),
                 UTL_translate_string("There was no room left to build scenery geometry."),
                 UTL_translate_string("Try running Zarvex with lower rendering settings."), "", t_crash, file, line);
  throw std::bad_alloc();  // a crash alert does not come back
}

OGL_chunkybuffer::subregion_t* OGL_chunkybuffer::new_subregion(uint32_t* offset_out, uint32_t* size_out,
                                                               int alignment)
{
  auto* r = static_cast<subregion_t*>(checked_malloc(sizeof(subregion_t)));
  r->next = nullptr;
  // malloc leaves these unset. If new_block throws below, free_subregions will later walk this
  // record and must find an empty chain.
  r->first = r->last = nullptr;
  r->offset_out = offset_out;
  r->size_out = size_out;
  r->alignment = alignment;
  // Linked before the block is made, so a failed block leaves nothing loose.
  (last_subregion ? last_subregion->next : first_subregion) = r;
  last_subregion = r;
  r->first = r->last = new_block(block_size);
  r->cursor = r->first->data();
  return r;
}

// Returned pointers stay good until packing, since a full region gains a block instead of moving.
// The tail left in the old block makes no gap in the result, because only used bytes are counted
// and copied: with 24 free and n 40, those 24 are skipped.
unsigned char* OGL_chunkybuffer::append(subregion_t* r, int32_t n)
{
  if (r->last->free < n) {
    block_t* b = new_block(std::max(block_size, n));
    r->last->next = b;
    r->last = b;
    r->cursor = b->data();
  }
  unsigned char* at = r->cursor;
  r->cursor += n;
  r->last->free -= n;
  return at;
}

// calc_offsets takes the packed size from here, so the layout depends on it despite the name.
int OGL_chunkybuffer::subregion_size_debug(const subregion_t* r)
{
  int total = 0;
  for (const block_t* b = r->first; b; b = b->next) total += used(b);
  return total;
}

void OGL_chunkybuffer::calc_offsets()
{
  int32_t running = 0;
  for (subregion_t* r = first_subregion; r; r = r->next) {
    // Rounds up to the next multiple: running 100 with alignment 16 gives 115 / 16 * 16 = 112. The
    // padding counts toward size.
    if (r->alignment != 0) running = (running + r->alignment - 1) / r->alignment * r->alignment;
    *r->offset_out = static_cast<uint32_t>(running);
    const int32_t bytes = subregion_size_debug(r);
    *r->size_out = static_cast<uint32_t>(bytes);
    running += bytes;
  }
  size = running;
}

void OGL_chunkybuffer::free_subregions()
{
  for (subregion_t* r = first_subregion; r;) {
    for (block_t* b = r->first; b;) {
      block_t* next = b->next;
      std::free(b);
      b = next;
    }
    subregion_t* next = r->next;
    std::free(r);
    r = next;
  }
  first_subregion = last_subregion = nullptr;
}

void OGL_chunkybuffer::finalize_mem()
{
  calc_offsets();
  add_packed_bytes(size);
  address = size > 0 ? static_cast<unsigned char*>(checked_malloc(size)) : nullptr;
  for (subregion_t* r = first_subregion; r; r = r->next) {
    // Reads back what calc_offsets stored in the owner's word, so each region needs a word of its
    // own that is still alive here.
    unsigned char* to = address + *r->offset_out;
    for (block_t* b = r->first; b; b = b->next) {
      if (used(b) == 0) continue;  // the address is null when nothing was written
      std::memcpy(to, b->data(), used(b));
      to += used(b);
    }
  }
  free_subregions();
}

void OGL_chunkybuffer::finalize_vbo(int static_usage)
{
  calc_offsets();
  // An empty buffer gets no buffer object: name and address stay zero, and map and unmap then do
  // nothing.
  if (size == 0) {
    finalize_mem();
    return;
  }
  add_packed_bytes(size);
  glExt.glGenBuffersARB(1, &buffer_name);
  GLint previous = 0;
  // The binding is saved and put back with direct calls, so the main thread's bind cache stays
  // true without being told.
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previous);
  glExt.glBindBufferARB(GL_ARRAY_BUFFER, buffer_name);
  // Earlier errors must not be taken for this allocation's.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) continue;
  glExt.glBufferDataARB(GL_ARRAY_BUFFER, size, nullptr, static_usage ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  const GLenum error = glGetError();
  if (error == GL_OUT_OF_MEMORY) {
    glExt.glBindBufferARB(GL_ARRAY_BUFFER, previous);
    video_memory_failed("Buffer storage failed for VBO ", buffer_name, error);
  }
  address = nullptr;
  for (subregion_t* r = first_subregion; r; r = r->next) {
    GLintptr at = *r->offset_out;
    for (block_t* b = r->first; b; b = b->next) {
      glExt.glBufferSubDataARB(GL_ARRAY_BUFFER, at, used(b), b->data());
      at += used(b);
    }
  }
  free_subregions();
  glExt.glBindBufferARB(GL_ARRAY_BUFFER, previous);
}

void OGL_chunkybuffer::map()
{
  if (buffer_name == 0) return;
  bind_array(buffer_name);
  void* mapped = glExt.glMapBufferARB(GL_ARRAY_BUFFER, GL_READ_WRITE);
  if (!mapped) {
    // Read before bind_array(0), whose own OpenGL calls could change the error state.
    const GLenum error = glGetError();
    bind_array(0);
    video_memory_failed("Map Buffer failed for VBO ", buffer_name, error);
  }
  address = static_cast<unsigned char*>(mapped);
  bind_array(0);
}

void OGL_chunkybuffer::unmap()
{
  if (buffer_name == 0) return;
  bind_array(buffer_name);
  glExt.glUnmapBufferARB(GL_ARRAY_BUFFER);
  bind_array(0);
  address = nullptr;
}

OGL_chunkybuffer::~OGL_chunkybuffer()
{
  if (buffer_name != 0) {
    if (owns_bind_cache()) {
      OGL_bind_vbo(0);
      OGL_bind_vbo_ind(0);
      OGL_delete_vbos(1, &buffer_name);
    } else {
      glExt.glBindBufferARB(GL_ARRAY_BUFFER, 0);
      glExt.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
      // The task gets a copy of the name, as this object may be gone by the time it runs.
      UTL_runloop_queue(new delete_vbo_task(buffer_name));
    }
  }
  // Memory from malloc exists only without a buffer name; otherwise address is null or a mapping
  // that belongs to OpenGL.
  if (buffer_name == 0) std::free(address);
  // Still has work to do when the buffer is destroyed before packing.
  free_subregions();
  add_packed_bytes(-size);
}
