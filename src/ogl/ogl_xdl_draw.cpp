// Drawing and reading finalized display lists, and the drawing settings.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "ogl/ogl_xdl_stats.h"
#include "shell/shell_globals.h"

unsigned char gTex_Map1 = 0;
unsigned char gTex_Map2 = 0;
int32_t gTex_Color = 0;
unsigned xdl_prim_type = 0;
int xdl_instance_mesh_count = 0;
unsigned xdl_instance_attribs[3] = {0, 0, 0};

namespace {

// Higher bits of the texture masks get no coordinate pointer.
constexpr int served_tex_units = 5;
constexpr int instance_row_bytes = 16;
// Three rows of four floats make one instance. A list drawn as instances must therefore have
// 48-byte vertices, as format mask 7 has; the drawing code does not check it.
constexpr int instance_vertex_bytes = 48;

int format_mask(const xdl* list) { return static_cast<int>(list->format & 15); }
GLenum prim_of(const xdl* list) { return (list->format >> xdl_prim_shift) & 255; }
bool is_unindexed(const xdl* list) { return (list->format & xdl_unindexed_bit) != 0; }

// An offset into a buffer object is passed where an address would be, so
// the sum is made on integers (the address is null there).
const unsigned char* at_offset(const unsigned char* address, uint32_t offset)
{
  return reinterpret_cast<const unsigned char*>(reinterpret_cast<uintptr_t>(address) + offset);
}

// For a buffer object the address is null, so the result is just the list's byte offset; in system
// memory it is a real pointer.
const unsigned char* vertex_base(const xdl* list) { return at_offset(list->group->vertices.address, list->vert_offset); }

// The product is cut down, not rounded: 0.5 of 9 indices is 4, which OpenGL draws as one triangle,
// ignoring the odd index. A small enough fraction draws nothing.
int partial(int count, float fraction) { return fraction == 0.0f ? count : static_cast<int>(fraction * count); }

// The byte counters go by the storage the group was asked for, even where finalizing fell back to
// system memory.
UTL_stat& geo_bytes(xdl_storage_option s)
{
  return s == xdl_storage_vram ? num_vram_xdl_geo_bytes
         : s == xdl_storage_agp ? num_agp_xdl_geo_bytes
                                : num_sys_xdl_geo_bytes;
}

UTL_stat& idx_bytes(xdl_storage_option s)
{
  return s == xdl_storage_vram ? num_vram_xdl_idx_bytes
         : s == xdl_storage_agp ? num_agp_xdl_idx_bytes
                                : num_sys_xdl_idx_bytes;
}

// The draw call and its statistics: all that a redraw repeats.
void draw_elements(const xdl* list, float fraction)
{
  const xdl_group* g = list->group;
  const int vsize = vertex_size_table[format_mask(list)];
  const float scale = fraction == 0.0f ? 1.0f : fraction;
  int count;
  if (is_unindexed(list)) {
    count = static_cast<int>(list->vert_bytes) / vsize;
    // The first vertex is 0 because the array pointers already include the list's offset in the
    // shared buffer.
    glDrawArrays(prim_of(list), 0, partial(count, fraction));
  } else {
    count = static_cast<int>(list->idx_bytes / 4);
    // Indices count from the list's own first vertex, which works because the array pointers start
    // there. The last argument is a byte offset or a real address, depending on where the indices
    // ended up.
    glDrawElements(prim_of(list), partial(count, fraction), GL_UNSIGNED_INT,
                   at_offset(g->indices.address, list->idx_offset));
    idx_bytes(g->storage).value += static_cast<float>(list->idx_bytes) * scale;
  }
  geo_bytes(g->storage).value += static_cast<float>(list->vert_bytes) * scale;
  num_xdl_draw.value += 1;
  num_xdl_vert.value += static_cast<float>(count);
  ren.tris_this_frame += count / 3;
}

}  // namespace

// The settings take effect at the next xdl_draw; a redraw keeps the pointers made under the
// earlier ones.
void xdl_texmap(unsigned char map1, unsigned char map2, int color)
{
  gTex_Map1 = map1;
  gTex_Map2 = map2;
  gTex_Color = color;
}

