/*
 * Decides whether an airport light may stand at a point, at what height, and in its raised or
 * inset form, then hands the model to a sink. The lookups walk quadtree grids of triangles: object
 * surfaces veto a spot, overlay priority tells pavement from open ground, and terrain gives the
 * height. Approach bars run from splat_app_lights, which fits a height profile, through
 * splat_app_light to splat_light_inset. The terrain triangle found last is kept by the caller and
 * tried first by the next lookup, so neighbouring lights seldom need a new walk.
 */
#include "scenery/apt_light_place.h"

#include <cmath>

#include "scenery/apt_airport.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_extrude.h"
#include "scenery/apt_lights.h"
#include "shell/shell_globals.h"
#include "tiles/ren_ytest.h"

namespace {

constexpr float skip_height = 9.9e9f;
constexpr std::uint32_t skip_flag = 1u << 15;
constexpr int water_surface = 1;

// The codes word is packed: the top 16 bits rank the triangle, bit 15 is skip_flag and the low 15
// bits are the surface number that splat_buoy compares.
int priority_of(const REN_ytest_tri* t) { return static_cast<int>(t->codes >> 16); }

// Edges wound like the mesh; a point on an edge is inside, a degenerate
// edge makes the triangle miss.
bool holds(const REN_ytest_tri* t, float x, float z)
{
  // The sign of a cross product in x and z tells the side of each edge. For an edge from (0, 0) to
  // (0, 1), the point (1, 0) gives 1 and is outside, while (-1, 0) gives -1 and passes.
  for (int k = 0; k < 3; ++k) {
    const float* p = t->v[k];
    const float* q = t->v[(k + 1) % 3];
    if (p[0] == q[0] && p[2] == q[2]) return false;
    if ((x - p[0]) * (q[2] - p[2]) - (z - p[2]) * (q[0] - p[0]) > 0.0f) return false;
  }
  return true;
}

// Solves the triangle's plane equation for y at (x, z). It does not test that the point lies
// inside, so callers check holds first. A triangle with no area, or one standing vertical, has no
// single answer and yields the height of its first vertex.
float plane_y(const REN_ytest_tri* t, float x, float z)
{
  const float *a = t->v[0], *b = t->v[1], *c = t->v[2];
  const float ux = c[0] - a[0], uy = c[1] - a[1], uz = c[2] - a[2];
  const float vx = b[0] - a[0], vy = b[1] - a[1], vz = b[2] - a[2];
  float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (!(len > 0.0f)) return a[1];
  nx /= len, ny /= len, nz /= len;
  if (ny == 0.0f) return a[1];
  return a[1] + (nx * (a[0] - x) + nz * (a[2] - z)) / ny;
}

// Visits the triangles hung on the root-to-cell path of (x, z) until fn
// returns true; a point outside the grid visits nothing.
template <class Fn>
void walk(const REN_ytest_buckets* g, float x, float z, Fn fn)
{
  if (g == nullptr || g->root == nullptr || g->levels < 1) return;
  const float sx = g->x_max - g->x_min, sz = g->z_max - g->z_min;
  if (!(sx > 0.0f) || !(sz > 0.0f)) return;
  // The deepest level has 2^(levels - 1) cells a side, so 4 levels make 8 by 8.
  const double cells = std::ldexp(1.0, g->levels - 1);
  const double fx = std::floor((x - g->x_min) / sx * cells), fz = std::floor((z - g->z_min) / sz * cells);
  // The range is tested on the doubles before the casts, because converting NaN or a huge value to
  // long is undefined. A point exactly on x_max or z_max gives fx or fz equal to cells and counts
  // as outside.
  if (!(fx >= 0 && fx < cells && fz >= 0 && fz < cells)) return;
  long ix = static_cast<long>(fx), iz = static_cast<long>(fz);
  const REN_ytest_node* node = ytest_load(g->root);
  for (int l = g->levels - 1; node != nullptr; --l) {
    for (const REN_ytest_item* it = ytest_load(node->items); it != nullptr; it = ytest_load(it->next))
      for (const REN_ytest_tri* t : it->tri) {
        // A null entry ends the item's triangles, so the array must be filled from the front.
        if (t == nullptr) break;
        if (holds(t, x, z) && fn(t)) return;
      }
    if (l <= 0) break;
    // The highest remaining bit of each index picks the quadrant, z counting double, and the masks
    // below then drop that bit. With 4 levels, ix = 5 and iz = 2 descend through children 1, 2 and
    // 1.
    const int child = static_cast<int>((ix >> (l - 1)) + 2 * (iz >> (l - 1)));
    ix &= (1L << (l - 1)) - 1;
    iz &= (1L << (l - 1)) - 1;
    node = ytest_load(node->child[child]);
  }
}

// The highest raised object surface under the point, if any.
bool on_object(const REN_ytest_buckets* objects, float x, float z, float* height)
{
  // Priority decides before height: a surface of priority 2 beats a higher one of priority 1, and
  // only equal priorities compare y. Starting at 0 lets priority 0 surfaces count too.
  int best_pri = 0;
  float best_y = apt_no_height;
  bool found = false;
  walk(objects, x, z, [&](const REN_ytest_tri* t) {
    const int pri = priority_of(t);
    if (pri < best_pri) return false;
    const float y = plane_y(t, x, z);
    if (y > skip_height && (t->codes & skip_flag) != 0) return false;
    if (pri > best_pri || y >= best_y) best_pri = pri, best_y = y, found = true;
    // Returning false keeps the walk going, since a better surface may hang on a deeper node.
    return false;
  });
  // The height is written even when nothing was found; it is then apt_no_height.
  if (height != nullptr) *height = best_y;
  return found;
}

// Tries the caller's cached triangle first, then takes the first terrain triangle the walk meets
// and caches it. On failure both the cache and the height stay as they were.
bool ground(const REN_ytest_buckets* terrain, float x, float z, const REN_ytest_tri** tri, float* height)
{
  if (tri != nullptr && *tri != nullptr && holds(*tri, x, z)) {
    *height = plane_y(*tri, x, z);
    return true;
  }
  const REN_ytest_tri* hit = nullptr;
  walk(terrain, x, z, [&](const REN_ytest_tri* t) { return (hit = t) != nullptr; });
  if (hit == nullptr) return false;
  if (tri != nullptr) *tri = hit;
  *height = plane_y(hit, x, z);
  return true;
}


}  // namespace

