/*
 * Turns a stream of patch and primitive callbacks into draw lists, keeping everything between
 * calls in the load state behind ref. The calls nest: begin patch, begin primitive, vertices, end
 * primitive, end patch. In the build pass the opening call creates the records, the primitive
 * calls just log offsets into prim_points, and DSF_EndPatch does the heavy work: it expands strips
 * and fans to triangles, merges equal vertices and fills the list, cull sphere, bounds, ground and
 * water data. A null cur_scene_patch turns the remaining calls of a left-out patch into no-ops.
 */
#include "dsf/dsf_patches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "dsf/dsf_definitions.h"
#include "dsf/dsf_load_state.h"
#include "ogl/ogl_xdl.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_quadtree_records.h"

namespace {

constexpr int gl_triangles = 4, gl_strip = 5, gl_fan = 6;
constexpr unsigned char patch_physical = 1, patch_overlay = 2;
constexpr double bounds_margin = 100.0;

DSF_LoadState* state_of(void* ref) { return static_cast<DSF_LoadState*>(ref); }

// An unknown kind keeps the type of the primitive before it.
int prim_code(int kind, int current)
{
  switch (kind) {
    case 0: return gl_triangles;
    case 1: return gl_strip;
    case 2: return gl_fan;
    default: return current;
  }
}

// Incomplete triangles are dropped, as in assemble: 7 loose vertices give 2 triangles, a strip or
// fan of 5 gives 3, and fewer than 3 vertices give none.
int tri_count(int type, int n)
{
  if (type == gl_triangles) return n / 3;
  if (type == gl_strip || type == gl_fan) return n >= 3 ? n - 2 : 0;
  return 0;
}

// A distance of exactly -1 passes through as a marker, since squaring would turn it into an
// ordinary distance of 1.
float lod_sqr(double d) { return d == -1.0 ? -1.0f : static_cast<float>(d * d); }

// Merges v into the running sphere (centre, radius) the way the drawing's
// cull spheres were always grown, so results stay the same.
void grow_sphere(float* sph, const float* v)
{
  const float dx = v[0] - sph[0], dy = v[1] - sph[1], dz = v[2] - sph[2];
  const float d2 = dx * dx + dy * dy + dz * dz;
  if (sph[3] * sph[3] >= d2) return;
  const float d = std::sqrt(d2);
  // The new sphere just spans the old one and the point: with radius 2 and a point 4 away, r is 3
  // and k is 0.25, so the centre moves 1 towards the point. d2 exceeds the squared radius here, so
  // d is not zero.
  const float r = (sph[3] + d) * 0.5f;
  const float k = (d - r) / d;
  sph[0] += dx * k, sph[1] += dy * k, sph[2] += dz * k;
  sph[3] = r;
}

// The triangles of primitive k as vertex indices into prim_points.
void assemble(const DSF_LoadState* s, std::size_t k, int stride, std::vector<float>& out, std::vector<int>& idx,
              DSF_vertex_map& map)
{
  const float* src = s->prim_points.data();
  // The logged offsets count floats, so at 8 floats per vertex an offset of 24 is vertex 3.
  const int first = s->prim_starts[k] / stride, end = s->prim_ends[k] / stride;
  auto tri = [&](int a, int b, int c) {
    accum_pt(src, a, out, idx, map, stride);
    accum_pt(src, b, out, idx, map, stride);
    accum_pt(src, c, out, idx, map, stride);
  };
  switch (s->prim_types[k]) {
    case gl_triangles:
      for (int i = first + 2; i < end; i += 3) tri(i - 2, i - 1, i);
      break;
    case gl_strip:
      // Every second triangle of a strip swaps its last two corners, so that all of them wind the
      // same way: vertices 0 to 3 give 0, 1, 2 and 1, 3, 2.
      for (int i = first + 2, t = 0; i < end; ++i, ++t) {
        if (t % 2 == 0)
          tri(i - 2, i - 1, i);
        else
          tri(i - 2, i, i - 1);
      }
      break;
    case gl_fan:
      for (int i = first + 2; i < end; ++i) tri(first, i - 1, i);
      break;
    default: break;
  }
}

}  // namespace

// An even depth from 6 up gets the stride of the odd depth above it: land depths 5, 6, 7 and 9
// give 6, 8, 8 and 10 floats. Water stores no normal, so 7 gives 5 and 9 gives 7; depth 5 would
// give 3 and is raised to 5, room for one texture pair.
int DSF_vertex_stride(int d, bool water)
{
  int s = water ? d - 2 : d + 1;
  if (water && d == 5) s += 2;
  if (d >= 6 && d % 2 == 0) s += 1;
  return s;
}