// The array must hold three attribute locations, one for each row of an instance.
void xdl_set_instance(unsigned prim, int mesh_count, const int attribs[3])
{
  xdl_prim_type = prim;
  xdl_instance_mesh_count = mesh_count;
  for (int k = 0; k < 3; ++k) xdl_instance_attribs[k] = static_cast<unsigned>(attribs[k]);
}

// Binds the group's buffers, enables the arrays the settings and the format agree on, points them
// at this list's part of the buffer, then draws. The vertex buffer must be bound before the
// pointer calls, since OpenGL ties each pointer to the buffer bound at that moment.
void xdl_draw(xdl* list, float fraction)
{
  const xdl_group* g = list->group;
  const int m = format_mask(list);
  const int vsize = vertex_size_table[m];
  if (glExt.vbo_avail) {
    OGL_bind_vbo(g->vertices.buffer_name);
    OGL_bind_vbo_ind(g->indices.buffer_name);
  }
  const unsigned char* base = vertex_base(list);
  // A set the list lacks gets an empty mask, so no unit is pointed at coordinates that are not
  // there.
  const unsigned char t1 = (m & xdl_has_tex1) ? gTex_Map1 : 0;
  const unsigned char t2 = (m & xdl_has_tex2) ? gTex_Map2 : 0;
  const bool colors = gTex_Color != 0 && (m & xdl_has_color);
  // With set 1 on unit 0 (mask 1) and set 2 on units 1 and 2 (mask 6), the coordinate arrays of
  // units 0 to 2 are enabled (mask 7).
  OGL_setclientstate(m & xdl_has_normal, colors ? 1 : 0, static_cast<unsigned char>(t1 | t2));

  glVertexPointer(3, GL_FLOAT, vsize, at_offset(base, vertex_offset_table[m]));
  if (m & xdl_has_normal) glNormalPointer(GL_FLOAT, vsize, at_offset(base, normal_offset_table[m]));
  if (colors) glColorPointer(4, GL_FLOAT, vsize, at_offset(base, color_offset_table[m]));
  for (int u = 0; u < served_tex_units; ++u) {
    // Set 2 is pointed last, so it wins where both sets name a unit.
    for (const auto& [mask, offset] : {std::pair{t1, tex1_offset_table[m]}, std::pair{t2, tex2_offset_table[m]}}) {
      if (!((mask >> u) & 1)) continue;
      // The core name: the vendor-neutral OpenGL library exports it, not
      // the ARB alias.
      if (u > 0) glClientActiveTexture(GL_TEXTURE0 + u);
      glTexCoordPointer(2, GL_FLOAT, vsize, at_offset(base, offset));
    }
  }
  // Unit 0 is left active because the loop above, and other code setting coordinate pointers, may
  // rely on it without selecting it.
  glClientActiveTexture(GL_TEXTURE0);
  draw_elements(list, fraction);
}

// No state is set here, so nothing may change the binds, arrays or pointers between the full draw
// of this list and this call.
void xdl_redraw(xdl* list, float fraction) { draw_elements(list, fraction); }