// The height y matters only off pavement, where the light stands at y or on the ground, whichever
// is higher. Objects and terrain are tested at (x, z) itself, before dx and dz are added.
int splat_light_inset(float x, float y, float z, float dx, float dz, float heading, int slot, int inset_slot,
                      float seq, REN_extrude_object* sink, const REN_ytest_buckets* terrain,
                      const REN_ytest_buckets* overlay, const REN_ytest_buckets* objects, const REN_ytest_tri*& tri)
{
  if (on_object(objects, x, z, nullptr)) return 2;
  int pave = 0;
  // Overlays may be stacked, so the whole path is walked for the highest priority; a result of 99
  // still counts as off pavement.
  walk(overlay, x, z, [&](const REN_ytest_tri* t) {
    if (priority_of(t) > pave) pave = priority_of(t);
    return false;
  });
  const bool on_pavement = pave >= 100;
  float g;
  if (!ground(terrain, x, z, &tri, &g)) return 2;
  float px = x, pz = z, py;
  int chosen;
  if (on_pavement) {
    chosen = inset_slot, px += dx, pz += dz, py = g;
  } else {
    const float above = y - g;
    // A light that would hang 10 or more above the ground is refused: over ground at 100, a y of
    // 105 is used and 111 is not. Passing apt_no_height always gets through this test and ends up
    // at ground height.
    if (!(above < 10.0f)) return 2;
    chosen = slot, py = std::fmax(g, y);
  }
  // A slot without a model places nothing, yet the return value still reports the kind of surface.
  if (obj_mod_struct* model = airport_light_model(chosen); model != nullptr && sink != nullptr)
    sink->extrude_obj(px, py, pz, heading, false, seq, &model, 1, nullptr, nullptr, 0, 0);
  return on_pavement ? 1 : 0;
}

