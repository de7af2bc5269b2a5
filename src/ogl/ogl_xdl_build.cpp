// Building display lists: appending commands into the group's two chunked
// buffers (strips and fans turned into plain index lists on the way),
// finishing lists with their bounding sphere, and packing the group.
#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <new>

#include "ogl/gl_ext.h"
#include "ogl/ogl_xdl.h"
#include "ogl/ogl_xdl_stats.h"
#include "shell/alerts.h"

namespace {

// The plain types an indexed command may have: points, lines, triangles,
// quads.
constexpr unsigned plain_prim_mask = 0x93;

// The low four format bits give 0 to 15, which is the index into each of the layout tables.
int format_mask(const xdl* list) { return static_cast<int>(list->format & 15); }
bool is_unindexed(const xdl* list) { return (list->format & xdl_unindexed_bit) != 0; }

// Nothrow allocation makes a failure come back as null, so it goes to the chunked buffers' own
// out-of-memory handler instead of leaving as an exception.
template <typename T>
T* new_record()
{
  T* p = new (std::nothrow) T();
  if (!p) OGL_chunky_out_of_memory(__FILE__, __LINE__);
  return p;
}

// Words are appended one at a time, so a vertex may be split between two blocks; memcpy moves the
// bits without needing a typed destination.
void put_word(OGL_chunkybuffer::subregion_t* r, const void* value)
{
  std::memcpy(OGL_chunkybuffer::append(r, 4), value, 4);
}

void put_index(xdl* list, int32_t i) { put_word(list->idx_region, &i); }

void put_floats(xdl* list, const float* from, int n)
{
  for (int i = 0; i < n; ++i) put_word(list->vert_region, from + i);
}

// Source arrays of one command, each advancing by `stride` floats a vertex
// (its own part size when stride is 0).
void put_vertices(xdl* list, int n, const float* pos, const float* nrm, const float* col, const float* t1,
                  const float* t2, int stride)
{
  // The order of parts below must match the layout tables. With a stride of 8, each source pointer
  // moves 8 floats a vertex, so all of them may point into one interleaved array.
  const int m = format_mask(list);
  for (int v = 0; v < n; ++v) {
    put_floats(list, pos + v * (stride ? stride : 3), 3);
    if (m & xdl_has_normal) put_floats(list, nrm + v * (stride ? stride : 3), 3);
    if (m & xdl_has_color) put_floats(list, col + v * (stride ? stride : 4), 4);
    if (m & xdl_has_tex1) put_floats(list, t1 + v * (stride ? stride : 2), 2);
    if (m & xdl_has_tex2) put_floats(list, t2 + v * (stride ? stride : 2), 2);
  }
}

}  // namespace

xdl_group* xdl_allocate_group(xdl_storage_option storage)
{
  auto* g = new_record<xdl_group>();
  g->storage = storage;
  xdl_stat_add(num_xdl_group, 1);
  return g;
}

// The regions are given the addresses of the list's offset and size fields, which packing fills
// in, so the record must stay at its address until the group is finalized.
xdl* xdl_allocate(xdl_group* group, int prim, int has_normals, int has_colors, int has_tex1, int has_tex2,
                  int unindexed)
{
  auto* list = new_record<xdl>();
  list->group = group;
  // Triangles (4) with normals and set 1, for instance, give 0x405: mask 5 at the bottom and the
  // primitive from bit 8 up.
  list->format = (has_normals ? xdl_has_normal : 0) | (has_colors ? xdl_has_color : 0) |
                 (has_tex1 ? xdl_has_tex1 : 0) | (has_tex2 ? xdl_has_tex2 : 0) |
                 (unindexed ? xdl_unindexed_bit : 0) | (static_cast<uint32_t>(prim) << xdl_prim_shift);
  const int vsize = vertex_size_table[format_mask(list)];
  list->vert_region = group->vertices.new_subregion(&list->vert_offset, &list->vert_bytes, vsize);
  list->idx_region = group->indices.new_subregion(&list->idx_offset, &list->idx_bytes, 0);
  xdl_stat_add(num_xdl, 1);
  return list;
}

