// A cloud bucket on the main thread: its upload when it reaches its cell,
// the per-frame back-to-front sort into its index buffer, its one draw
// call, and the transform from the frame it was built in.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dsf/radix_sort.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "tex/tman.h"
#include "utl/stats.h"
#include "weather/wxr_bucket_3d.h"

namespace {

UTL_stat buckets_plot("clouds/buckets_per_frame", stat_per_frame, 0.0f);
UTL_stat slices_per_frame("clouds/slices_per_frame", stat_per_frame, 0.0f);
UTL_stat g_bucket_coord_miss("clouds/transforms_per_frame", stat_per_frame, 0.0f);
UTL_stat puffs_per_frame("clouds/puffs_per_frame", stat_per_frame, 0.0f);

// Four 16-bit indices, one for each corner.
constexpr int index_bytes_per_puff = 8;
constexpr int vertex_stride = wxr_puff_vertex_floats * 4;

// The bucket whose transform is now pushed on the modelview stack; null means nothing is pushed.
// It is kept in step with the stack, so each push has one pop.
wxr_bucket_3d_class* cur_coords = nullptr;

// The puffs are blended sprites: an order made for a view direction a
// quarter of a degree away misplaces only puffs whose depths differ by
// less than 1/230 of their distance apart, which no one can see, so the
// sort waits until the camera has turned that far.
const float resort_cos = std::cos(0.25f * 3.14159265f / 180.0f);

// Exact comparison is enough, since a bucket's frame starts as a copy of the global geoid.
bool same_frame(const UTL_geoid& a, const UTL_geoid& b)
{
  return a.radius == b.radius && a.lon_rad == b.lon_rad && a.lat_rad == b.lat_rad;
}

// The texture loader gets storage of its own, apart from the vector that is emptied after the
// upload. Returns null if malloc fails.
unsigned char* malloc_copy(const std::vector<std::uint8_t>& v)
{
  auto* p = static_cast<unsigned char*>(std::malloc(v.size()));
  if (p) std::memcpy(p, v.data(), v.size());
  return p;
}

// Fills whichever index buffer is bound, so callers bind first. Asking for fresh storage with null
// data lets the driver leave the old contents to draws still under way. A null order means build
// order.
void write_indices(const int* order, int count)
{
  glExt.glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(count) * index_bytes_per_puff,
                        nullptr, GL_DYNAMIC_DRAW_ARB);
  if (count == 0) return;
  auto* out = static_cast<std::uint16_t*>(glExt.glMapBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, GL_WRITE_ONLY_ARB));
  if (!out) return;
  for (int n = 0; n < count; ++n) {
    const int i = order ? order[n] : n;
    // Puff 3 gets indices 12 to 15.
    for (int v = 0; v < 4; ++v) out[4 * n + v] = static_cast<std::uint16_t>(4 * i + v);
  }
  glExt.glUnmapBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB);
}

}  // namespace

void wxr_bucket_3d_class::finish_on_main_thread()
{
  // Existing buffers are not made again, and without buffer support the bucket stays undrawn,
  // since both sorting and plotting test the names.
  if (glExt.vbo_avail && !vbo) {
    glExt.glGenBuffersARB(1, &vbo);
    glExt.glGenBuffersARB(1, &ibo);
    OGL_bind_vbo(vbo);
    glExt.glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(puff_count) * wxr_puff_bytes,
                          puff_count ? vertex_scratch.data() : nullptr, GL_STATIC_DRAW_ARB);
    OGL_bind_vbo_ind(ibo);
    // Build-order indices make the bucket drawable before its first sort.
    write_indices(nullptr, puff_count);
    sorted_count = puff_count;
    // Left bound, the buffers would turn later client-memory pointers into offsets.
    OGL_bind_vbo(0);
    OGL_bind_vbo_ind(0);
  }
  // Swapping with an empty vector gives the memory back, which clear would not promise. The puff
  // centres stay, because sorting needs them.
  std::vector<float>().swap(vertex_scratch);
  if (!map_pixels.empty() && map_tex_slot)
    tman.load_texture_mem_idx(map_tex_slot, 0x402, malloc_copy(map_pixels), map_side, map_side, "clouds texture");
  if (!precip_pixels.empty() && precip_tex_slot)
    tman.load_texture_mem_idx(precip_tex_slot, 0x402, malloc_copy(precip_pixels), map_side, map_side,
                              "precip texture");
  std::vector<std::uint8_t>().swap(map_pixels);
  std::vector<std::uint8_t>().swap(precip_pixels);
}

wxr_bucket_3d_class::~wxr_bucket_3d_class()
{
  // The pop must come first: the stack would keep this bucket's transform, and the next comparison
  // would read a destroyed frame.
  if (cur_coords == this) wxr_bucket_set_coordinates(nullptr);
  const GLuint names[2] = {vbo, ibo};
  if (vbo || ibo) OGL_delete_vbos(2, names);
}