DSF_vertex_map::DSF_vertex_map(int stride, std::size_t vertex_count) : stride_(stride)
{
  // A power of two lets the mask replace a remainder: 100 vertices need 200 slots, which rounds up
  // to 256 with mask 255.
  std::size_t size = 16;
  while (size < 2 * vertex_count) size *= 2;
  mask_ = size - 1;
  keys_.assign(size, nullptr);
  values_.resize(size);
}

int DSF_vertex_map::find_or_add(const float* run, int index)
{
  // Zero of either sign hashes alike, since the two compare equal.
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < stride_; ++i) {
    const float f = run[i] == 0.0f ? 0.0f : run[i];
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 0xFF51AFD7ED558CCDull;
  }
  h ^= h >> 29;
  // Linear probing: a run of finite floats takes at most one slot, so at least half the table
  // stays free and the walk ends at a match or a gap.
  for (std::size_t slot = h & mask_;; slot = (slot + 1) & mask_) {
    const float* k = keys_[slot];
    if (k == nullptr) {
      // Just the pointer is kept, so the source floats must stay in place while the map is used;
      // DSF_EndPatch leaves prim_points unchanged until assembly is over.
      keys_[slot] = run;
      values_[slot] = index;
      return -1;
    }
    int i = 0;
    while (i < stride_ && k[i] == run[i]) ++i;
    if (i == stride_) return values_[slot];
  }
}

void accum_pt(const float* src, int index, std::vector<float>& out, std::vector<int>& indices, DSF_vertex_map& map,
              int stride)
{
  const float* run = src + static_cast<std::size_t>(index) * stride;
  const int n = static_cast<int>(out.size() / stride);
  const int found = map.find_or_add(run, n);
  if (found >= 0) {
    indices.push_back(found);
    return;
  }
  indices.push_back(n);
  out.insert(out.end(), run, run + stride);
}

void DSF_BeginPatch(unsigned int terrain, double near_lod, double far_lod, unsigned char flags, int depth, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  // Each terrain has two slots, base then overlay: terrain 3 counts in slot 6 or 7.
  const int slot = 2 * static_cast<int>(terrain) + ((flags & patch_overlay) ? 1 : 0);
  if (s->pass == 0) {
    s->cur_terrain = static_cast<int>(terrain);
    s->cur_slot = slot;
    s->patch_tris.push_back(0);
    s->patch_verts.push_back(0);
    s->cur_is_water = s->water_terrains.count(static_cast<int>(terrain)) != 0;
    return;
  }
  if (s->pass != 1) return;
  s->cur_terrain = static_cast<int>(terrain);
  const std::vector<REN_layer*>& layers = (flags & patch_overlay) ? s->overlay_layers : s->base_layers;
  REN_layer* layer = terrain < layers.size() ? layers[terrain] : nullptr;
  s->cur_layer = layer;
  ++s->patch_index;
  // A dropped layer, an unknown definition or a depth without normals
  // (below 5) leaves the patch out.
  if (layer == nullptr || layer->vertex_group == nullptr || depth < 5) {
    s->cur_scene_patch = nullptr;
    s->cur_ytest = nullptr;
    s->cur_is_water = false;
    return;
  }
  s->cur_is_water = s->water_terrains.count(static_cast<int>(terrain)) != 0;
  s->cur_coord_depth = depth;
  const int stride = DSF_vertex_stride(depth, s->cur_is_water);
  const int land_off = s->cur_is_water ? 3 : 6;
  const int pairs = layer->mesh_format[dsf_fmt_tex_pairs];
  // A texture pair is used only when the layer's format asks for it and the vertex has floats for
  // it: a land stride of 8 holds one pair, 10 holds two.
  const int tex1 = pairs >= 1 && stride > land_off ? 1 : 0;
  const int tex2 = pairs >= 2 && stride > land_off + 2 ? 1 : 0;
  xdl* list = xdl_allocate(layer->vertex_group, gl_triangles, s->cur_is_water ? 0 : 1, 0, tex1, tex2, 0);
  auto* rec = new scene_patch_struct{nullptr, {0.0f, 0.0f, 0.0f}, 0.0f, lod_sqr(near_lod), lod_sqr(far_lod), list};
  s->scene_patches.push_back(scene_DSF_PatchInfo{rec, layer});
  s->cur_scene_patch = &s->scene_patches.back();
  s->cur_patch_open = true;
  if (flags & patch_physical) {
    s->ytest_patches.push_back(std::make_unique<ytest_DSF_PatchInfo>());
    s->cur_ytest = s->ytest_patches.back().get();
    s->cur_ytest->surface_kind = layer->mesh_format[dsf_fmt_surface];
  } else {
    s->cur_ytest = nullptr;
  }
}

void DSF_BeginPrimitive(int kind, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass == 0) {
    s->cur_prim_type = prim_code(kind, s->cur_prim_type);
    s->prim_vert_count = 0;
    return;
  }
  if (s->pass != 1 || s->cur_scene_patch == nullptr) return;
  s->cur_prim_type = prim_code(kind, s->cur_prim_type);
  s->prim_starts.push_back(static_cast<int>(s->prim_points.size()));
  s->prim_types.push_back(s->cur_prim_type);
}