// The list's vertices are read as instance rows, and the mesh drawn for each comes from the arrays
// the caller has already set up. The hardware path issues one call; the other sets three constant
// attributes and draws the mesh once per instance.
void xdl_draw_instanced(xdl* list, float fraction)
{
  xdl_group* g = list->group;
  const int n = partial(static_cast<int>(list->vert_bytes) / instance_vertex_bytes, fraction);
  num_xdl_draw.value += 1;
  if (glExt.instance_avail && g->storage != xdl_storage_sys) {
    OGL_bind_vbo(g->vertices.buffer_name);
    const unsigned char* base = vertex_base(list);
    // These pointers refer to the instance buffer bound above; the mesh's own pointers keep the
    // buffer they were made with.
    for (int k = 0; k < 3; ++k)
      glExt.glVertexAttribPointerARB(xdl_instance_attribs[k], 4, GL_FLOAT, GL_FALSE, instance_vertex_bytes,
                                     at_offset(base, instance_row_bytes * k));
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex. It is
    // put back to 0 afterwards, or later ordinary arrays at these locations would not advance by
    // vertex.
    for (unsigned a : xdl_instance_attribs) glExt.glVertexAttribDivisorARB(a, 1);
    for (unsigned a : xdl_instance_attribs) glExt.glEnableVertexAttribArrayARB(a);
    num_xdl_inst.value += static_cast<float>(n);
    glExt.glDrawArraysInstancedARB(xdl_prim_type, 0, xdl_instance_mesh_count, n);
    for (unsigned a : xdl_instance_attribs) glExt.glVertexAttribDivisorARB(a, 0);
    for (unsigned a : xdl_instance_attribs) glExt.glDisableVertexAttribArrayARB(a);
    return;
  }
  if (g->storage != xdl_storage_sys) g->vertices.map();
  // The base is worked out after mapping, because the group has a readable address only while
  // mapped.
  const unsigned char* base = vertex_base(list);
  num_xdl_inst.value += static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < 3; ++k)
      glExt.glVertexAttrib4fvARB(xdl_instance_attribs[k], reinterpret_cast<const float*>(
                                                              base + i * instance_vertex_bytes + instance_row_bytes * k));
    glDrawArrays(xdl_prim_type, 0, xdl_instance_mesh_count);
  }
  // The constant attributes would otherwise keep the last instance's rows; identity rows leave
  // later draws with the same shader untransformed.
  glExt.glVertexAttrib4fARB(xdl_instance_attribs[0], 1, 0, 0, 0);
  glExt.glVertexAttrib4fARB(xdl_instance_attribs[1], 0, 1, 0, 0);
  glExt.glVertexAttrib4fARB(xdl_instance_attribs[2], 0, 0, 1, 0);
  if (g->storage != xdl_storage_sys) g->vertices.unmap();
}

// Consecutive lists of one group share a mapping, so ordering the walk by group saves map calls.
// The old group is unmapped before the new one is mapped, and the closing call with a null next
// only unmaps.
void xdl_process(xdl* previous, xdl* next, xdl_process_fn callback, void* ref)
{
  xdl_group* p = previous ? previous->group : nullptr;
  xdl_group* n = next ? next->group : nullptr;
  if (p != n) {
    if (p) {
      p->vertices.unmap();
      num_xdl_group_map.value -= 1;
    }
    if (n) {
      n->vertices.map();
      num_xdl_group_map.value += 1;
    }
  }
  if (!next) return;
  const int m = format_mask(next);
  const int vsize = vertex_size_table[m];
  // Taken after the map above, as the address is not valid before it. The callback gets writable
  // pointers and may change the data in place.
  auto* base = const_cast<unsigned char*>(vertex_base(next));
  const int count = static_cast<int>(next->vert_bytes) / vsize;
  callback(reinterpret_cast<float*>(base + vertex_offset_table[m]), count, vsize / 4, 0, ref);
  if (m & xdl_has_normal) callback(reinterpret_cast<float*>(base + normal_offset_table[m]), count, vsize / 4, 1, ref);
}

// The pointers can be read only if the group's data has a real address, as in system memory. A
// part the format lacks still yields a pointer, which must not be used.
void xdl_get_data(xdl* list, const float** positions, const float** normals, const float** colors,
                  const float** tex1, const float** tex2, const int** indices, int* vertex_count, int* index_count,
                  int* stride)
{
  const int m = format_mask(list);
  const int vsize = vertex_size_table[m];
  const unsigned char* base = vertex_base(list);
  auto part = [base](int offset) { return reinterpret_cast<const float*>(base + offset); };
  if (positions) *positions = part(vertex_offset_table[m]);
  if (normals) *normals = part(normal_offset_table[m]);
  if (colors) *colors = part(color_offset_table[m]);
  if (tex1) *tex1 = part(tex1_offset_table[m]);
  if (tex2) *tex2 = part(tex2_offset_table[m]);
  if (vertex_count) *vertex_count = static_cast<int>(list->vert_bytes) / vsize;
  if (stride) *stride = vsize / 4;
  // For an unindexed list the two index outputs are left untouched, so the caller must set them
  // beforehand or not read them.
  if (is_unindexed(list)) return;
  if (indices) *indices = reinterpret_cast<const int*>(at_offset(list->group->indices.address, list->idx_offset));
  if (index_count) *index_count = static_cast<int>(list->idx_bytes / 4);
}