bool wxr_puff_order_holds(const float* sorted_for, const float* back)
{
  const float dot = sorted_for[0] * back[0] + sorted_for[1] * back[1] + sorted_for[2] * back[2];
  const float len2 = (sorted_for[0] * sorted_for[0] + sorted_for[1] * sorted_for[1] + sorted_for[2] * sorted_for[2]) *
                     (back[0] * back[0] + back[1] * back[1] + back[2] * back[2]);
  // Squaring avoids a root and lets the vectors have any length, but it would also accept the
  // opposite direction, so the sign is tested first. A zero vector fails and forces a sort.
  return len2 > 0.0f && dot > 0.0f && dot * dot >= resort_cos * resort_cos * len2;
}

void wxr_bucket_3d_class::bucket_sort_per_frame(const float* back)
{
  if (!ibo) return;
  if (sorted_once && wxr_puff_order_holds(sorted_back, back)) return;
  // The box corners bound the depths along back, which saves a pass over the puffs to find their
  // range.
  float lo = 1.0e30f, hi = -1.0e30f;
  for (int k = 0; k < 8; ++k) {
    const float d = back[0] * ((k & 1) ? x_max : x_min) + back[1] * ((k & 2) ? y_max : y_min) +
                    back[2] * ((k & 4) ? z_max : z_min);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  // The range maps to keys 1 to 65534. A range of no depth gives scale 0, so each key is 1.
  const float scale = hi > lo ? 65533.0f / (hi - lo) : 0.0f;
  static thread_local std::vector<unsigned> a, b;
  a.resize(static_cast<std::size_t>(puff_count));
  b.resize(a.size());
  for (int i = 0; i < puff_count; ++i) {
    const float* p = &puff_centres[static_cast<std::size_t>(3 * i)];
    const float key = (back[0] * p[0] + back[1] * p[1] + back[2] * p[2]) * scale + (1.0f - lo * scale);
    const unsigned k = static_cast<unsigned>(std::clamp(static_cast<int>(key), 0, 65535));
    // The key fills the low 16 bits and the puff number the high 16, so sorting moves both
    // together: puff 3 with key 100 becomes 196708. The puff limit of 16384 keeps the number
    // within its half.
    a[static_cast<std::size_t>(i)] = k + 65536u * static_cast<unsigned>(i);
  }
  // Low byte first, then high byte; the second pass must keep the order of equal bytes. Two passes
  // bring the result back into a, with the smallest depth along back, the farthest puff, in front.
  UTL_radix_sort(a.data(), b.data(), puff_count, 0);
  UTL_radix_sort(b.data(), a.data(), puff_count, 8);
  static thread_local std::vector<int> order;
  order.resize(a.size());
  for (std::size_t n = 0; n < a.size(); ++n) order[n] = static_cast<int>(a[n] >> 16);
  OGL_bind_vbo_ind(ibo);
  write_indices(order.data(), puff_count);
  sorted_count = puff_count;
  sorted_once = true;
  std::copy(back, back + 3, sorted_back);
}

void wxr_bucket_3d_class::bucket_plot_per_frame(int, float)
{
  // A bucket never uploaded, or without puffs, leaves the matrix and the counters alone.
  if (!vbo || sorted_count <= 0) return;
  wxr_bucket_set_coordinates(this);
  buckets_plot.value += 1.0f;
  OGL_bind_vbo(vbo);
  OGL_bind_vbo_ind(ibo);
  // The shader needs no normals: the array stays off.
  OGL_setclientstate(0, 0, 0xF);
  // With a vertex buffer bound, OpenGL reads these pointers as byte offsets into it, so the
  // binding above has to come first.
  const auto at = [](int byte) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(byte)); };
  glVertexPointer(3, GL_FLOAT, vertex_stride, at(0));
  // Unit 2 takes shade, rnd and the first two openness values, unit 3 the other four, unit 1 the
  // corner signs and w, unit 0 type and variant. Unit 0 is last and stays the active one.
  const struct {
    GLenum unit;
    int size, byte;
  } coords[] = {{GL_TEXTURE2, 4, 12}, {GL_TEXTURE3, 4, 28}, {GL_TEXTURE1, 3, 52}, {GL_TEXTURE0, 2, 44}};
  for (const auto& c : coords) {
    ogl_state_gl.client_active_texture(c.unit);
    glTexCoordPointer(c.size, GL_FLOAT, vertex_stride, at(c.byte));
  }
  puffs_per_frame.value += static_cast<float>(sorted_count);
  slices_per_frame.value += 1.0f;
  glDrawElements(GL_QUADS, sorted_count * 4, GL_UNSIGNED_SHORT, nullptr);
}

void wxr_bucket_set_coordinates(wxr_bucket_3d_class* b)
{
  if (cur_coords) {
    // Buckets that share a frame reuse the pushed matrix, so cur_coords may still name an earlier
    // bucket than the one being drawn.
    if (b && same_frame(b->frame, cur_coords->frame)) return;
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    cur_coords = nullptr;
  }
  // A bucket built in the present frame needs no matrix and pushes nothing. After the last bucket
  // a call with null is needed to restore the stack.
  if (b && !same_frame(b->frame, geoid)) {
    g_bucket_coord_miss.value += 1.0f;
    double m[16];
    UTL_geoid_make_matrixd(geoid, b->frame, m);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m);
    cur_coords = b;
  }
}
