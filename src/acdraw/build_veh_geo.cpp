/*
 * Rebuilds what depends on an aircraft's shape: the part skins, then on request the paint
 * templates and textures, and last the bounding sphere and overall sizes. Measuring comes after
 * the skins so that it reads the rebuilt parts. Wing and body points are gathered in one shared
 * list that feeds both the sphere and the sizes, while attached objects widen the sphere alone.
 */
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "acdraw/acdraw_state.h"
#include "acdraw/paint_template.h"
#include "fm/flt.h"
#include "obj/obj_registry.h"
#include "ogl/gl_state.h"
#include "shell/shared_constants.h"
#include "tex/tman.h"
#include "utl/random_int.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr int sphere_trials = 256;
constexpr float least_size = 0.01f;

// The points the enclosing sphere and the sizes come from, x y z triples;
// kept until the next build.
std::vector<float> oz_;

void start_oz() { oz_.clear(); }
void build_oz(float x, float y, float z)
{
  oz_.push_back(x);
  oz_.push_back(y);
  oz_.push_back(z);
}

// A negative radius means no sphere yet: merge then takes the other sphere whole, and
// build_veh_geo raises the radius to least_size if nothing was added.
struct sphere {
  float c[3] = {0.0f, 0.0f, 0.0f};
  float r = -1.0f;
};

// Widens the sphere just enough to take in p while still holding the old sphere, by moving the
// centre towards p. With centre 0 and radius 2, a point at -4 on the same axis gives a new radius
// of (2 + 4) / 2 = 3 and a shift of (4 - 3) / 4 of the way, to -1, so the sphere spans -4 to 2. A
// point already inside returns early, so dist is above zero at the division.
void grow(sphere& s, const float* p)
{
  const float d[3] = {p[0] - s.c[0], p[1] - s.c[1], p[2] - s.c[2]};
  const float d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  if (d2 <= s.r * s.r) return;
  const float dist = std::sqrt(d2);
  const float r_new = (s.r + dist) / 2.0f;
  const float f = (dist - r_new) / dist;
  for (int k = 0; k < 3; ++k) s.c[k] += d[k] * f;
  s.r = r_new;
}

sphere pass_over(const std::vector<float>& pts)
{
  sphere s;
  s.c[0] = pts[0];
  s.c[1] = pts[1];
  s.c[2] = pts[2];
  s.r = 0.0f;
  for (std::size_t i = 0; i < pts.size(); i += 3) grow(s, &pts[i]);
  return s;
}

// A near-minimal sphere: one pass in the given order, then passes over
// shuffled copies, keeping the smallest.
sphere enclosing_sphere(const std::vector<float>& pts)
{
  sphere best;
  if (pts.empty()) return best;
  best = pass_over(pts);
  std::vector<float> copy = pts;
  const int n = static_cast<int>(copy.size() / 3);
  for (int trial = 0; trial < sphere_trials; ++trial) {
    // The sphere that pass_over finds depends on the order of the points, so each trial mixes the
    // copy further with n / 2 random swaps. Whole triples are swapped, which keeps x, y and z of a
    // point together.
    for (int k = 0; k < n / 2; ++k) {
      const int a = int_rand(0, n - 1), b = int_rand(0, n - 1);
      for (int c = 0; c < 3; ++c) std::swap(copy[static_cast<std::size_t>(3 * a + c)], copy[static_cast<std::size_t>(3 * b + c)]);
    }
    const sphere s = pass_over(copy);
    if (s.r < best.r) best = s;
  }
  return best;
}

// Makes into the smallest sphere that holds both. When neither contains the other, the new
// diameter runs between their far ends: radius 1 at 0 and radius 1 at 4 give ends -1 and 5, so
// centre 2 and radius 3.
void merge(sphere& into, const float c[3], float r)
{
  if (into.r < 0.0f) {
    into = sphere{{c[0], c[1], c[2]}, r};
    return;
  }
  const float d[3] = {c[0] - into.c[0], c[1] - into.c[1], c[2] - into.c[2]};
  const float d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  // True when the centres lie further apart than the radii differ, so neither sphere holds the
  // other. It also means d2 is above zero, so the division by dist works even when both centres
  // started close together.
  if ((into.r - r) * (into.r - r) < d2) {
    const float dist = std::sqrt(d2);
    const float u[3] = {d[0] / dist, d[1] / dist, d[2] / dist};
    float a[3], b[3];
    for (int k = 0; k < 3; ++k) {
      a[k] = c[k] + r * u[k];
      b[k] = into.c[k] - into.r * u[k];
    }
    for (int k = 0; k < 3; ++k) into.c[k] = (a[k] + b[k]) / 2.0f;
    into.r = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2])) / 2.0f;
  } else if (into.r < r) {
    into = sphere{{c[0], c[1], c[2]}, r};
  }
}