// Indices are written first, from the running count as it stood before this command, then the
// vertices they refer to. An unknown type returns before either is added, so the list stays as it
// was.
void xdl_add_command(xdl* list, int prim, int n, const float* positions, const float* normals, const float* colors,
                     const float* tex1, const float* tex2)
{
  const int b = list->running_count;
  switch (prim) {
    case GL_POINTS:
    case GL_LINES:
    case GL_TRIANGLES:
    case GL_QUADS:
      // Vertex order alone draws such a list, so it needs neither indices nor a base for them.
      if (is_unindexed(list)) break;
      for (int k = 0; k < n; ++k) put_index(list, b + k);
      list->running_count += n;
      break;
    // Four vertices give the segments 0-1, 1-2 and 2-3. A single vertex gives none, yet is still
    // stored and counted.
    case GL_LINE_STRIP:
      for (int k = 1; k < n; ++k) {
        put_index(list, b + k - 1);
        put_index(list, b + k);
      }
      list->running_count += n;
      break;
    // Five vertices give (0,1,2), (1,3,2) and (2,3,4), each plus the base.
    case GL_TRIANGLE_STRIP:
      // Odd triangles swap their last two corners to keep the winding.
      for (int k = 2; k < n; ++k) {
        put_index(list, b + k - 2);
        put_index(list, b + ((k & 1) ? k : k - 1));
        put_index(list, b + ((k & 1) ? k - 1 : k));
      }
      list->running_count += n;
      break;
    // Four vertices give (0,1,2) and (0,2,3), sharing the command's first vertex.
    case GL_TRIANGLE_FAN:
      for (int k = 2; k < n; ++k) {
        put_index(list, b);
        put_index(list, b + k - 1);
        put_index(list, b + k);
      }
      list->running_count += n;
      break;
    // Strip vertices come in pairs, whereas a quad's corners go round it, so the last two are
    // swapped: six vertices give (0,1,3,2) and (2,3,5,4). An odd last vertex gets no quad.
    case GL_QUAD_STRIP:
      for (int k = 2; k + 1 < n; k += 2) {
        put_index(list, b + k - 2);
        put_index(list, b + k - 1);
        put_index(list, b + k + 1);
        put_index(list, b + k);
      }
      list->running_count += n;
      break;
    default:
      MACIBM_alert(0, "Polygon or unknown command in XDL.", "", "", "", t_crash);
      return;
  }
  put_vertices(list, n, positions, normals, colors, tex1, tex2, 0);
}

void xdl_add_command_indexed(xdl* list, int prim, int vertex_count, int index_count, const float* positions,
                             const float* normals, const float* colors, const float* tex1, const float* tex2,
                             const int* indices, int stride)
{
  // The range test comes first because shifting by a negative or too large count is undefined. The
  // mask has bits 0, 1, 4 and 7 set, the values of the four plain types.
  if (prim < 0 || prim >= 8 || ((1u << prim) & plain_prim_mask) == 0) {
    MACIBM_alert(0, "Polygon or stripped primitive or unknown command in indexed XDL.", "", "", "", t_crash);
    return;
  }
  const int b = list->running_count;
  // If the list already holds 24 vertices, local index 3 is stored as 27. Indices are not checked
  // against vertex_count.
  for (int i = 0; i < index_count; ++i) put_index(list, b + indices[i]);
  list->running_count += vertex_count;
  put_vertices(list, vertex_count, positions, normals, colors, tex1, tex2, stride);
}

void xdl_reserve_command(xdl* list, int vertex_count, int index_count, float** positions, float** normals,
                         float** colors, float** tex1, float** tex2, int** indices, int* first_vertex, int* stride)
{
  const int m = format_mask(list);
  const int vsize = vertex_size_table[m];
  // One append covers the whole command, and the part pointers are offsets into its first vertex.
  // An absent part's pointer must not be written through: with mask 5 the colour pointer is that
  // of set 1, both at byte 24.
  unsigned char* base = OGL_chunkybuffer::append(list->vert_region, vertex_count * vsize);
  auto part = [base](int offset) { return reinterpret_cast<float*>(base + offset); };
  if (positions) *positions = part(vertex_offset_table[m]);
  if (normals) *normals = part(normal_offset_table[m]);
  if (colors) *colors = part(color_offset_table[m]);
  if (tex1) *tex1 = part(tex1_offset_table[m]);
  if (tex2) *tex2 = part(tex2_offset_table[m]);
  if (stride) *stride = vsize / 4;
  // The first vertex number is handed out only together with indices, and has to be read before
  // the count is raised below.
  if (indices) {
    *indices = index_count > 0
                   ? reinterpret_cast<int*>(OGL_chunkybuffer::append(list->idx_region, index_count * 4))
                   : nullptr;
    if (first_vertex) *first_vertex = list->running_count;
  }
  list->running_count += vertex_count;
}