int splat_light_check_pavement(float x, float z, float heading, int slot, int inset_slot, float seq,
                               const REN_pavement_t* own, const REN_airport_t& airport, REN_extrude_object* sink,
                               const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                               const REN_ytest_buckets* objects, const REN_ytest_tri*& tri)
{
  // The own piece is recognised by address, so it must point into airport.pavements. A null own
  // skips the runway test as well as the pavement test.
  if (own != nullptr) {
    for (auto r = airport.runways.rbegin(); r != airport.runways.rend(); ++r)
      if (apt_inside_quad(r->corners, x, z)) return 2;
    for (auto p = airport.pavements.rbegin(); p != airport.pavements.rend(); ++p)
      if (&*p != own && apt_inside_quad(p->corners, x, z)) return 2;
  }
  return splat_light_inset(x, apt_no_height, z, 0.0f, 0.0f, heading, slot, inset_slot, seq, sink, terrain, overlay,
                           objects, tri);
}

void splat_app_light(float x, float y, float z, float heading, int slot, float seq, REN_extrude_object* sink,
                     const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                     const REN_ytest_buckets* objects, const REN_ytest_tri*& tri, int probe_tag)
{
  // A slot with no list of substitutes is placed raised only; the -1 leaves it out on pavement.
  if (slot < 0 || slot >= airport_light_slots || kLightSubs[slot].empty()) {
    splat_light_inset(x, y, z, 0.0f, 0.0f, heading, slot, -1, seq, sink, terrain, overlay, objects, tri);
    return;
  }
  // The offsets run across the heading: along +x at heading 0 and along +z at 90.
  const float a = heading * 0.017453294f, c = std::cos(a), s = std::sin(a);
  const std::vector<light_sub_t>& subs = kLightSubs[slot];
  const int r = splat_light_inset(x, y, z, subs[0].offset * c, subs[0].offset * s, heading, slot, subs[0].light, seq,
                                  sink, terrain, overlay, objects, tri);
  // Only a result of 1 calls for the remaining substitutes. With 0 the raised bar already stands,
  // and with 2 the spot was refused.
  if (r != 1 || sink == nullptr) return;
  for (std::size_t k = 1; k < subs.size(); ++k) {
    obj_mod_struct* model = airport_light_model(subs[k].light);
    if (model != nullptr)
      sink->extrude_obj(x + subs[k].offset * c, 0.0f, z + subs[k].offset * s, heading, true, seq, &model, 1, nullptr,
                        nullptr, probe_tag, 0);
  }
}

void splat_app_lights(const REN_runway_t* rwy, float displacement, int end, float heading,
                      const apt_app_light_row* table, float scale, float fallback_y, REN_extrude_object* sink,
                      const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                      const REN_ytest_buckets* objects, const REN_ytest_tri*& tri, int probe_tag)
{
  if (rwy == nullptr || table == nullptr) return;
  auto mid = [](float a, float b) { return a == b ? a : (a + b) * 0.5f; };
  const float m01x = mid(rwy->corners[0][0], rwy->corners[1][0]), m01z = mid(rwy->corners[0][2], rwy->corners[1][2]);
  const float m23x = mid(rwy->corners[2][0], rwy->corners[3][0]), m23z = mid(rwy->corners[2][2], rwy->corners[3][2]);
  // The origin is the middle of the chosen end's edge, and u points from there away from the
  // runway.
  const float ox = end == 0 ? m01x : m23x, oz = end == 0 ? m01z : m23z;
  float ux = end == 0 ? m01x - m23x : m23x - m01x, uz = end == 0 ? m01z - m23z : m23z - m01z;
  // With a zero component the direction is just the signs of the two parts, which needs no
  // division. If both ends coincide it is zero and the bars collapse onto the origin.
  if (ux == 0.0f || uz == 0.0f) {
    ux = ux > 0.0f ? 1.0f : ux < 0.0f ? -1.0f : 0.0f;
    uz = uz > 0.0f ? 1.0f : uz < 0.0f ? -1.0f : 0.0f;
  } else {
    const float len = std::sqrt(ux * ux + uz * uz);
    ux /= len, uz /= len;
  }
  const float vx = -uz, vz = ux;
  float y0;
  if (!ground(terrain, ox, oz, &tri, &y0)) y0 = fallback_y;
  if (table->light < 0) return;
  float D = 0.0f;
  for (const apt_app_light_row* r = table; r->light >= 0; ++r) D = std::fmax(D, r->distance_ft);
  // The profile is a straight line through two anchors, (d1, h1) and (d2, h2), which starts level
  // at the height of the runway end.
  float d1 = 0.0f, h1 = y0, d2 = D, h2 = y0;
  auto profile = [&](float d) {
    if (d1 == d2) return (h1 + h2) * 0.5f;
    return h1 + (h2 - h1) * (d - d1) / (d2 - d1);
  };
  auto position = [&](const apt_app_light_row* r, float& x, float& z) {
    // The displacement pulls the bars back over the runway: at a scale of 0.3048, a bar at 300 ft
    // with 100 m displaced lies at 91.44 - 100 = -8.56, inside the runway end.
    const float along = scale * r->distance_ft - displacement, across = scale * r->lateral_ft;
    x = ox + ux * along + vx * across;
    z = oz + uz * along + vz * across;
  };
  for (const apt_app_light_row* r = table; r->light >= 0; ++r) {
    float x, z, g;
    position(r, x, z);
    if (!ground(terrain, x, z, &tri, &g)) continue;
    const float d = r->distance_ft;
    const float h = d1 == d2 || d == d1 ? h1 : d == d2 ? h2 : profile(d);
    if (g > h) {
      // Ground above the line moves the near anchor in the inner half and the far anchor in the
      // outer half. With D = 3000 and a level start at 10, ground of 40 at 1000 makes the line
      // pass 25 at 2000.
      if (d < D / 2)
        d1 = d, h1 = g;
      else
        d2 = d, h2 = g;
    }
  }
  // Placing waits for a second pass, because any row of the first may still move the line for rows
  // before it.
  for (const apt_app_light_row* r = table; r->light >= 0; ++r) {
    float x, z;
    position(r, x, z);
    splat_app_light(x, profile(r->distance_ft), z, heading, r->light, r->sequence, sink, terrain, overlay, objects,
                    tri, probe_tag);
  }
}