void wing_points(const veh_class& v)
{
  for (int i = part_first_wing; i <= part_last_wing; ++i) {
    const veh_part_class& p = v.part[static_cast<std::size_t>(i)];
    const veh_wing_class& w = v.wing[static_cast<std::size_t>(i)];
    if (!p.part_specs_eq || w.els < 0) continue;
    for (int j = 0; j <= std::min(w.els, wing_ribs - 1); ++j) {
      // Two points for each rib, a quarter chord before the arm and three quarters behind it along
      // z: a chord of 2 gives -0.5 and +1.5. A wing of els elements has els + 1 ribs, hence the
      // inclusive loop, capped at the array's last rib.
      build_oz(w.crib_x_arm[j], w.crib_y_arm[j], w.crib_z_arm[j] - 0.25f * w.chord_for_RIB[j]);
      build_oz(w.crib_x_arm[j], w.crib_y_arm[j], w.crib_z_arm[j] + 0.75f * w.chord_for_RIB[j]);
    }
  }
}

void body_points(const veh_class& v)
{
  for (int i = part_fuselage; i <= part_last; ++i) {
    const veh_part_class& p = v.part[static_cast<std::size_t>(i)];
    if (!p.part_specs_eq || p.s_dim < 2) continue;
    float a = 0.0f;
    // A nacelle is turned by the psi of the propeller part with the same index, so part 78 uses
    // part 1. Other bodies keep angle 0 and are only shifted.
    if (i >= part_first_nacelle && i <= part_last_nacelle) a = v.part[static_cast<std::size_t>(i - part_first_nacelle)].part_psi * deg_to_rad;
    const float c = std::cos(a), s = std::sin(a);
    const int S = std::min(p.s_dim, part_sections), R = std::min(p.r_dim, part_points);
    auto add = [&](int j, int k) {
      const float* q = p.geo_xyz[j][k];
      build_oz(p.part_x + q[0] * c - q[2] * s, p.part_y + q[1], p.part_z + q[2] * c + q[0] * s);
    };
    for (int j = 0; j + 1 < S; ++j)
      for (int k = 0; k < R; ++k) {
        // The ring closes on itself: after the last point comes point 0.
        const int k1 = (k + 1) % R;
        add(j, k);
        add(j + 1, k);
        add(j + 1, k1);
        add(j, k1);
      }
  }
}

void attached_objects(const veh_class& v, sphere& s)
{
  for (std::size_t i = 0; i < v.obja_obj.size() && i < v.obja.size(); ++i) {
    const obj_mod_struct* o = v.obja_obj[i].get();
    // A negative radius marks an object without a usable sphere.
    if (!o || o->sphere[3] < 0.0f) continue;
    const veh_att_class& a = v.obja[i];
    const float phi = a.v10_att_phi_now * deg_to_rad, the = a.v10_att_the_now * deg_to_rad,
                psi = a.v10_att_psi_now * deg_to_rad;
    const float x = o->sphere[0], y = o->sphere[1], z = o->sphere[2];
    // The object's sphere centre is turned by phi, then the, then psi, and only then shifted to
    // the attachment point. The order matters, because each turn works on the result of the one
    // before. The radius is unaffected by turning.
    const float x1 = x * std::cos(phi) + y * std::sin(phi), y1 = y * std::cos(phi) - x * std::sin(phi);
    const float y2 = y1 * std::cos(the) - z * std::sin(the), z2 = z * std::cos(the) + y1 * std::sin(the);
    const float c[3] = {x1 * std::cos(psi) - z2 * std::sin(psi) + a.v10_att_x_acf_prt_now, y2 + a.v10_att_y_acf_prt_now,
                        z2 * std::cos(psi) + x1 * std::sin(psi) + a.v10_att_z_acf_prt_now};
    merge(s, c, o->sphere[3]);
  }
}

// A slot to fill, with the aircraft's own file tried first and the shared one used if that load
// returns 0. The four flame rows have the same own suffix, so one aircraft file can replace all
// four.
struct own_texture {
  int slot;
  int flags;
  const char* own_suffix;
  const char* shared;
};
// In load order: the disc first, which is unloaded before it loads again.
constexpr own_texture own_textures[] = {
    {tex_slot_prop_disc, 0x20022, "_prop.png", "world/overlays/prop_disc.png"},
    {tex_slot_chute, 0x22, "_chute.png", "world/chute.png"},
    {tex_slot_flame_fast, 0x422, "_flame.png", "world/fire/flame_burner_fast.png"},
    {tex_slot_flame_slow, 0x422, "_flame.png", "world/fire/flame_burner_slow.png"},
    {tex_slot_flame_liquid, 0x422, "_flame.png", "world/fire/flame_rocket_liq.png"},
    {tex_slot_flame_solid, 0x422, "_flame.png", "world/fire/flame_rocket_sol.png"},
};

