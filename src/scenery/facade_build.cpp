/*
 * Turns a facade definition and a ground polygon into patch geometry, plus placed models for tall
 * buildings. Control enters at REN_build_facade: a floor code above 255 first goes through
 * scraper_stage, which may place a tower and a base and hands back a plain floor count, and the
 * definition's version then picks the builder. The panel builder lifts the polygon onto its base
 * once, then for each level of detail chooses a wall per side, counts panels, builds the sides and
 * caps them. The roof is raised by the height the walls report, so walls must come first.
 */
#include "scenery/facade_build.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "dsf/comp_geom.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/facade_floors.h"
#include "scenery/facade_wall.h"
#include "scenery/polygon_extruder.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "world/yter.h"

namespace {

constexpr int scraper_shift = 8;
constexpr int step_mask = 255;
constexpr int facade_tag = 4;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr double deg_to_rad = 0.017453294;
// More panels than this on one side is no building; it only costs time.
constexpr double max_panels = 10000.0;

// Even-odd test: counts the edges that lie at a smaller z than Z at this X, and an odd count means
// inside. The k % n index closes the outline, and an empty list gives false.
bool inside(const std::vector<float>& pts, float X, float Z)
{
  const std::size_t n = pts.size() / 2;
  bool odd = false;
  for (std::size_t k = 1; k <= n; ++k) {
    const float px = pts[2 * (k - 1)], pz = pts[2 * (k - 1) + 1];
    const float cx = pts[2 * (k % n)], cz = pts[2 * (k % n) + 1];
    // Half open in X, so where the outline crosses at a shared corner just one of the two edges
    // counts.
    if (!((px < X && X <= cx) || (cx < X && X <= px))) continue;
    float z = px == cx ? (pz + cz) / 2 : pz + (cz - pz) * (X - px) / (cx - px);
    z = std::clamp(z, std::min(pz, cz), std::max(pz, cz));
    if (Z > z) odd = !odd;
  }
  return odd;
}

// Places the scraper's tower and base; the facade then goes on with the
// scraper's own floor count.
int scraper_stage(const REN_facade& f, const std::vector<float>& pts, const float* ref, int code, REN_degree* tile,
                  REN_extrude_object* objects, int terrain)
{
  // Code 515 is 2 * 256 + 3: scraper index 1, step 3. The caller sends codes above 255 only, so
  // the index cannot drop below zero.
  const std::size_t index = static_cast<std::size_t>((code >> scraper_shift) - 1);
  if (index >= f.scrapers.size()) return 0;
  const REN_facade_scraper_t& s = f.scrapers[index];
  const int steps = code & step_mask;
  // The first side sets the axes for the test points: one offset runs along it, the other at right
  // angles to it.
  float dx = pts.size() >= 4 ? pts[2] - pts[0] : 0.0f, dz = pts.size() >= 4 ? pts[3] - pts[1] : 0.0f;
  const float dl = std::sqrt(dx * dx + dz * dz);
  if (dl > 0) dx /= dl, dz /= dl;
  // With no object sink nothing can be placed, but the floor count still has to go back, since the
  // facade is built from it.
  if (objects == nullptr) return s.facade_floors;
  const float ground = tile != nullptr ? yter.degree_ret_ter_y_hs(tile, ref[0], ref[2], terrain) : ref[1];
  const REN_facade_tower_t* pick = nullptr;
  for (const REN_facade_tower_t& t : s.towers) {
    bool ok = true;
    // Every test point of a tower must fall inside the polygon. The first tower that passes wins,
    // so their order is their priority, and one without test points fits anywhere.
    for (std::size_t k = 0; ok && k + 1 < t.test_points.size(); k += 2) {
      const float px = t.test_points[k], pz = t.test_points[k + 1];
      ok = inside(pts, ref[0] + dx * px + dz * pz, ref[2] + dz * px - dx * pz);
    }
    if (ok) {
      pick = &t;
      break;
    }
  }
  if (pick == nullptr) return s.facade_floors;
  const double R = tile != nullptr ? tile->frame.radius : 0.0;
  // Up points away from the planet's centre, which lies one radius below the frame's origin.
  double up[3] = {ref[0], ref[1] + R, ref[2]};
  const double ul = std::sqrt(up[0] * up[0] + up[1] * up[1] + up[2] * up[2]);
  if (ul > 0)
    for (double& u : up) u /= ul;
  if (tile == nullptr) up[0] = 0, up[1] = 1, up[2] = 0;
  // A quarter turn on from the side's compass heading: a side towards +x, heading 90, gives 180 or
  // its equal, -180.
  const float heading = std::atan2(-dz, -dx) * rad_to_deg;
  auto valid = [&](const asset_range& r) {
    return r.start >= 0 && r.end > r.start && static_cast<std::size_t>(r.end) <= s.models.size();
  };
  if (valid(pick->tower)) {
    // With min_height 40, height_step 10 and 3 steps the tower goes 70 up from the ground; the
    // base below gets no such lift.
    const double h = steps * static_cast<double>(s.height_step) + s.min_height;
    objects->extrude_obj(static_cast<float>(ref[0] + up[0] * h), static_cast<float>(ground + up[1] * h),
                         static_cast<float>(ref[2] + up[2] * h), heading, false, 0.0f,
                         s.models.data() + pick->tower.start, pick->tower.end - pick->tower.start, nullptr, nullptr,
                         terrain, 0);
  }
  if (valid(pick->base))
    objects->extrude_obj(ref[0], ground, ref[2], heading, false, 0.0f, s.models.data() + pick->base.start,
                         pick->base.end - pick->base.start, nullptr, nullptr, terrain, 0);
  return s.facade_floors;
}

void tag(REN_extrude_patch* p, int type, int count)
{
  p->extrude_patch(type, count, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f);
}

double dheading(const Point3& a, const Point3& b)
{
  return std::atan2(static_cast<float>(b.x - a.x), static_cast<float>(a.z - b.z)) * rad_to_deg;
}

// A repeatable pick among count walls from the side's position and level.
int pick_wall(const Point3& p, int level, int side, int count)
{
  // The same corner, level and side give the same key, so a rebuilt tile shows the same walls. At
  // x 100, z 50, level 0, side 2 it is 300 + 350 + 34 = 684.
  const double key = std::fabs(p.x * 3.0 + p.z * 7.0) + level * 131.0 + side * 17.0;
  const long long k = key < 1e15 ? static_cast<long long>(key) : 0;
  const float r = randrat[static_cast<std::size_t>(k % randrat_size)];
  // The clamp catches a ratio of 1, which would give count itself. count must be at least 1, so
  // callers ask only when they have candidates.
  return std::clamp(static_cast<int>(r * static_cast<float>(count)), 0, count - 1);
}

// Listed coordinates are dealt out by corner index and start over when they run out. Without a
// list, v is measured from ref along and across the first side, then mapped from the roof's ground
// rectangle to its texture rectangle.
void roof_texture(const FacadeLOD_t& L, std::size_t k, const Point3& v, const Polygon3& B, const float* ref,
                  float& s, float& t)
{
  if (!L.roof_s.empty()) {
    s = static_cast<float>(L.roof_s[k % L.roof_s.size()]);
    t = static_cast<float>(L.roof_t[k % L.roof_t.size()]);
    return;
  }
  double fx = B.size() > 1 ? B[1].x - B[0].x : 1.0, fz = B.size() > 1 ? B[1].z - B[0].z : 0.0;
  const double fl = std::sqrt(fx * fx + fz * fz);
  if (fl > 0) fx /= fl, fz /= fl;
  auto sig = [&](const Point3& p) { return fx * (p.x - ref[0]) + fz * (p.z - ref[2]); };
  auto tau = [&](const Point3& p) { return fz * (p.x - ref[0]) - fx * (p.z - ref[2]); };
  double x1 = L.roof_len_s1, x2 = L.roof_len_s2, y1 = L.roof_len_t1, y2 = L.roof_len_t2;
  double smin = 1e30, smax = -1e30, tmin = 1e30, tmax = -1e30;
  for (const Point3& p : B) {
    smin = std::min(smin, sig(p));
    smax = std::max(smax, sig(p));
    tmin = std::min(tmin, tau(p));
    tmax = std::max(tmax, tau(p));
  }
  // A footprint larger than the rectangle gets the rectangle slid onto it
  // and, when still too small, stretched over it.
  auto fit = [](double& lo, double& hi, double a, double b) {
    // For a range of 0..20, a footprint of 5..23 slides it to 3..23, while one of -2..25 is too
    // wide and replaces it.
    if (a >= lo && b <= hi) return;
    const double w = hi - lo;
    if (w >= b - a) {
      const double shift = a < lo ? a - lo : b - hi;
      lo += shift;
      hi += shift;
    } else {
      lo = a;
      hi = b;
    }
  };
  fit(x1, x2, smin, smax);
  fit(y1, y2, tmin, tmax);
  auto map = [](double v, double lo, double hi, double a, double b) {
    if (lo == hi) return (a + b) / 2;
    return std::clamp(a + (b - a) * (v - lo) / (hi - lo), std::min(a, b), std::max(a, b));
  };
  s = static_cast<float>(map(sig(v), x1, x2, L.roof_s1, L.roof_s2));
  t = static_cast<float>(map(tau(v), y1, y2, L.roof_t1, L.roof_t2));
}

}  // namespace