void splat_buoy(float x, float z, REN_extrude_object* sink, const REN_ytest_buckets* terrain,
                const REN_ytest_buckets* overlay, const REN_ytest_buckets* objects)
{
  if (on_object(objects, x, z, nullptr)) return;
  bool covered = false;
  walk(overlay, x, z, [&](const REN_ytest_tri* t) { return covered = priority_of(t) >= 1; });
  if (covered) return;
  const REN_ytest_tri* hit = nullptr;
  walk(terrain, x, z, [&](const REN_ytest_tri* t) { return (hit = t) != nullptr; });
  // The low 15 bits must equal water_surface, so a buoy is dropped over any other terrain or where
  // there is none.
  if (hit == nullptr || static_cast<int>(hit->codes & 0x7fffu) != water_surface) return;
  obj_mod_struct* buoy = ren.buoy;
  if (buoy != nullptr && sink != nullptr)
    sink->extrude_obj(x, plane_y(hit, x, z), z, 0.0f, false, 0.0f, &buoy, 1, nullptr, nullptr, 0, 0);
}

obj_mod_struct* light_object_placement_helper::extrude_obj(float x, float, float z, float heading, bool, float param,
                                                           obj_mod_struct* const* models, int count, float* out_y,
                                                           float* out_angles, int probe_slot, int seed)
{
  // The caller's y and on_ground are ignored. out_y first receives the object surface height, or
  // apt_no_height, so it is set even when the fixture is dropped; the sink is then handed the same
  // pointer.
  float top;
  const bool raised = on_object(objects, x, z, &top);
  if (out_y != nullptr) *out_y = top;
  if (raised) return nullptr;
  float g;
  if (!ground(terrain, x, z, tri, &g) || sink == nullptr) return nullptr;
  return sink->extrude_obj(x, g, z, heading, false, param, models, count, out_y, out_angles, probe_slot, seed);
}

// Positions given in longitude and latitude go straight to the sink, without the object or terrain
// tests.
obj_mod_struct* light_object_placement_helper::extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                                                  obj_mod_struct* const* models, int count,
                                                                  float* out_xyz, float* out_angles, int probe_slot,
                                                                  int seed)
{
  if (sink == nullptr) return nullptr;
  return sink->extrude_obj_lonlat(lon, lat, heading, param, models, count, out_xyz, out_angles, probe_slot, seed);
}
