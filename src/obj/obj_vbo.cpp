#include "obj/obj_vbo.h"

#include <GL/glext.h>
#include <GL/glx.h>

#include <cstdlib>
#include <cstring>

#include "obj/obj_point_pool.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shell/thread_wrapper.h"

UTL_stat obj_geometry_bytes("memory/object_geometry", stat_total, 0.0f);

namespace {

// Off the main thread the bind caches are not ours to touch.
bool on_main_thread() { return !THREAD_is_inited() || THREAD_is_main_thread(); }

void bind_array(GLuint name)
{
  if (on_main_thread())
    OGL_bind_vbo(name);
  else
    glExt.glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
}

void bind_elements(GLuint name)
{
  if (on_main_thread())
    OGL_bind_vbo_ind(name);
  else
    glExt.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, name);
}

const char* byte_address(intptr_t offset) { return reinterpret_cast<const char*>(offset); }

// Binds the pool's vertex buffer and returns the address its arrays start
// at, as an integer: in a buffer it is an offset from 0, and the offsets
// of the arrays after it are added on integers (a null pointer takes no
// arithmetic). A pool without buffers draws from memory, so no buffer may
// stay bound from the object drawn before it.
intptr_t bind_vertices(const OBJ_point_pool& p)
{
  if (!p.vbo) {
    OGL_bind_vbo(0);
    return reinterpret_cast<intptr_t>(p.data.data());
  }
  OGL_bind_vbo(p.vbo->vbo_id);
  return p.vbo_vert_offset;
}

}  // namespace

int64_t obj_pool_vertex_bytes(const OBJ_point_pool& pool)
{
  return int64_t{pool.vt_count} * obj_vt_bytes + int64_t{pool.line_count} * obj_line_bytes;
}

void obj_release_vbo(obj_vbo_struct* vbo)
{
  if (!vbo || vbo->ref_count.fetch_sub(1) != 1) return;
  // An object outliving the GL context (released at the very end) has no
  // buffers left to delete: they went with the context.
  if (!glExt.glDeleteBuffersARB || glXGetCurrentContext() == nullptr) {
    std::free(vbo->sys_indices);
    delete vbo;
    return;
  }
  bind_array(0);
  if (on_main_thread())
    OGL_delete_vbos(1, &vbo->vbo_id);
  else
    glExt.glDeleteBuffersARB(1, &vbo->vbo_id);
  bind_elements(0);
  if (vbo->ibo_id != 0) {
    if (on_main_thread())
      OGL_delete_vbos(1, &vbo->ibo_id);
    else
      glExt.glDeleteBuffersARB(1, &vbo->ibo_id);
  }
  std::free(vbo->sys_indices);
  delete vbo;
}

