/*
 * Holds groups of placements of one object level and draws them with few GL calls. A group starts
 * with its transforms in memory, inline behind the record or, for larger groups, in an array of
 * its own; a chain of the latter is then copied into one shared GL buffer, which goes away with
 * its last group. Flag bits in the object pointer tell which form a record has and so what its
 * link and transform fields mean. Filling and sphere building read or write memory, so they come
 * before that copy. Drawing picks its path from the form, the shader and instancing support.
 */
#include "obj/obj_cluster.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "obj/obj_common_state.h"
#include "obj/obj_draw.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"

UTL_stat obj_num_obj_clusters("object/num_obj_clusters", stat_per_frame, 0.0f);
UTL_stat obj_num_obj_cluster_objs("object/num_obj_cluster_objs", stat_per_frame, 0.0f);
UTL_stat obj_num_cluster_batches("object/num_cluster_batches", stat_per_frame, 0.0f);
UTL_stat obj_num_cluster_tris("object/num_cluster_tris", stat_per_frame, 0.0f);
// At 3, a cluster of 2 placements keeps its transforms inline and one of 3 gets the buffered form.
// Read when a cluster is created, so a change leaves existing clusters as they are.
UTL_stat instance_min_count_for_vbo("instance/min_count_for_vbo", stat_control, 3.0f);
UTL_stat instance_use_client_arrays("instance/use_instance_client_arrays", stat_control, 0.0f);
UTL_stat instance_num_clusters("instance/num_clusters", stat_total, 0.0f);
UTL_stat instance_num_cluster_objs("instance/num_cluster_objs", stat_total, 0.0f);

// ref_count is the number of clusters still using the buffer. It is atomic because clusters of one
// chain may be destroyed on different threads.
struct obj_cluster_vbo {
  GLuint name = 0;
  std::atomic<int32_t> ref_count{0};
};