// Call it once for each completed list: this count decides whether finalizing keeps the group and
// when xdl_destroy frees it. The sphere is read from the building blocks, so this must come before
// the group is packed.
void xdl_finish(xdl* list, float* sphere)
{
  list->group->finished_lists += 1;
  if (!sphere) return;
  sphere[0] = sphere[1] = sphere[2] = 0.0f;
  sphere[3] = -1.0f;
  // Walk the vertex words in building order; vertices may straddle blocks.
  const int words_per_vertex = vertex_size_table[format_mask(list)] / 4;
  // The position and the word counter outlive the block loop, so a vertex begun in one block is
  // completed from the next.
  float p[3];
  int word = 0;
  for (OGL_chunkybuffer::block_t* b = list->vert_region->first; b; b = b->next) {
    const int words = (b->capacity - b->free) / 4;
    for (int i = 0; i < words; ++i, word = (word + 1) % words_per_vertex) {
      if (word >= 3) continue;
      std::memcpy(&p[word], b->data() + 4 * i, 4);
      if (word != 2) continue;
      if (sphere[3] < 0.0f) {
        sphere[0] = p[0], sphere[1] = p[1], sphere[2] = p[2], sphere[3] = 0.0f;
        continue;
      }
      const float d[3] = {p[0] - sphere[0], p[1] - sphere[1], p[2] - sphere[2]};
      const float d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      if (d2 <= sphere[3] * sphere[3]) continue;
      // The new sphere just encloses the old one and the point. From radius 0 and a point 4 away,
      // e is 4 and r is 2, and the centre moves 2 towards the point. The test above ensures e is
      // above 0, so the division holds.
      const float e = std::sqrt(d2);
      const float r = (sphere[3] + e) / 2.0f;
      for (int a = 0; a < 3; ++a) sphere[a] += d[a] * (e - r) / e;
      sphere[3] = r;
    }
  }
}

xdl_group* xdl_finalize_group(xdl_group* group)
{
  if (group->finished_lists == 0) {
    xdl_destroy_group(group);
    return nullptr;
  }
  // Without buffer object support, every group falls back to system memory, though its storage
  // field keeps what was asked for.
  const bool in_objects = glExt.vbo_avail && group->storage != xdl_storage_sys;
  const int static_usage = (group->storage == xdl_storage_vram || vb_in_vram.value > 0) ? 1 : 0;
  if (in_objects)
    group->vertices.finalize_vbo(static_usage);
  else
    group->vertices.finalize_mem();
  // Indices need a further capability, so a group may have its vertices in a buffer object and its
  // indices in system memory. Drawing handles the mix, as each buffer has its own name and
  // address.
  if (in_objects && glExt.idx_in_vram)
    group->indices.finalize_vbo(static_usage);
  else
    group->indices.finalize_mem();
  return group;
}

// The sizes are filled in by packing, so the answer counts only once the group is finalized.
int xdl_is_empty(const xdl* list) { return list->vert_bytes == 0 && list->idx_bytes == 0; }

int xdl_group_is_finalized(const xdl_group* group)
{
  return group->vertices.buffer_name != 0 || group->vertices.address != nullptr;
}

// Only for finished lists, since each call takes back one count made by xdl_finish. The group may
// be gone after the next step, so nothing below touches it.
void xdl_destroy(xdl* list)
{
  xdl_group* group = list->group;
  if (--group->finished_lists == 0) xdl_destroy_group(group);
  delete list;
  xdl_stat_add(num_xdl, -1);
}

void xdl_destroy_group(xdl_group* group)
{
  xdl_stat_add(num_xdl_group, -1);
  delete group;  // members go in reverse order: the index buffer first
}
