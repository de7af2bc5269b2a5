// The skin of a part: lofted from airfoils and ribs for wing-like parts,
// given by the design for bodies; normals for all, texture coordinates on
// request.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "fm/fm_quat.h"
#include "shell/alerts.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"
#include "veh/veh_part.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int last_prop_blade = 7;
constexpr int last_wing_like = 55;
constexpr int first_nacelle = 77;
constexpr int last_nacelle = 84;
constexpr int hinge_upper = 5, hinge_lower = 8;   // ring points on the hinge line
constexpr int outline_upper = 4, outline_lower = 9;  // outline points the hinge lies under
constexpr float trailing_edge = 0.75f;  // chord fraction from the quarter chord
constexpr int texture_level_stations = 12;
constexpr int body_alert_line_root = 181, body_alert_line_tip = 182;

// Control kinds a wing element can carry, in the order the hinge takes
// them: the last present one sets the hinge.
constexpr int hinge_kinds[] = {11, 12, 16, 17, 18, 19, 20, 21};

// Maps a control kind to its flag array, and an unlisted kind counts as absent. A kind added to
// hinge_kinds needs its case here too, or it would never move the hinge.
int element_flag(const veh_wing_class& w, int kind, int e)
{
  switch (kind) {
    case 11: return w.ailn1[e];
    case 12: return w.ailn2[e];
    case 16: return w.elev1[e];
    case 17: return w.elev2[e];
    case 18: return w.rudd1[e];
    case 19: return w.rudd2[e];
    case 20: return w.flap1[e];
    case 21: return w.flap2[e];
    default: return 0;
  }
}

bool slotted(int flap_type) { return flap_type != 0 && flap_type != 5; }

struct vec3 {
  float x, y, z;
};

vec3 at(const veh_part_class& p, int i, int j) { return {p.geo_xyz[i][j][0], p.geo_xyz[i][j][1], p.geo_xyz[i][j][2]}; }