namespace {

// The flags sit in the two lowest bits of the object pointer, so objects must lie at addresses
// that are multiples of 4.
constexpr uintptr_t buffered_bit = 1;
// Set by finalize_clusters: link and xforms now name the shared buffer.
constexpr uintptr_t finalized_bit = 2;
constexpr uintptr_t flag_bits = buffered_bit | finalized_bit;

bool finalized(const obj_cluster* c) { return (c->obj & finalized_bit) != 0; }

// A buffered cluster: the common fields, then its chain link (the next
// cluster before finalizing, the shared buffer after) and its transforms
// (a separate array before, its first index in the buffer after).
struct obj_cluster_buf {
  // Must stay the first member: as_buf casts between its address and that of the whole record, and
  // destroy_obj_cluster frees the record through it.
  obj_cluster head;
  void* link;
  intptr_t xforms;
};

obj_cluster_buf* as_buf(obj_cluster* c) { return reinterpret_cast<obj_cluster_buf*>(c); }
const obj_cluster_buf* as_buf(const obj_cluster* c) { return reinterpret_cast<const obj_cluster_buf*>(c); }

float* inline_xforms(obj_cluster* c) { return reinterpret_cast<float*>(c + 1); }
const float* inline_xforms(const obj_cluster* c) { return reinterpret_cast<const float*>(c + 1); }

// Transforms still in memory: inline, or a buffered cluster's own array
// before finalizing.
float* xform_slot(obj_cluster* c, int32_t i)
{
  // Holds only until finalizing; after that xforms is an instance index, not an address.
  float* base = cluster_is_buffered(c) ? reinterpret_cast<float*>(as_buf(c)->xforms) : inline_xforms(c);
  return base + static_cast<size_t>(i) * obj_instance_floats;
}
const float* xforms_of(const obj_cluster* c)
{
  return cluster_is_buffered(c) ? reinterpret_cast<const float*>(as_buf(c)->xforms) : inline_xforms(c);
}

// Worker threads own a context sharing buffer names, but not the main
// thread's bind cache.
void bind_array(GLuint name)
{
  // The main thread binds through the cache so that the cache keeps matching GL. Before the thread
  // layer is up, the caller counts as the main thread.
  if (!THREAD_is_inited() || THREAD_is_main_thread())
    OGL_bind_vbo(name);
  else
    glExt.glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
}

void transform_point(const float* t, const float p[3], float out[3])
{
  // t is three rows of four, so the translation is t[3], t[7], t[11].
  for (int r = 0; r < 3; ++r) out[r] = t[4 * r] * p[0] + t[4 * r + 1] * p[1] + t[4 * r + 2] * p[2] + t[4 * r + 3];
}

void merge_sphere(float out[4], const float c[3], float r)
{
  if (out[3] < 0.0f) {
    out[0] = c[0], out[1] = c[1], out[2] = c[2], out[3] = r;
    return;
  }
  const float d[3] = {c[0] - out[0], c[1] - out[1], c[2] - out[2]};
  const float d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const float big = out[3];
  // The centres lie no further apart than the radii differ, so one sphere holds the other and the
  // larger is kept. Equal centres always end here, which keeps len below from being 0.
  if ((big - r) * (big - r) >= d2) {
    if (big < r) out[0] = c[0], out[1] = c[1], out[2] = c[2], out[3] = r;
    return;
  }
  const float len = std::sqrt(d2);
  const float u[3] = {d[0] / len, d[1] / len, d[2] / len};
  float a[3], b[3];
  // a and b are the outer ends of the two spheres on the line through their centres; the new
  // sphere spans them. Radius 1 at x = 0 and radius 1 at x = 4 give a = 5 and b = -1, so centre 2
  // and radius 3.
  for (int k = 0; k < 3; ++k) {
    a[k] = c[k] + r * u[k];
    b[k] = out[k] - big * u[k];
  }
  for (int k = 0; k < 3; ++k) out[k] = 0.5f * (a[k] + b[k]);
  const float e[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  out[3] = 0.5f * std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
}

void set_instance_constants(const int* locs, const float* rows)
{
  for (int i = 0; i < 3; ++i)
    if (locs[i] >= 0) glExt.glVertexAttrib4fvARB(static_cast<GLuint>(locs[i]), rows + 4 * i);
}

constexpr float identity_rows[obj_instance_floats] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

struct cluster_draw {
  const obj_cluster* c;
  const obj_mod_struct* obj;

  void draw(int instances) const
  {
    // Only the triangle commands count here. The level's state, animation and light commands are
    // passed over, so every instance shows under the state set before the call.
    for (const vec_act_struct& cmd : c->lod->cmds) {
      if (cmd.cmd != obj_cmd_tris) continue;
      const int32_t n = cmd.argi(1);
      const void* at = obj->pool.index_address(cmd.argi(0));
      if (instances > 0)
        glExt.glDrawElementsInstancedARB(GL_TRIANGLES, n, GL_UNSIGNED_INT, at, instances);
      else
        glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, at);
      // 36 indices drawn for 10 instances count as 120 triangles.
      const int tris = n / 3 * (instances > 0 ? instances : 1);
      obj_num_cluster_batches.value += 1.0f;
      obj_num_cluster_tris.value += static_cast<float>(tris);
      ren.tris_this_frame += tris;
    }
  }

  // Instance rows from the bound array buffer (or memory), one draw per
  // range for all instances. In a buffer `rows` is an offset from 0, so the
  // rows' places are summed on integers (a null pointer takes no arithmetic).
  void instanced(const char* rows, int instances) const
  {
    const auto row = [rows](int i) {
      return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(rows) + static_cast<uintptr_t>(16 * i));
    };
    const int* locs = obj_slots.transform_locs;
    for (int i = 0; i < 3; ++i) {
      if (locs[i] < 0) continue;
      const auto loc = static_cast<GLuint>(locs[i]);
      // The pointer takes the array buffer bound at this moment, so the caller must bind the
      // shared buffer, or 0 for memory, first. The stride of 48 bytes leads from one instance's
      // row to the same row of the next.
      glExt.glVertexAttribPointerARB(loc, 4, GL_FLOAT, GL_FALSE, obj_instance_bytes, row(i));
      glExt.glVertexAttribDivisorARB(loc, 1);
      glExt.glEnableVertexAttribArrayARB(loc);
    }
    draw(instances);
    // A divisor stays with its attribute location; left at 1, it would make later draws using that
    // location step per instance instead of per vertex.
    for (int i = 0; i < 3; ++i) {
      if (locs[i] < 0) continue;
      glExt.glVertexAttribDivisorARB(static_cast<GLuint>(locs[i]), 0);
      glExt.glDisableVertexAttribArrayARB(static_cast<GLuint>(locs[i]));
    }
  }
};

}  // namespace

