/*
 * Hands out vertex room from the open batch, chains full batches in filled, and draws them from
 * there. A batch is taken from free_batches, opened (mapped, if it is a buffer object), closed
 * into filled by a full batch or a draw call, and returned to free_batches by reset. Each batch
 * records its own kind of storage, because a failed mapping moves the stream to system memory
 * while earlier batches still live in buffers. Drawing does not empty the stream, so the same
 * vertices can be drawn again until reset.
 */
#include "ogl/ogl_vertex_stream.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"

namespace {

constexpr int instance_rows = 3;                 // rows of the 3 x 4 instance transform
constexpr int instance_floats = 4 * instance_rows;
constexpr GLsizei instance_stride = instance_floats * sizeof(float);

// base is a client address, or 0 for offsets into the bound buffer object.
const GLvoid* at_float(std::uintptr_t base, int offset)
{
  // With base 0 an offset of 3 floats becomes the address 12, which OpenGL takes as a byte offset
  // into the bound buffer.
  return reinterpret_cast<const GLvoid*>(base + static_cast<std::uintptr_t>(offset) * sizeof(float));
}

// The column-major 4 x 4 matrix of three rows of four floats and (0, 0, 0, 1).
void rows_to_matrix(const float* rows, float m[16])
{
  // The rows are transposed on the way: rows[7], the y translation, lands in m[13].
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < instance_rows; ++row) m[col * 4 + row] = rows[row * 4 + col];
    m[col * 4 + 3] = col == 3 ? 1.0f : 0.0f;
  }
}

}  // namespace

// Makes no OpenGL call; buffer names are generated when a batch is first opened. A stride or
// capacity below 1 is raised to 1.
OGL_vertex_stream::OGL_vertex_stream(int stride, int capacity, stream_storage_option storage)
    : stride(std::max(1, stride)), capacity(std::max(1, capacity)), storage(storage)
{
}

OGL_vertex_stream::~OGL_vertex_stream()
{
  // Unmaps an open batch and moves every batch to free_batches, so one list holds all the names to
  // delete.
  reset();
  std::vector<GLuint> names;
  for (const auto& b : free_batches)
    if (b->vbo) names.push_back(b->vbo);
  // Through the state cache, so a deleted name left bound is forgotten.
  if (!names.empty()) OGL_delete_vbos(static_cast<GLsizei>(names.size()), names.data());
}

void OGL_vertex_stream::give_memory(batch& b)
{
  // The change is for the whole stream: batches opened later use memory too, while filled ones
  // keep their buffers until they are recycled.
  storage = stream_storage_sys;
  if (b.vbo) {
    OGL_delete_vbos(1, &b.vbo);
    b.vbo = 0;
  }
  // Widened before multiplying, so that a large capacity times stride does not overflow int.
  const size_t floats = static_cast<size_t>(capacity) * static_cast<size_t>(stride);
  b.data.reset(new (std::nothrow) float[floats]);
  if (!b.data)
    MACIBM_alert(0, "Out of memory for streamed vertices.", "", "", "", t_exit);
}