void DSF_EndPrimitive(void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass == 0) {
    const int n = s->prim_vert_count;
    const int t = tri_count(s->cur_prim_type, n);
    if (s->cur_slot >= 0 && static_cast<std::size_t>(s->cur_slot) < s->slot_tris.size()) {
      s->slot_tris[s->cur_slot] += t;
      s->slot_verts[s->cur_slot] += n;
    }
    if (!s->patch_tris.empty()) {
      s->patch_tris.back() += t;
      s->patch_verts.back() += n;
    }
    return;
  }
  if (s->pass != 1 || s->cur_scene_patch == nullptr) return;
  s->prim_ends.push_back(static_cast<int>(s->prim_points.size()));
}

void DSF_EndPatch(void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass != 1 || s->cur_scene_patch == nullptr || !s->cur_patch_open) return;
  s->cur_patch_open = false;
  const bool water = s->cur_is_water;
  const int stride = DSF_vertex_stride(s->cur_coord_depth, water);
  scene_patch_struct* rec = s->cur_scene_patch->patch;

  std::vector<float> out;
  std::vector<int> idx;
  {
    // Both reserved sizes are upper bounds: merging can only lower the vertex count, and n
    // vertices of a strip or fan give 3(n - 2) indices.
    const std::size_t verts = s->prim_points.size() / stride;
    DSF_vertex_map map(stride, verts);
    out.reserve(verts * stride);
    idx.reserve(3 * verts);
    const std::size_t prims = std::min(s->prim_starts.size(), s->prim_ends.size());
    for (std::size_t k = 0; k < prims; ++k) assemble(s, k, stride, out, idx, map);
  }
  const int nverts = static_cast<int>(out.size() / stride);
  const int nidx = static_cast<int>(idx.size());
  const float* o = out.data();
  const int tex_off = water ? 3 : 6;
  // The arrays are views into the same interleaved floats: position at 0, normal at 3 on land,
  // texture pairs from 6 on land or from 3 on water.
  xdl_add_command_indexed(rec->list, gl_triangles, nverts, nidx, o, water ? nullptr : o + 3, nullptr,
                          stride > tex_off ? o + tex_off : nullptr, stride > tex_off + 2 ? o + tex_off + 2 : nullptr,
                          idx.data(), stride);
  if (s->cur_ytest != nullptr) s->built_tris += nidx / 3;
  // Water planes are stored unindexed, three floats per corner and nine per triangle.
  if (water)
    for (int i : idx) s->water_planes.insert(s->water_planes.end(), o + i * stride, o + i * stride + 3);

  if (nverts > 0) {
    float lo[3] = {o[0], o[1], o[2]}, hi[3] = {o[0], o[1], o[2]};
    for (int v = 0; v < nverts; ++v)
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], o[v * stride + c]);
        hi[c] = std::max(hi[c], o[v * stride + c]);
      }
    // With a level-of-detail mesh the farther levels share the sphere of
    // the nearest one.
    if (s->lod_mesh == 0 || rec->lod_near_sqr == 0.0f) {
      // Starting at the first vertex with radius 0 keeps the sphere of an earlier patch out of
      // this one.
      s->patch_sphere[0] = o[0], s->patch_sphere[1] = o[1], s->patch_sphere[2] = o[2], s->patch_sphere[3] = 0.0f;
      for (int v = 0; v < nverts; ++v) grow_sphere(s->patch_sphere, o + v * stride);
    }
    for (int c = 0; c < 3; ++c) {
      s->bounds[c] = std::min(static_cast<float>(s->bounds[c]), lo[c] - static_cast<float>(bounds_margin));
      s->bounds[c + 3] = std::max(static_cast<float>(s->bounds[c + 3]), hi[c] + static_cast<float>(bounds_margin));
    }
  }
  rec->centre[0] = s->patch_sphere[0], rec->centre[1] = s->patch_sphere[1], rec->centre[2] = s->patch_sphere[2];
  rec->radius = s->patch_sphere[3];

  if (s->cur_ytest != nullptr) {
    std::vector<float>& pts = s->cur_ytest->points;
    const int base = static_cast<int>(pts.size() / 3);
    for (int v = 0; v < nverts; ++v) pts.insert(pts.end(), o + v * stride, o + v * stride + 3);
    for (int i : idx) s->cur_ytest->indices.push_back(base + i);
  }
  xdl_finish(rec->list, nullptr);
  // The buffers are shared by all patches, so leftovers would be joined to the next patch and read
  // with its stride.
  s->prim_points.clear();
  s->prim_starts.clear();
  s->prim_ends.clear();
  s->prim_types.clear();
}