bool cluster_is_buffered(const obj_cluster* c) { return (c->obj & buffered_bit) != 0; }

obj_mod_struct* cluster_get_obj(const obj_cluster* c) { return reinterpret_cast<obj_mod_struct*>(c->obj & ~flag_bits); }

float get_cluster_lod_sqr(const obj_cluster* c) { return c->lod ? c->lod->far_sqr : 0.0f; }

void obj_instance_from_matrix(const float m[16], float out[obj_instance_floats])
{
  // Transposes the column-major matrix and drops its bottom row: the translation m[12], m[13],
  // m[14] lands in out[3], out[7], out[11].
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 4; ++k) out[4 * r + k] = m[4 * k + r];
}

void obj_instance_xform(float x, float y, float z, float heading, float pitch, float roll,
                        float out[obj_instance_floats])
{
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  applyTranslationf(m, x, y, z);
  if (heading != 0.0f) applyRotationf(m, heading, 0.0f, -1.0f, 0.0f);
  if (pitch != 0.0f) applyRotationf(m, pitch, 1.0f, 0.0f, 0.0f);
  if (roll != 0.0f) applyRotationf(m, roll, 0.0f, 0.0f, -1.0f);
  obj_instance_from_matrix(m, out);
}

obj_cluster* create_obj_cluster(obj_mod_struct* obj, obj_lod_struct* lod, int32_t n)
{
  if (n < 0) n = 0;
  instance_num_clusters.value += 1.0f;
  instance_num_cluster_objs.value += static_cast<float>(n);
  const bool buffered =
      glExt.instance_avail && glExt.glsl_avail && static_cast<float>(n) >= instance_min_count_for_vbo.value;
  obj_cluster* c;
  if (buffered) {
    auto* b = static_cast<obj_cluster_buf*>(std::malloc(sizeof(obj_cluster_buf)));
    b->link = nullptr;
    // Room for at least one instance is asked for, since malloc of 0 bytes may return null.
    b->xforms = reinterpret_cast<intptr_t>(std::malloc(static_cast<size_t>(n > 0 ? n : 1) * obj_instance_bytes));
    c = &b->head;
  } else {
    c = static_cast<obj_cluster*>(std::malloc(sizeof(obj_cluster) + static_cast<size_t>(n) * obj_instance_bytes));
  }
  c->obj = reinterpret_cast<uintptr_t>(obj) | (buffered ? buffered_bit : 0);
  c->lod = lod;
  c->count = n;
  return c;
}

void set_cluster_instance(obj_cluster* c, int32_t i, float x, float y, float z, float heading, float pitch,
                          float roll)
{
  // Once finalized, the cluster has no array of its own to write to, so the call does nothing.
  if (i < 0 || i >= c->count || finalized(c)) return;
  obj_instance_xform(x, y, z, heading, pitch, roll, xform_slot(c, i));
}