void REN_build_facade(const REN_facade& f, const std::vector<float>& points, const float* reference,
                      const int* wall_choices, bool curved, int floor_code, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int terrain_code, int build_walls, int build_roof, REN_debug*)
{
  if (points.empty() || patch == nullptr || reference == nullptr) return;
  // From here on floor_code is the scraper's own count, or 0 if the code names no such scraper, so
  // neither builder has to unpack it.
  if (floor_code > step_mask)
    floor_code = scraper_stage(f, points, reference, floor_code, tile, objects, terrain_code);
  if (f.is_v1000)
    REN_build_template_facade(f, points, reference, wall_choices, curved, floor_code, tile, patch, objects,
                              terrain_code, build_walls, build_roof);
  else
    REN_build_panel_facade(f, points, reference, wall_choices, curved, floor_code, tile, patch, terrain_code,
                           build_walls);
}

void REN_build_panel_facade(const REN_facade& f, const std::vector<float>& points, const float* reference,
                            const int* wall_choices, bool curved, int floor_code, REN_degree* tile,
                            REN_extrude_patch* patch, int terrain_code, int build_walls)
{
  Polygon3 B;
  float plane[4];
  // curved goes in as wide, so control points are stepped over and B holds vertices only.
  calc_facade_base(points, reference, curved ? 1 : 0, pgon_inserter{B}, plane, tile, terrain_code, f.graded);
  const std::size_t n = B.size();
  const Vector3 up{plane[0], plane[1], plane[2]};
  // Opens the group that the last tag closes; no path between the two may return early.
  tag(patch, patch_set_mode, facade_tag);
  std::vector<double> len(n), inset(n);
  std::vector<int> wall(n), panels(n);
  for (std::size_t l = 0; l < f.lods.size(); ++l) {
    const FacadeLOD_t& L = f.lods[l];
    const int walls = static_cast<int>(L.walls.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Point3& a = B[i];
      const Point3& b = B[(i + 1) % n];
      len[i] = std::sqrt(squared_length(b - a));
      wall[i] = 0;
      if (wall_choices != nullptr) {
        // The unsigned remainder keeps a stored choice in range: 7 with 3 walls gives wall 1, and
        // a negative one cannot yield a negative index.
        if (walls > 0) wall[i] = static_cast<int>(static_cast<unsigned>(wall_choices[i]) % static_cast<unsigned>(walls));
        continue;
      }
      // Headings are taken relative to the first side, so turning the whole building leaves the
      // choice by heading unchanged.
      const double rel =
          facade_wrap_360(static_cast<float>(dheading(a, b) - (n > 1 ? dheading(B[0], B[1]) : dheading(a, b))));
      std::vector<int> cands;
      for (int k = 0; k < walls; ++k) {
        const FacadeWall_t& w = L.walls[static_cast<std::size_t>(k)];
        // The upper width is excluded, so a side of exactly 10 fits a wall for 10..20 and not one
        // for 5..10.
        if (!(w.min_width <= len[i] && len[i] < w.max_width)) continue;
        const float lo = static_cast<float>(w.min_heading), hi = static_cast<float>(w.max_heading);
        if (lo != hi && !(lo <= rel && rel <= hi)) continue;
        cands.push_back(k);
      }
      // A side that nothing fits is still built: it keeps wall 0, set above.
      if (cands.empty()) {
        std::ostringstream msg;
        msg << "WARNING: no good wall fitting length " << len[i]
            << " for a facade.  Check your .fac file to be sure your wall length limits are correct.\n";
        xer_write(msg.str());
      } else {
        wall[i] = cands[static_cast<std::size_t>(pick_wall(a, static_cast<int>(l), static_cast<int>(i),
                                                            static_cast<int>(cands.size())))];
      }
    }
    bool sloped = false;
    for (std::size_t i = 0; i < n && walls > 0; ++i) {
      const FacadeWall_t& w = L.walls[static_cast<std::size_t>(wall[i])];
      double avg = 0;
      for (const auto& p : w.s_pieces) avg += (p.second - p.first) * w.scale_x;
      if (!w.s_pieces.empty()) avg /= static_cast<double>(w.s_pieces.size());
      // Rounds to the nearest whole panel. Two pieces of 0.25 at scale 20 average 5, so a side of
      // 23 gets 23 / 5 + 0.5 = 5.1, cut to 5 panels.
      const double q = avg != 0 ? len[i] / avg + 0.5 : 1.0;
      panels[i] =
          w.s_pieces.empty() || !std::isfinite(q) ? 1 : std::max(1, static_cast<int>(std::min(q, max_panels)));
      // The top row decides how far the roof line moves in: a piece 0.1 high at scale 30 is 3, and
      // a slope of 30 degrees gives about 1.5.
      inset[i] = w.t_pieces.empty() ? 0.0
                                    : (w.t_pieces.back().second - w.t_pieces.back().first) * w.scale_y *
                                          std::sin(w.roof_slope * deg_to_rad);
      if (w.roof_slope != 0) sloped = true;
    }
    sloped = sloped && floor_code >= 1 && n > 0 && walls > 0;
    Polygon3 R = B;
    if (sloped) InsetPolygon(B, inset.data(), 1.0, f.ring, up, R);
    double H = 0;
    if (!build_walls) {
      // A pass without walls still needs their height to raise the roof, so it is measured instead
      // of built.
      H = REN_height_for_facade(f, floor_code);
    } else if (walls > 0) {
      // An open facade has one side fewer than corners, since nothing joins the last corner to the
      // first.
      const std::size_t k = f.ring ? n : (n > 0 ? n - 1 : 0);
      // Each side overwrites H, so the roof takes the height of the last one built. Hard surfaces
      // go to the first level only, which keeps a wall from being hard once per level.
      for (std::size_t i = 0; i < k; ++i)
        H = BuildOneFacade(L.walls[static_cast<std::size_t>(wall[i])], Segment3{B[i], B[(i + 1) % n]},
                           Segment3{R[i], R[(i + 1) % n]}, floor_code, panels[i], up, sloped,
                           l == 0 ? f.hard_wall_surface : 0, L.near, L.far, f.wall_shader.two_sided, f.doubled, patch);
    }
    if (f.ring && L.has_roof && n >= 3) {
      polygon_extruder roof(patch, nullptr, nullptr, 0, L.near, L.far, l == 0 ? f.hard_roof_surface : 0, 0);
      roof.begin_contour();
      roof.reserve(static_cast<int>(n));
      for (std::size_t k = 0; k < n; ++k) {
        const Point3 v = R[k] + up * H;
        float s, t;
        roof_texture(L, k, v, B, reference, s, t);
        // Position, normal, then texture. The normal is plain +y, although the corner itself was
        // raised along up.
        const float vert[8] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0, 1, 0, s,
                               t};
        roof.vertex(vert);
      }
      roof.end_contour();
    }
  }
  tag(patch, patch_end_group, 0);
}