void OGL_vertex_stream::open_batch()
{
  if (storage != stream_storage_sys && !glExt.vbo_avail) storage = stream_storage_sys;
  // A new batch gets at most a buffer name here; its storage follows below, once the kind in force
  // is known.
  if (free_batches.empty()) {
    auto b = std::make_unique<batch>();
    if (storage != stream_storage_sys) glExt.glGenBuffersARB(1, &b->vbo);
    free_batches.push_back(std::move(b));
  }
  open = std::move(free_batches.front());
  free_batches.pop_front();
  open->count = 0;
  room = capacity;
  if (storage == stream_storage_sys) {
    // Also a recycled buffer batch of a stream that has since fallen back.
    if (!open->data) give_memory(*open);
    cursor = open->data.get();
    return;
  }
  OGL_bind_vbo(open->vbo);
  // 1,000 vertices of 8 floats take 32,000 bytes.
  const GLsizeiptrARB bytes = static_cast<GLsizeiptrARB>(capacity) * stride * sizeof(float);
  // No data: the driver may hand out fresh storage instead of waiting for
  // last frame's draws from this buffer.
  glExt.glBufferDataARB(GL_ARRAY_BUFFER, bytes, nullptr,
                        storage == stream_storage_vram ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  cursor = static_cast<float*>(glExt.glMapBufferARB(GL_ARRAY_BUFFER, GL_WRITE_ONLY));
  // The batch is still empty at this point, so swapping its storage loses no vertices.
  if (!cursor) {
    xer_write("Could not map a vertex stream's buffer object; streaming from system memory from now on.\n");
    give_memory(*open);
    cursor = open->data.get();
  }
}

void OGL_vertex_stream::close_batch()
{
  if (!open) return;
  if (open->vbo) {
    // Unmapping acts on the bound buffer, and other code may have bound another since the batch
    // was opened. A buffer must be unmapped before it can be drawn from.
    OGL_bind_vbo(open->vbo);
    if (!glExt.glUnmapBufferARB(GL_ARRAY_BUFFER)) {
      // The driver lost the contents while mapped: draw none of them.
      xer_write("A vertex stream's buffer object lost its contents; its vertices are skipped this frame.\n");
      open->count = 0;
    }
  }
  filled.push_front(std::move(open));
  // Makes the next fill open a new batch. After 30 vertices of a capacity of 100 and a draw, the
  // other 70 places stay unused until the batch is recycled.
  room = 0;
  cursor = nullptr;
}

float* OGL_vertex_stream::fill()
{
  // True before the first vertex, after a full batch and after any draw or reset, so callers never
  // open a batch themselves. A full batch stays open until the next fill, which keeps its last
  // vertex writable.
  if (room == 0) {
    close_batch();
    open_batch();
  }
  float* v = cursor;
  cursor += stride;
  --room;
  ++total;
  ++open->count;
  return v;
}

void OGL_vertex_stream::set_client_state()
{
  // Bit 0 stands for texture unit 0 and bit 1 for unit 1, so a vertex with both sets gives 3.
  unsigned char tex_mask = 0;
  if (tex0_offset != -1) tex_mask |= 1;
  if (tex1_offset != -1) tex_mask |= 2;
  OGL_setclientstate(norm_offset != -1, color_offset != -1, tex_mask);
}

void OGL_vertex_stream::setup_arrays(const batch& b)
{
  const GLsizei s = stride * static_cast<GLsizei>(sizeof(float));
  std::uintptr_t base = 0;
  if (b.vbo) {
    OGL_bind_vbo(b.vbo);
  } else {
    // Pointers are client addresses only with no buffer bound.
    if (glExt.vbo_avail) OGL_bind_vbo(0);
    base = reinterpret_cast<std::uintptr_t>(b.data.get());
  }
  if (vert_offset != -1) glVertexPointer(vert_comps, GL_FLOAT, s, at_float(base, vert_offset));
  if (norm_offset != -1) glNormalPointer(GL_FLOAT, s, at_float(base, norm_offset));
  if (color_offset != -1) glColorPointer(4, GL_FLOAT, s, at_float(base, color_offset));
  // Unit 1 comes first and unit 0 is selected again afterwards, because the tex0 pointer below
  // goes to whichever unit is active.
  if (tex1_offset != -1) {
    glClientActiveTexture(GL_TEXTURE1);
    glTexCoordPointer(2, GL_FLOAT, s, at_float(base, tex1_offset));
    glClientActiveTexture(GL_TEXTURE0);
  }
  if (tex0_offset != -1) glTexCoordPointer(2, GL_FLOAT, s, at_float(base, tex0_offset));
}

void OGL_vertex_stream::plot_all(GLenum primitive)
{
  close_batch();
  if (filled.empty()) return;
  set_client_state();
  for (const auto& b : filled) {
    // Array pointers refer to one batch's storage, so they are set again for each.
    setup_arrays(*b);
    glDrawArrays(primitive, 0, b->count);
  }
}

void OGL_vertex_stream::bind_first_batch()
{
  close_batch();
  if (filled.empty()) return;
  set_client_state();
  setup_arrays(*filled.front());
}

// Draws each buffer batch with one instanced call, taking the transforms from the buffer as three
// vec4 attributes. Memory batches are left to instances_memory.
void OGL_vertex_stream::instances_hardware(GLenum primitive, int index_count, GLenum index_type,
                                           const void* indices, const int* attributes)
{
  for (int k = 0; k < instance_rows; ++k) {
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glExt.glVertexAttribDivisorARB(attributes[k], 1);
    glExt.glEnableVertexAttribArrayARB(attributes[k]);
  }
  for (const auto& b : filled) {
    if (!b->vbo) continue;
    OGL_bind_vbo(b->vbo);
    for (int k = 0; k < instance_rows; ++k)
      glExt.glVertexAttribPointerARB(attributes[k], 4, GL_FLOAT, GL_FALSE, instance_stride,
                                     at_float(0, 4 * k));
    glExt.glDrawElementsInstancedARB(primitive, index_count, index_type, indices, b->count);
  }
  // Put back so that later draws do not step these attributes per instance or read from this
  // stream's buffers.
  for (int k = 0; k < instance_rows; ++k) {
    glExt.glVertexAttribDivisorARB(attributes[k], 0);
    glExt.glDisableVertexAttribArrayARB(attributes[k]);
  }
}

// Issues one indexed draw per transform, passing it as constant attributes or, without attributes,
// through the matrix stack.
void OGL_vertex_stream::instances_memory(const batch& b, GLenum primitive, int index_count, GLenum index_type,
                                         const void* indices, const int* attributes)
{
  std::vector<float> read_back;
  const float* data = b.data.get();
  if (b.vbo) {
    // A buffer batch drawn without attributes: its transforms are needed here.
    read_back.resize(static_cast<size_t>(b.count) * stride);
    OGL_bind_vbo(b.vbo);
    glExt.glGetBufferSubDataARB(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptrARB>(read_back.size() * sizeof(float)),
                                read_back.data());
    data = read_back.data();
  }
  for (int i = 0; i < b.count; ++i) {
    const float* rows = data + static_cast<size_t>(i) * stride;
    if (attributes) {
      for (int k = 0; k < instance_rows; ++k) glExt.glVertexAttrib4fvARB(attributes[k], rows + 4 * k);
      glDrawElements(primitive, index_count, index_type, indices);
    } else {
      float m[16];
      rows_to_matrix(rows, m);
      // Each transform multiplies the caller's matrix, not the previous instance's, hence the push
      // and pop around every draw.
      glPushMatrix();
      glMultMatrixf(m);
      glDrawElements(primitive, index_count, index_type, indices);
      glPopMatrix();
    }
  }
}

void OGL_vertex_stream::plot_instances(GLenum primitive, int index_count, GLenum index_type, const void* indices,
                                       const int* attributes)
{
  // The caller sets up the mesh's own arrays beforehand; only the transforms come from this
  // stream.
  close_batch();
  if (filled.empty()) return;
  // Fewer floats than a transform would read past each vertex.
  if (stride < instance_floats) {
    xer_write("A vertex stream with fewer than 12 floats a vertex cannot carry instance transforms.\n");
    return;
  }
  // A stream that fell back midway holds both kinds of batch. With attributes, buffer batches go
  // to the hardware path and memory batches to the loop; without them the loop draws all.
  const bool any_buffer = std::any_of(filled.begin(), filled.end(), [](const auto& b) { return b->vbo != 0; });
  if (any_buffer && attributes) instances_hardware(primitive, index_count, index_type, indices, attributes);
  for (const auto& b : filled)
    if (!b->vbo || !attributes) instances_memory(*b, primitive, index_count, index_type, indices, attributes);
  // The memory path leaves the last instance's rows as the current attribute values; identity rows
  // replace them, so that later draws with the same shader are not moved.
  if (attributes && std::any_of(filled.begin(), filled.end(), [](const auto& b) { return b->vbo == 0; })) {
    for (int k = 0; k < instance_rows; ++k)
      glExt.glVertexAttrib4fARB(attributes[k], k == 0 ? 1.0f : 0.0f, k == 1 ? 1.0f : 0.0f, k == 2 ? 1.0f : 0.0f,
                                0.0f);
  }
}

void OGL_vertex_stream::reset()
{
  close_batch();
  // Batches join the back of the queue and open_batch takes from the front, so a buffer rests as
  // long as possible before it is reused.
  for (auto& b : filled) free_batches.push_back(std::move(b));
  filled.clear();
  total = 0;
}