void get_cluster_cull_sphere(const obj_cluster* c, float out[4])
{
  out[0] = out[1] = out[2] = 0.0f;
  out[3] = -1.0f;
  const obj_mod_struct* obj = cluster_get_obj(c);
  const float r = obj->sphere[3];
  // out stays the empty sphere here, which merge_sphere would otherwise replace with the first
  // instance's sphere.
  if (r < 0.0f || finalized(c)) return;
  const float* t = xforms_of(c);
  for (int32_t i = 0; i < c->count; ++i) {
    float centre[3];
    // The radius is used unscaled for each instance. That holds for transforms that only turn and
    // move, as set_cluster_instance writes them.
    transform_point(t + static_cast<size_t>(i) * obj_instance_floats, obj->sphere, centre);
    merge_sphere(out, centre, r);
  }
}

obj_cluster* link_clusters(obj_cluster* head, obj_cluster* c)
{
  if (!cluster_is_buffered(c)) return head;
  // Linking A, B, C in turn gives the chain C, B, A. The link is overwritten, so a cluster may be
  // linked once and only before finalizing.
  as_buf(c)->link = head;
  return c;
}

void finalize_clusters(obj_cluster* head)
{
  // Call once per chain: afterwards link names the shared buffer, and the walk below would take it
  // for a cluster.
  if (!head || !cluster_is_buffered(head)) return;
  int64_t total = 0;
  int32_t clusters = 0;
  for (obj_cluster* c = head; c; c = static_cast<obj_cluster*>(as_buf(c)->link)) {
    total += c->count;
    ++clusters;
  }
  // A chain without instances gets no buffer and stays unfinalized; its clusters free their own
  // arrays when destroyed.
  if (total <= 0) return;
  auto* shared = new obj_cluster_vbo;
  shared->ref_count = clusters;
  glExt.glGenBuffersARB(1, &shared->name);
  bind_array(shared->name);
  // Null data only reserves the storage; the mapping below fills it.
  glExt.glBufferDataARB(GL_ARRAY_BUFFER_ARB, total * obj_instance_bytes, nullptr, GL_STATIC_DRAW_ARB);
  auto* dst = static_cast<char*>(glExt.glMapBufferARB(GL_ARRAY_BUFFER_ARB, GL_WRITE_ONLY_ARB));
  int64_t at = 0;
  for (obj_cluster* c = head; c;) {
    obj_cluster_buf* b = as_buf(c);
    // Read before link is overwritten with the shared buffer.
    auto* next = static_cast<obj_cluster*>(b->link);
    auto* own = reinterpret_cast<float*>(b->xforms);
    if (dst) std::memcpy(dst + at * obj_instance_bytes, own, static_cast<size_t>(c->count) * obj_instance_bytes);
    std::free(own);
    b->link = shared;
    // Counts of 3, 5 and 4 give first indices 0, 3 and 8, so the second cluster starts at byte 3 *
    // 48 = 144.
    b->xforms = static_cast<intptr_t>(at);
    c->obj |= finalized_bit;
    at += c->count;
    c = next;
  }
  glExt.glUnmapBufferARB(GL_ARRAY_BUFFER_ARB);
}

void cluster_process(obj_cluster* c, void (*callback)(float*, int32_t, void*), void* ref)
{
  if (!finalized(c)) {
    callback(xform_slot(c, 0), c->count, ref);
    return;
  }
  const obj_cluster_buf* b = as_buf(c);
  auto* shared = static_cast<obj_cluster_vbo*>(b->link);
  bind_array(shared->name);
  auto* p = static_cast<char*>(glExt.glMapBufferARB(GL_ARRAY_BUFFER_ARB, GL_READ_WRITE_ARB));
  if (p) {
    // The whole chain's buffer is mapped, but the callback gets just this cluster's range and must
    // stay within count transforms, or it changes its neighbours.
    callback(reinterpret_cast<float*>(p + b->xforms * obj_instance_bytes), c->count, ref);
    glExt.glUnmapBufferARB(GL_ARRAY_BUFFER_ARB);
  }
}