void load_own_textures(const std::string& base)
{
  OGL_setstate(1, 1, 1, 0, 1, 1);
  tman.unload_texture(tex_slot_prop_disc);
  for (const own_texture& t : own_textures)
    if (tman.load_texture(tex_fail_quiet, t.slot, t.flags, tex_load_now, base + t.own_suffix) == 0)
      tman.load_texture(tex_fail_instl, t.slot, t.flags, tex_load_now, bmp_path + t.shared);
}

}  // namespace

void veh_class::build_veh_geo(int load_textures, int new_template, int touch_up)
{
  // A wing whose airfoils did not load (a design about to be refused)
  // keeps the skin it has rather than ending the program.
  auto lofts = [this](int i) {
    // Parts past the last wing need no airfoils, so they pass. The rest, propellers included, need
    // a wing entry with both airfoils.
    return i > part_last_wing || (static_cast<std::size_t>(i) < wing.size() && wing[static_cast<std::size_t>(i)].afl_R0 &&
                                  wing[static_cast<std::size_t>(i)].afl_T0);
  };
  auto present = [this](int i) {
    return i < veh_props ? i < acf_num_prop : part[static_cast<std::size_t>(i)].part_specs_eq != 0;
  };
  bool all_lofts = true;
  for (int i = 0; i <= part_last_wing && static_cast<std::size_t>(i) < part.size(); ++i)
    if (present(i) && !lofts(i)) all_lofts = false;
  // The flight model's settings are zeroed and its definitions updated before the parts are built.
  // One present part without airfoils is enough to skip this for the whole aircraft, though the
  // parts that do loft are still built.
  if (flt_link && all_lofts) {
    flt_link->swdi = 0.0f;
    flt_link->dihed_rat = 0.0f;
    flt_link->incid_rat = 0.0f;
    flt_link->wing_retraction_ratio = 0.0f;
    flt_link->vect_rat = 0.0f;
    flt_link->update_defs(0);
  }
  for (int i = 0; i <= part_last && static_cast<std::size_t>(i) < part.size(); ++i) {
    if (present(i) && lofts(i)) part[static_cast<std::size_t>(i)].build_part_geo(this, i, 1);
  }

  // A path too long for its companion names is logged there; the textures
  // and templates are then left alone, the geometry is still built.
  const bool path_ok = veh_path_fits(acf_path_rel);
  const std::string base = path_ok ? veh_path_base(acf_path_rel) : std::string();
  // With both flags set, new_template decides and a full outline is made; touch_up alone passes
  // outline as false.
  if (path_ok && (new_template || touch_up))
    for (int paint = 0; paint < 2; ++paint) make_paint_template(*this, base, paint, new_template != 0);
  if (load_textures) {
    load_a_livery();
    // Before the texture manager has started there is no window to load into.
    if (path_ok && is_user_acf && tman.tex_exists(tman_placeholder_slot)) load_own_textures(base);
  }

  start_oz();
  wing_points(*this);
  body_points(*this);
  sphere s = enclosing_sphere(oz_);
  attached_objects(*this, s);
  // Written as a negated test so that a radius that is not a number is replaced too, as well as
  // the -1 of an empty sphere.
  if (!(s.r > least_size)) s.r = least_size;
  for (int k = 0; k < 3; ++k) bound_sphere[k] = s.c[k];
  bound_sphere[3] = s.r;

  // The sizes are the furthest reach from the origin on each axis, not full widths: points at x =
  // -3 and x = 5 give 5. Starting from least_size keeps them above zero when there are no points.
  acf_size_x = acf_size_y = acf_size_z = least_size;
  for (std::size_t i = 0; i + 2 < oz_.size(); i += 3) {
    acf_size_x = std::max(acf_size_x, std::fabs(oz_[i]));
    acf_size_y = std::max(acf_size_y, std::fabs(oz_[i + 1]));
    acf_size_z = std::max(acf_size_z, std::fabs(oz_[i + 2]));
  }
  acf_size_tot = std::sqrt(acf_size_x * acf_size_x + acf_size_y * acf_size_y + acf_size_z * acf_size_z);
}