void OBJ_point_pool::build_vbos(OBJ_point_pool* first)
{
  // The bindings are saved and put back through GL queries, so the bind
  // caches are neither used nor disturbed: this runs on loading threads.
  if (!glExt.vbo_avail) return;
  int64_t vertex_bytes = 0;
  int64_t index_count = 0;
  bool any = false;
  for (OBJ_point_pool* p = first; p; p = p->next_pool) {
    if (p->vbo) continue;
    any = true;
    vertex_bytes += obj_pool_vertex_bytes(*p);
    index_count += static_cast<int64_t>(p->indices.size());
  }
  if (!any) return;

  auto* rec = new obj_vbo_struct;
  glExt.glGenBuffersARB(1, &rec->vbo_id);
  if (glExt.idx_in_vram) glExt.glGenBuffersARB(1, &rec->ibo_id);
  obj_geometry_bytes.value += static_cast<float>(vertex_bytes);

  GLint saved = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &saved);
  glExt.glBindBufferARB(GL_ARRAY_BUFFER_ARB, rec->vbo_id);
  glExt.glBufferDataARB(GL_ARRAY_BUFFER_ARB, vertex_bytes, nullptr, GL_STATIC_DRAW_ARB);
  int64_t offset = 0;
  for (OBJ_point_pool* p = first; p; p = p->next_pool) {
    if (p->vbo) continue;
    p->vbo_vert_offset = static_cast<int32_t>(offset);
    const int64_t bytes = obj_pool_vertex_bytes(*p);
    // A pool whose copy was dropped has nothing left to upload.
    if (bytes > 0 && static_cast<int64_t>(p->data.size() * sizeof(float)) >= bytes)
      glExt.glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, offset, bytes, p->data.data());
    offset += bytes;
  }
  glExt.glBindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(saved));

  if (rec->ibo_id != 0) {
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING_ARB, &saved);
    glExt.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, rec->ibo_id);
    glExt.glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, index_count * obj_index_bytes, nullptr, GL_STATIC_DRAW_ARB);
    int64_t at = 0;
    for (OBJ_point_pool* p = first; p; p = p->next_pool) {
      if (p->vbo) continue;
      p->vbo = rec;
      rec->ref_count.fetch_add(1);
      p->vbo_index_base = static_cast<intptr_t>(at * obj_index_bytes);
      const int64_t n = static_cast<int64_t>(p->indices.size());
      if (n > 0)
        glExt.glBufferSubDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, at * obj_index_bytes, n * obj_index_bytes,
                                 p->indices.data());
      at += n;
    }
    glExt.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, static_cast<GLuint>(saved));
  } else {
    rec->sys_indices = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(index_count > 0 ? index_count : 1) *
                                                          obj_index_bytes));
    int64_t at = 0;
    for (OBJ_point_pool* p = first; p; p = p->next_pool) {
      if (p->vbo) continue;
      p->vbo = rec;
      rec->ref_count.fetch_add(1);
      p->vbo_index_base = reinterpret_cast<intptr_t>(rec->sys_indices + at);
      if (!p->indices.empty())
        std::memcpy(rec->sys_indices + at, p->indices.data(), p->indices.size() * obj_index_bytes);
      at += static_cast<int64_t>(p->indices.size());
    }
  }
}

void OBJ_point_pool::setup_vbo_tris(uint8_t tex_mask)
{
  const intptr_t base = bind_vertices(*this);
  OGL_setclientstate(1, 0, tex_mask);
  glVertexPointer(3, GL_FLOAT, obj_vt_bytes, byte_address(base));
  glNormalPointer(GL_FLOAT, obj_vt_bytes, byte_address(base + 12));
  for (int unit = 0; unit < 8; ++unit) {
    if (!(tex_mask & (1u << unit))) continue;
    glClientActiveTexture(GL_TEXTURE0 + unit);
    glTexCoordPointer(2, GL_FLOAT, obj_vt_bytes, byte_address(base + 24));
  }
  glClientActiveTexture(GL_TEXTURE0);
  OGL_bind_vbo_ind(vbo ? vbo->ibo_id : 0);
}

void OBJ_point_pool::setup_vbo_lines()
{
  intptr_t base = bind_vertices(*this);
  // A pool whose memory copy was dropped has no array to offset into.
  if (base || vbo) base += static_cast<intptr_t>(vt_count) * obj_vt_bytes;
  OGL_setclientstate(0, 1, 0);
  glVertexPointer(3, GL_FLOAT, obj_line_bytes, byte_address(base));
  glColorPointer(3, GL_FLOAT, obj_line_bytes, byte_address(base + 12));
  OGL_bind_vbo_ind(vbo ? vbo->ibo_id : 0);
}

const void* OBJ_point_pool::index_address(int32_t start) const
{
  if (vbo) return byte_address(vbo_index_base + intptr_t{start} * obj_index_bytes);
  return indices.data() + start;
}

void OBJ_build_vbos(obj_mod_struct* const* objs, int32_t count)
{
  for (int32_t i = 0; i < count; ++i) {
    objs[i]->pool.next_pool = nullptr;
    OBJ_point_pool::build_vbos(&objs[i]->pool);
  }
  // Only a pool that now draws from its buffers may lose its memory copy.
  for (int32_t i = 0; i < count; ++i)
    if (!(objs[i]->flags & obj_mod_struct::need_geo_in_sysmem) && objs[i]->pool.vbo) objs[i]->pool.purge_copy();
}

void OBJ_build_vbos_after_load(obj_mod_struct* obj, int32_t load_flags)
{
  if (load_flags & (load_geo_only | load_defer_build_vbos)) return;
  // A pool thread without the loader's shared context would make buffers
  // nowhere and draw from them later.
  if (!glExt.vbo_avail || glXGetCurrentContext() == nullptr) return;
  OBJ_build_vbos(&obj, 1);
}