void destroy_obj_cluster(obj_cluster* c)
{
  if (!c) return;
  instance_num_clusters.value -= 1.0f;
  instance_num_cluster_objs.value -= static_cast<float>(c->count);
  if (finalized(c)) {
    auto* shared = static_cast<obj_cluster_vbo*>(as_buf(c)->link);
    // fetch_sub returns the value before the subtraction, so 1 marks the last user.
    if (shared->ref_count.fetch_sub(1) == 1) {
      // Unbound first so that, on the main thread, the bind cache does not keep a deleted name
      // that GL may hand out again.
      bind_array(0);
      glExt.glDeleteBuffersARB(1, &shared->name);
      delete shared;
    }
  } else if (cluster_is_buffered(c)) {
    // Never finalized (or a chain of no instances): its own array is
    // still here.
    std::free(reinterpret_cast<void*>(as_buf(c)->xforms));
  }
  std::free(c);
}

int draw_obj_cluster(obj_cluster* c, float bias)
{
  obj_mod_struct* obj = cluster_get_obj(c);
  OBJ_point_pool& pool = obj->pool;
  const cluster_draw d{c, obj};
  pool.setup_vbo_tris(obj_slots.coord1_units);
  glColor3f(1.0f, 1.0f, 1.0f);
  obj_set_fade(c->lod, bias);
  glMultiTexCoord4f(GL_TEXTURE6, 0.0f, obj->tint[0], 0.0f, obj->tint[1]);
  obj_num_obj_clusters.value += 1.0f;
  obj_num_obj_cluster_objs.value += static_cast<float>(c->count);

  if (!obj_glsl) {
    // Only transforms in memory can be drawn one by one without the shader.
    if (finalized(c)) return c->count;
    const float* t = xforms_of(c);
    for (int32_t i = 0; i < c->count; ++i, t += obj_instance_floats) {
      // Back to a column-major 4x4 matrix with the bottom row 0 0 0 1.
      const float m[16] = {t[0], t[4], t[8], 0, t[1], t[5], t[9], 0, t[2], t[6], t[10], 0, t[3], t[7], t[11], 1};
      glPushMatrix();
      glMultMatrixf(m);
      d.draw(0);
      glPopMatrix();
    }
    return c->count;
  }
  if (finalized(c)) {
    const obj_cluster_buf* b = as_buf(c);
    const auto* shared = static_cast<const obj_cluster_vbo*>(b->link);
    OGL_bind_vbo(shared->name);
    // With a buffer bound, GL reads the pointer as a byte offset: first index 8 becomes 384.
    d.instanced(reinterpret_cast<const char*>(b->xforms * obj_instance_bytes), c->count);
    return c->count;
  }
  const float* t = xforms_of(c);
  if (c->count > 1 && glExt.instance_avail && instance_use_client_arrays.value != 0.0f) {
    // With no buffer bound, the attribute pointers are plain memory addresses.
    OGL_bind_vbo(0);
    d.instanced(reinterpret_cast<const char*>(t), c->count);
    return c->count;
  }
  // A lone instance is not tested for visibility, as its sphere is the one get_cluster_cull_sphere
  // gives for the cluster.
  if (c->count == 1) {
    set_instance_constants(obj_slots.transform_locs, t);
    d.draw(0);
  } else {
    for (int32_t i = 0; i < c->count; ++i, t += obj_instance_floats) {
      float centre[3];
      transform_point(t, obj->sphere, centre);
      if (!xcam.SphereVisible(centre[0], centre[1], centre[2], obj->sphere[3])) continue;
      set_instance_constants(obj_slots.transform_locs, t);
      d.draw(0);
    }
  }
  // Constant attribute values stay current in GL, so the identity goes back in; otherwise later
  // draws with this shader would be moved by the last instance's transform.
  set_instance_constants(obj_slots.transform_locs, identity_rows);
  return c->count;
}