// Clamp that tolerates an empty range (a grid of one or two stations).
int keep(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// Lays the airfoil ring at the ribs, blended linearly from root foil to tip foil, then turns it by
// incidence, dihedral and sweep and moves it to the rib's arm. With three elements, rib 0 fills
// station 0, rib 1 stations 1 and 2, rib 2 stations 3 and 4, and rib 3 station 5. Both airfoil
// pointers must be set, which build_part_geo checks first.
void loft_wing(veh_part_class& p, const veh_class& d, int part)
{
  const veh_wing_class& w = d.wing[static_cast<std::size_t>(part)];
  const aifl_one_class& R = *w.afl_R0;
  const aifl_one_class& T = *w.afl_T0;
  const int E = std::min(w.els, wing_els);
  if (E < 0) return;
  const int ring = std::clamp(p.r_dim, 0, std::min(part_points, aifl_shape_points));
  const float sweep = w.sweep_root_inc * w.is_right_mult * fm_deg_to_rad;
  const float cs = std::cos(sweep), ss = std::sin(sweep);
  const bool blade = part <= last_prop_blade;
  const float prop_dir =
      blade && static_cast<std::size_t>(part) < d.prop.size() ? d.prop[static_cast<std::size_t>(part)].prop_dir : 1.0f;

  for (int r = 0; r <= E; ++r) {
    const float f = E == 0 ? 0.5f : static_cast<float>(r) / static_cast<float>(E);
    // Elements a and b lie on either side of the rib; at root and tip both are the end element.
    // The rib takes the mean of their angles, so neighbours at 2 and 4 degrees meet at 3.
    const int a = keep(r - 1, 0, E - 1);
    const int b = keep(std::min(r, E - 1), 0, E - 1);
    float inc = (w.incidence[a] + w.incidence[b]) / 2.0f;
    if (blade) inc *= prop_dir;
    const float dih = (w.dihed_el[a] + w.dihed_el[b]) / 2.0f * fm_deg_to_rad;
    const float si = std::sin(inc * fm_deg_to_rad), ci = std::cos(inc * fm_deg_to_rad);
    const float sd = std::sin(dih), cd = std::cos(dih);
    const float chord = ((1.0f - f) * w.Croot + f * w.Ctip) * w.c_rat_for_RIB[r];
    // Thickness is blended as a length, not as a ratio: Croot 2 with t_rat 0.12 and Ctip 1 with
    // 0.08 give (0.24 + 0.08) / 2 = 0.16 halfway, where blended chord times blended ratio would
    // give 0.15.
    const float depth = ((1.0f - f) * w.Croot * R.t_rat + f * w.Ctip * T.t_rat) * w.c_rat_for_RIB[r];

    // Rib r gives station 2r - 1 with element a's cut and 2r with element
    // b's; the root and tip ribs give one station each.
    const int stations[2][2] = {{2 * r - 1, a}, {2 * r, b}};
    for (const auto& sa : stations) {
      const int st = sa[0], e = sa[1];
      if (st < 0 || st > 2 * E - 1 || st >= part_sections) continue;
      for (int j = 0; j < ring; ++j) {
        float X = (1.0f - f) * R.shape_x[j] + f * T.shape_x[j];
        float Y = (1.0f - f) * R.shape_y[j] + f * T.shape_y[j];
        if (j == hinge_upper || j == hinge_lower) {
          // Without a control the hinge stays at 0.5, and a control_crat of 0.3 moves it to 0.45.
          // Only these two ring points depend on the element, so the two stations of a rib
          // coincide elsewhere.
          X = 0.5f;
          if (!blade)
            for (int kind : hinge_kinds)
              if (element_flag(w, kind, e) != 0) X = trailing_edge - d.control_crat(part, static_cast<float>(r), kind);
          const int o = j == hinge_upper ? outline_upper : outline_lower;
          const float Xa = (1.0f - f) * R.shape_x[o] + f * T.shape_x[o];
          const float Ya = (1.0f - f) * R.shape_y[o] + f * T.shape_y[o];
          if (Xa == trailing_edge) {
            Y = Ya / 2.0f;
          } else {
            // The point lies on the straight line from the outline point to height 0 at the
            // trailing edge: Xa 0.35, Ya 0.4 and X 0.5 give 0.4 - 0.4 * 0.15 / 0.4 = 0.25. The
            // clamp then holds hinges ahead of Xa or behind the edge between 0 and Ya, whatever
            // the sign of Ya.
            Y = Ya - Ya * (X - Xa) / (trailing_edge - Xa);
            Y = std::clamp(Y, std::min(0.0f, Ya), std::max(0.0f, Ya));
          }
        }
        const float cx = chord * X, cy = depth * Y;
        // X is measured from the quarter chord, so incidence turns the section about that point,
        // and a positive angle lowers the trailing edge. Dihedral then tilts the height v
        // sideways, and sweep turns the result in the x-z plane.
        const float u = si * cy + ci * cx;
        const float v = ci * cy - si * cx;
        const float yv = v * cd;
        const float xv = -v * sd * w.is_right_mult;
        p.geo_xyz[st][j][0] = w.crib_x_arm[r] + cs * xv - ss * u;
        p.geo_xyz[st][j][1] = w.crib_y_arm[r] + yv;
        p.geo_xyz[st][j][2] = w.crib_z_arm[r] + cs * u + ss * xv;
      }
    }
  }
}

// Places the hinge ends of each element from ring points 5 and 8 of its stations 2e and 2e + 1, so
// it must run after loft_wing has written them. The results go into the design's wing record, not
// the part.
void wing_hinges(const veh_part_class& p, veh_class& d, int part)
{
  veh_wing_class& w = d.wing[static_cast<std::size_t>(part)];
  const int E = std::min(w.els, wing_els);
  for (int e = 0; e < E; ++e) {
    // Slotted and Fowler flaps turn about a point 1.5 hinge depths below
    // the lower surface; plain and split flaps about mid-depth.
    const bool moved = (w.flap1[e] != 0 && slotted(d.acf_flap1_type)) || (w.flap2[e] != 0 && slotted(d.acf_flap2_type));
    for (int k = 0; k < 2; ++k) {
      const int st = 2 * e + k;
      const vec3 p5 = at(p, st, hinge_upper), p8 = at(p, st, hinge_lower);
      float* c = w.co_xyz[st];
      c[0] = (p5.x + p8.x) / 2.0f;
      c[1] = (p5.y + p8.y) / 2.0f;
      c[2] = (p5.z + p8.z) / 2.0f;
      if (moved) {
        // The midpoint is half a depth above the lower point, so two depths down end 1.5 below it:
        // heights 0.1 and -0.1 move the midpoint from 0 to -0.4, which is 0.3 under the lower
        // point.
        c[0] += 2.0f * (p8.x - p5.x);
        c[1] += 2.0f * (p8.y - p5.y);
        c[2] += 2.0f * (p8.z - p5.z);
      }
    }
    // The hinge line per unit of span; a surface without span has none.
    const float k = w.semilen_SEG != 0.0f ? static_cast<float>(E) / w.semilen_SEG : 0.0f;
    // Elements are taken as equally long: E 5 and semilen_SEG 10 make k 0.5, one over an element
    // length of 2.
    for (int i = 0; i < 3; ++i) w.ca_xyz[2 * e][i] = (w.co_xyz[2 * e + 1][i] - w.co_xyz[2 * e][i]) * k;
  }
}

// Takes each normal as the cross product of a difference along the part, A, and one round the
// ring, B. Reversing B through sign reverses the normal, which mirrored parts need.
void normals(veh_part_class& p, bool wing_like, float sign)
{
  const int S = std::clamp(p.s_dim, 0, part_sections);
  const int R = std::clamp(p.r_dim, 0, part_points);
  const int h = R / 2;
  for (int i = 0; i < S; ++i)
    for (int j = 0; j < R; ++j) {
      int jm = keep(j - 1, 0, R - 1), jp = keep(j + 1, 0, R - 1);
      int im, ic, ip, ip2;
      if (wing_like) {
        // The trailing-edge group keeps an upper and a lower normal.
        if (j == 6) jm = 5, jp = 6;
        if (j == 7) jm = 7, jp = 8;
        // Two stations away lies the neighbouring rib. One station away may be the same rib again,
        // whose coinciding points would give no direction.
        im = ic = keep(i - 2, 0, S - 1);
        ip = ip2 = keep(i + 2, 0, S - 1);
      } else {
        // Where the ring's halves meet, each point looks past its partner. With R 18, points 8 and
        // 9 both use 7 and 10, and points 0 and 17 both use 16 and 1, so the shading shows no
        // crease at the seam.
        if (j == h) jm = keep(h - 2, 0, R - 1);
        if (j == h - 1) jp = keep(h + 1, 0, R - 1);
        if (j == 0) jm = keep(R - 2, 0, R - 1);
        if (j == R - 1) jp = keep(1, 0, R - 1);
        im = keep(i - 1, 0, S - 1);
        ip = keep(i + 1, 0, S - 1);
        // At the ends, x and y come from the nearest inner station, so a nose drawn to a point
        // still has a ring to measure, while z keeps im and ip. The outer keep brings the index
        // back to 0 when the body has one station.
        ic = keep(keep(im, 1, S - 2), 0, S - 1);
        ip2 = keep(keep(ip, 1, S - 2), 0, S - 1);
      }
      const vec3 A{at(p, ip2, jm).x - at(p, ic, jm).x, at(p, ip2, jm).y - at(p, ic, jm).y,
                   at(p, ip, jm).z - at(p, im, jm).z};
      const vec3 B{sign * (at(p, ic, jp).x - at(p, ic, jm).x), sign * (at(p, ic, jp).y - at(p, ic, jm).y),
                   sign * (at(p, im, jp).z - at(p, im, jm).z)};
      vec3 n{A.y * B.z - A.z * B.y, A.z * B.x - A.x * B.z, A.x * B.y - A.y * B.x};
      const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
      // Coinciding points give a zero vector, which gets an upward normal instead of a division by
      // zero.
      n = len > 0.0f ? vec3{n.x / len, n.y / len, n.z / len} : vec3{0.0f, 1.0f, 0.0f};
      p.nrm_xyz[i][j][0] = n.x;
      p.nrm_xyz[i][j][1] = n.y;
      p.nrm_xyz[i][j][2] = n.z;
    }
}

void apply_ranges(veh_part_class& p, int i, int j, int h, float s, float t)
{
  const bool top = j < h;
  const float s1 = top ? p.top_s1 : p.bot_s1, s2 = top ? p.top_s2 : p.bot_s2;
  const float t1 = top ? p.top_t1 : p.bot_t1, t2 = top ? p.top_t2 : p.bot_t2;
  p.st[i][j][0] = s1 + (s2 - s1) * s;
  p.st[i][j][1] = t1 + (t2 - t1) * t;
}

// A degenerate body (one station, all at one z, all t equal) maps to the
// middle of its texture range along that direction.
float unit(float v, float lo, float hi) { return hi > lo ? (v - lo) / (hi - lo) : 0.5f; }

// Works out t for the first half of each ring and lets the second half borrow it from the mirror
// point: with R 18, point 9 takes that of point 8. The s direction follows z, or the length of the
// j = 0 line when along_top_line is set.
void body_texture(veh_part_class& p, bool along_top_line)
{
  const int S = std::clamp(p.s_dim, 0, part_sections);
  const int R = std::clamp(p.r_dim, 0, part_points);
  const int h = R / 2;
  if (S == 0 || R == 0) return;
  auto Y = [&p](int i, int j) { return p.geo_xyz[i][j][1]; };

  float level = 0.0f;
  for (int i = 0; i < std::min(S, texture_level_stations); ++i)
    for (int j = 0; j < R; ++j) level += Y(i, j);
  level /= static_cast<float>(S * R);

  // t: arc length round the station from the level line, positive above.
  float t[part_sections][part_points] = {};
  float tmin = 999.0f, tmax = -999.0f;
  for (int i = 0; i < S; ++i)
    for (int j = 0; j < h; ++j) {
      auto seg = [&](int k) {
        const float dx = p.geo_xyz[i][k + 1][0] - p.geo_xyz[i][k][0];
        const float dy = Y(i, k + 1) - Y(i, k);
        return std::sqrt(dx * dx + dy * dy);
      };
      float v = 0.0f;
      if (Y(i, j) > level) {
        // Above the level the walk goes from j towards the ring's middle, and the segment crossing
        // the level counts in proportion: heights 0.3 and -0.1 about level 0 with length 0.4 add
        // 0.3.
        for (int k = j; k <= h - 1 && k + 1 < R; ++k) {
          const float y0 = Y(i, k), y1 = Y(i, k + 1);
          if (y0 > level && y1 > level)
            v += seg(k);
          else if (y1 <= level && level <= y0 && y0 != y1)
            v += (y0 - level) * seg(k) / (y0 - y1);
        }
      } else {
        // Below the level the walk starts at point 0 and takes away only the lengths under the
        // level; the same crossing segment gives -0.1.
        for (int k = 0; k <= j - 1; ++k) {
          const float y0 = Y(i, k), y1 = Y(i, k + 1);
          if (y0 < level && y1 < level)
            v -= seg(k);
          else if (y1 <= level && level <= y0 && y0 != y1)
            v -= (level - y1) * seg(k) / (y0 - y1);
        }
      }
      // A ring that does not reach the level is continued straight to it.
      if (h < R && Y(i, h) >= level) v += Y(i, h) - level;
      if (Y(i, 0) <= level) v += Y(i, 0) - level;
      t[i][j] = v;
      tmin = std::min(tmin, v);
      tmax = std::max(tmax, v);
    }

  float zmin = 999.0f, zmax = -999.0f;
  for (int i = 0; i < S; ++i)
    for (int j = 0; j < h; ++j) {
      zmin = std::min(zmin, p.geo_xyz[i][j][2]);
      zmax = std::max(zmax, p.geo_xyz[i][j][2]);
    }
  float run[part_sections] = {};
  for (int i = 1; i < S; ++i) {
    const float dy = Y(i, 0) - Y(i - 1, 0), dz = p.geo_xyz[i][0][2] - p.geo_xyz[i - 1][0][2];
    run[i] = run[i - 1] + std::sqrt(dy * dy + dz * dz);
  }
  const float length = run[S - 1];

  for (int i = 0; i < S; ++i)
    for (int j = 0; j < R; ++j) {
      const int jt = j < h ? j : keep(R - 1 - j, 0, part_points - 1);
      const float tt = unit(t[i][jt], tmin, tmax);
      const float s = along_top_line ? (length > 0.0f ? run[i] / length : 0.0f)
                                     : unit(p.geo_xyz[i][j][2], zmin, zmax);
      apply_ranges(p, i, j, h, s, tt);
    }
}

void wing_texture(veh_part_class& p, const veh_wing_class& w)
{
  const int S = std::clamp(p.s_dim, 0, part_sections);
  const int R = std::clamp(p.r_dim, 0, part_points);
  const int h = R / 2;
  const int E = std::clamp(w.els, 0, wing_els);
  // Only the root and tip ribs set the edges: z 0 with Croot 2 and z 0.5 with Ctip 1 give zle -0.5
  // and zte 1.5. A middle rib reaching past them gets an s outside 0 to 1.
  const float zle = std::min(w.crib_z_arm[0] - 0.25f * w.Croot, w.crib_z_arm[E] - 0.25f * w.Ctip);
  const float zte = std::max(w.crib_z_arm[0] + 0.75f * w.Croot, w.crib_z_arm[E] + 0.75f * w.Ctip);
  for (int i = 0; i < S; ++i)
    for (int j = 0; j < R; ++j) {
      const float s = zte != zle ? (p.geo_xyz[i][j][2] - zle) / (zte - zle) : 0.5f;
      // Both stations of a rib share one t, from the root rib to the tip.
      const float t = w.semilen_SEG != 0.0f ? 2.0f * static_cast<float>((i + 1) / 2) / static_cast<float>(S) : 0.5f;
      apply_ranges(p, i, j, h, s, t);
    }
}

// Everything loft_wing and wing_hinges read from the records but the
// control layout and the airfoils' shapes.
part_loft_key loft_key_of(const veh_part_class& p, const veh_class& d, int part)
{
  const veh_wing_class& w = d.wing[static_cast<std::size_t>(part)];
  part_loft_key k;
  k.root_foil = w.afl_R0;
  k.tip_foil = w.afl_T0;
  k.valid = true;
  std::size_t n = 0;
  // No bound is checked here, so numbers must have room for four values per rib, two per element
  // and eleven more. A new input to the loft needs its own put, or update_part_geo would keep an
  // outdated skin.
  const auto put = [&](float x) { k.numbers[n++] = x; };
  for (int r = 0; r < wing_ribs; ++r) {
    put(w.crib_x_arm[r]);
    put(w.crib_y_arm[r]);
    put(w.crib_z_arm[r]);
    put(w.c_rat_for_RIB[r]);
  }
  for (int e = 0; e < wing_els; ++e) {
    put(w.incidence[e]);
    put(w.dihed_el[e]);
  }
  put(w.Croot);
  put(w.Ctip);
  put(w.semilen_SEG);
  put(w.sweep_root_inc);
  put(w.is_right_mult);
  put(part <= last_prop_blade && static_cast<std::size_t>(part) < d.prop.size() ? d.prop[static_cast<std::size_t>(part)].prop_dir
                                                                                  : 1.0f);
  put(static_cast<float>(w.els));
  put(static_cast<float>(p.r_dim));
  put(static_cast<float>(p.s_dim));
  put(static_cast<float>(d.acf_flap1_type));
  put(static_cast<float>(d.acf_flap2_type));
  return k;
}

}  // namespace

