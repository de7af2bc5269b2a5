#pragma once
// The OpenGL buffers object vertices are drawn from: one vertex buffer and
// one index buffer (or an index block in memory when indices may not live
// in video memory) shared by every pool built in one batch.
#include <GL/gl.h>

#include <atomic>
#include <cstdint>

#include "utl/stats.h"

class OBJ_point_pool;
struct obj_mod_struct;

inline constexpr int obj_vt_bytes = 32;    // x, y, z, normal, s, t
inline constexpr int obj_line_bytes = 24;  // x, y, z, r, g, b
inline constexpr int obj_index_bytes = 4;

struct obj_vbo_struct {
  std::atomic<int32_t> ref_count{0};  // pools drawing from it
  GLuint vbo_id = 0;
  GLuint ibo_id = 0;                 // 0: the indices are in sys_indices
  uint32_t* sys_indices = nullptr;  // C allocator
};

// Bytes of object vertices now held in buffers.
extern UTL_stat obj_geometry_bytes;  // "memory/object_geometry"

int64_t obj_pool_vertex_bytes(const OBJ_point_pool& pool);
// One pool less on the record; the last one deletes the buffers and the
// record. Any thread with a current GL context; null does nothing.
void obj_release_vbo(obj_vbo_struct* vbo);

// What a load does last: builds the object's buffers on the calling thread
// and drops its memory copy unless clicks or probes read it. Nothing when
// the driver has no buffer objects, the load flags defer or skip them, or
// the thread has no GL context (the object then draws from memory).
void OBJ_build_vbos_after_load(obj_mod_struct* obj, int32_t load_flags);

// Gives each object of the list its own buffers, then drops the memory
// copy of those that neither clicks nor probes read. Every entry is a
// loaded object; count <= 0 does nothing. Without buffer objects the
// pools keep drawing from memory.
void OBJ_build_vbos(obj_mod_struct* const* objs, int32_t count);