// Bit for bit, so a skin is reused only where lofting it again would give
// the very same numbers.
bool part_loft_key::same_as(const part_loft_key& o) const
{
  // Airfoils are compared by address, so a shape edited in place does not change the key. 0.0 and
  // -0.0 differ here, which costs no more than a needless loft.
  return valid && o.valid && root_foil == o.root_foil && tip_foil == o.tip_foil &&
         std::memcmp(numbers.data(), o.numbers.data(), sizeof(float) * numbers.size()) == 0;
}

// Skips the work when the loft's inputs are unchanged; a body has no such test and is rebuilt at
// each call. Texture coordinates stay as they are. A change to the control layout alone does not
// alter the key and needs build_part_geo itself.
void veh_part_class::update_part_geo(veh_class* design, int part)
{
  const bool wing_like = design != nullptr && part >= 0 && part <= last_wing_like &&
                         static_cast<std::size_t>(part) < design->part.size() &&
                         static_cast<std::size_t>(part) < design->wing.size();
  if (wing_like && loft_key.same_as(loft_key_of(*this, *design, part))) return;
  build_part_geo(design, part, 0);
}

// The order matters: hinges and normals read the points that the loft writes, and the texture
// comes last. Bodies skip the loft and use the points already in geo_xyz.
void veh_part_class::build_part_geo(veh_class* design, int part, int textures)
{
  const bool have = design != nullptr && part >= 0 && static_cast<std::size_t>(part) < design->part.size();
  const bool wing_like = have && part <= last_wing_like && static_cast<std::size_t>(part) < design->wing.size();
  bool jet_nacelle = !have;  // a stand-alone body maps its texture like a jet nacelle
  float sign = 1.0f;
  if (wing_like) sign = part <= last_prop_blade ? -1.0f : -design->wing[static_cast<std::size_t>(part)].is_right_mult;
  if (have && part >= first_nacelle && part <= last_nacelle) {
    const auto e = static_cast<std::size_t>(part - first_nacelle);
    jet_nacelle = e < design->engn.size() && (design->engn[e].type == JET_LOB || design->engn[e].type == JET_HIB);
  }

  if (wing_like) {
    const veh_wing_class& w = design->wing[static_cast<std::size_t>(part)];
    if (w.afl_R0 == nullptr) {
      // A missing airfoil stops the build before anything is written, so points, normals and loft
      // key remain from the last finished build.
      __MACIBM_alert(0, "Airfoil not yet loaded!", "", "", "", t_exit, "OOPS_cpp/part", body_alert_line_root);
      return;
    }
    if (w.afl_T0 == nullptr) {
      __MACIBM_alert(0, "Airfoil not yet loaded!", "", "", "", t_exit, "OOPS_cpp/part", body_alert_line_tip);
      return;
    }
    loft_wing(*this, *design, part);
    wing_hinges(*this, *design, part);
    loft_key = loft_key_of(*this, *design, part);
  } else {
    loft_key = {};
  }
  normals(*this, wing_like, sign);
  if (textures == 0) return;
  if (wing_like)
    wing_texture(*this, design->wing[static_cast<std::size_t>(part)]);
  else
    body_texture(*this, jet_nacelle);
}
