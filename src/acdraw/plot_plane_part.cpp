/*
 * Turns one numbered part of an aircraft into strips and fans sent through an OBJ_create. The
 * number picks the branch: propeller blades, wings, fuselage and nacelles, or landing gear, and
 * each sets its own matrix inside one push and pop before sending its geometry. Stored rows are
 * rings of points, so neighbouring rows make a strip and an end row makes a cap. Front faces are
 * clockwise between parts, and a branch that switches the winding must switch it back.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "obj/obj_write_v8.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr float rad_to_deg = 57.2957795f;
constexpr int fail_left_flap_remove = 84;
constexpr int fail_right_flap_remove = 85;
constexpr int vert_stab_1 = 18, vert_stab_2 = 19;
// Ring points of a wing section: 5 and 8 on the hinge, 6 and 7 on the
// trailing edge.
constexpr int hinge_up = 5, trail_up = 6, trail_dn = 7, hinge_dn = 8;

// Control kinds of control_crat.
constexpr int control_spoiler1 = 13, control_spoiler2 = 14, control_sbrk1 = 22, control_sbrk2 = 23;

using skip_fn = bool (*)(int);
// A wing ring holds both a hinge pair and a trailing pair. Leaving out the hinge pair gives the
// whole section; leaving out the trailing pair cuts it off at the hinge so that the control can be
// drawn turned.
bool skip_none(int) { return false; }
bool skip_hinge(int j) { return j == hinge_up || j == hinge_dn; }
bool skip_trail(int j) { return j == trail_up || j == trail_dn; }

void vertex(OBJ_create& bld, const veh_part_class& p, int row, int j)
{
  bld.glNormal3fv(p.nrm_xyz[row][j]);
  zav_multi_stv(&bld, p.st[row][j]);
  bld.glVertex3fv(p.geo_xyz[row][j]);
}

// One triangle strip between two rows over ring points first to last.
void strip(OBJ_create& bld, const veh_part_class& p, int row_a, int row_b, int first, int last, skip_fn skip, bool reverse)
{
  bld.glBegin(GL_TRIANGLE_STRIP);
  for (int n = first; n <= last; ++n) {
    // Walking the ring backwards flips the winding and so the visible side. With first 0 and last
    // 4, n = 1 gives point 3.
    const int j = reverse ? last - (n - first) : n;
    if (skip(j)) continue;
    vertex(bld, p, row_b, j);
    vertex(bld, p, row_a, j);
  }
  bld.glEnd();
}

void all_strips(OBJ_create& bld, const veh_part_class& p, bool reverse)
{
  const int S = std::min(p.s_dim, part_sections), R = std::min(p.r_dim, part_points);
  for (int k = 1; k < S; ++k) strip(bld, p, k - 1, k, 0, R - 1, skip_none, reverse);
}

// A fan over one row's points, closing the end of a blade or wing.
void cap(OBJ_create& bld, const veh_part_class& p, int row, skip_fn skip, const float* normal)
{
  const int R = std::min(p.r_dim, part_points);
  bld.glBegin(GL_TRIANGLE_FAN);
  for (int j = 0; j < R; ++j) {
    if (skip(j)) continue;
    if (normal)
      bld.glNormal3fv(normal);
    else
      bld.glNormal3fv(p.nrm_xyz[row][j]);
    zav_multi_stv(&bld, p.st[row][j]);
    bld.glVertex3fv(p.geo_xyz[row][j]);
  }
  bld.glEnd();
}

// Maps a crat of 0 to 0.3 onto 5 down to 4, held just inside both ends at 4.99 and 4.01. A crat of
// 0.15 gives c = 0.5 and a result of 4.5.
float speed_brake_hinge(float crat)
{
  const float c = crat / 0.3f;
  if (c < 0.01f) return 4.99f;
  if (c > 0.99f) return 4.01f;
  return 5.0f - c;
}

}  // namespace

void veh_class::plot_plane_part(int n, int lights_on, int view_kind, int options, OBJ_create* builder)
{
  // These returns come before the push and the front-face changes, so nothing has to be undone.
  if (n < 0 || n > part_last || static_cast<std::size_t>(n) >= part.size()) return;
  const veh_part_class& p = part[static_cast<std::size_t>(n)];
  if (p.part_specs_invis) return;
  const flt_class* f = flt_link;
  // The builder may be null, as plot_overlay_shadow passes it.
  OBJ_create& bld = acdraw_builder(builder);
  bind_acf_texes(n, p.part_tex, lights_on, options);
  bld.glPushMatrix();

  if (n < veh_props) {
    const flt_engn_class* e = f ? &f->engn[static_cast<std::size_t>(n)] : nullptr;
    const veh_prop_class& pr = prop[static_cast<std::size_t>(n)];
    // A propeller that has become a disc is drawn by plot_plane_3D_transparent instead, which uses
    // the same 89.9 degree test.
    const bool hidden = e && acf_hide_prop_at_90_vect && e->rotor_vertical_vector_deg > 89.9f;
    if (!hidden && !(e && e->prop_is_disc)) {
      if (e) {
        bld.glTranslatef(e->location_x_mtr, e->location_y_mtr, e->location_z_mtr);
        bld.glRotatef(e->rotor_vertical_cyclic_deg, 1.0f, 0.0f, 0.0f);
        bld.glRotatef(e->rotor_side_cyclic_deg, 0.0f, -1.0f, 0.0f);
        bld.glRotatef(e->point_prop_ang_deg, 0.0f, 0.0f, 1.0f);
      }
      bld.glFrontFace(GL_CCW);
      const int blades = static_cast<int>(pr.num_blades);
      const float pitch = e ? e->point_pitch_deg : 0.0f;
      const int S = std::min(p.s_dim, part_sections);
      // Three blades stand at 0, 120 and 240 degrees. With zero blades the loop does not run, so
      // the division is never reached. A pitch of 90 leaves the blade unturned.
      for (int b = 0; b < blades; ++b) {
        bld.glPushMatrix();
        bld.glRotatef(static_cast<float>(b) * 360.0f / static_cast<float>(blades), 0.0f, 0.0f, 1.0f);
        bld.glRotatef((pitch - 90.0f) * pr.prop_dir, 1.0f, 0.0f, 0.0f);
        all_strips(bld, p, false);
        if (S > 0) cap(bld, p, S - 1, skip_hinge, nullptr);
        bld.glPopMatrix();
      }
      bld.glFrontFace(GL_CW);
    }
  } else if (n >= part_fuselage && n <= part_last_nacelle) {
    float lift = 0.0f;
    const veh_wing_class& w8 = wing[part_first_wing];
    // Bodies ride up with wing flex along an arc, and the cosine makes both sides rise alike. With
    // flex_ang 0.2, part_x at half of flex_len and flex_rad 50, the lift is (1 - cos 0.1) * 50,
    // about 0.25. The test keeps a zero flex_len out of the division.
    if (std::fabs(w8.flex_ang) >= 0.001f && w8.flex_len != 0.0f)
      lift = (1.0f - std::cos(w8.flex_ang * p.part_x / w8.flex_len)) * w8.flex_rad;
    bld.glTranslatef(p.part_x, p.part_y + lift, p.part_z);
    if (n < part_first_nacelle) {
      float psi = 0.0f, the = 0.0f, phi = 0.0f, x = 0.0f, y = 0.0f, z = 0.0f;
      p.get_part_attach(slot, n, 0.0f, 0, &psi, &the, &phi, &x, &y, &z);
      bld.glRotatef(psi, 0.0f, -1.0f, 0.0f);
      bld.glRotatef(the, 1.0f, 0.0f, 0.0f);
      bld.glRotatef(phi, 0.0f, 0.0f, -1.0f);
    } else {
      const int eng = n - part_first_nacelle;
      if (f) bld.glRotatef(f->engn[static_cast<std::size_t>(eng)].nacelle_vertical_angle_deg, 1.0f, 0.0f, 0.0f);
      bld.glRotatef(part[static_cast<std::size_t>(eng)].part_psi, 0.0f, -1.0f, 0.0f);
      bld.glRotatef(p.part_psi, 0.0f, -1.0f, 0.0f);
      bld.glRotatef(p.part_the, 1.0f, 0.0f, 0.0f);
      bld.glRotatef(p.part_phi, 0.0f, 0.0f, -1.0f);
    }
    // The reversed strips show the hull's inside when the view asks for it; the normal strips
    // below show the outside.
    if (n == part_fuselage && view_kind >= 0 && view_kind < veh_view_kinds && acf_new_plot_inner_acf[view_kind] &&
        !plg.disable_twosided_fuselage)
      all_strips(bld, p, true);
    all_strips(bld, p, false);
  } else if (n >= part_first_gear) {
    const int g = n - part_first_gear;
    const veh_gear_class& gr = gear[static_cast<std::size_t>(g)];
    const flt_gear_class* fg = f ? &f->gear[static_cast<std::size_t>(g)] : nullptr;
    constexpr float d2r = 1.0f / rad_to_deg;
    // The strut and tires are drawn with texture 0 bound; part_tex is for the extra shape only, so
    // it is bound around that and then replaced.
    bind_acf_texes(n, 0, lights_on, options);
    // The leg shortens by strut_comp as dep_rat falls: with leg_len 2, strut_comp 0.3 and dep_rat
    // 0, L is 1.7, and at dep_rat 1 it is 2.
    const float L = gr.leg_len - (1.0f - gr.dep_rat) * gr.strut_comp;
    const float def = fg ? fg->tire_vertical_deflection_mtr : 0.0f;
    const float wheel[3] = {gr.gear_x + L * std::sin(gr.latN * d2r) * std::cos(gr.lonN * d2r),
                            gr.gear_y - L * std::cos(gr.latN * d2r) * std::cos(gr.lonN * d2r) - gr.dep_rat * gr.stat_def + def,
                            gr.gear_z + L * std::sin(-gr.lonN * d2r)};
    // The strut, along the line from the wheel to its attachment.
    float r = gr.gear_type == 1 ? gr.tire_radius : 0.2f * gr.tire_radius;
    // Type 1 has no tires in the switch below, so its strut takes the full tire radius and the
    // others a fifth; tire_swidth limits both.
    r = std::min(r, gr.tire_swidth);
    const float d[3] = {gr.gear_x - wheel[0], gr.gear_y - wheel[1], gr.gear_z - wheel[2]};
    const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (len > 0.0f && r > 0.0f) {
      const float zx = d[0] / len, zy = d[1] / len, zz = d[2] / len;
      // Any x axis across the strut: the aircraft's x made square to it.
      float xx = 1.0f - zx * zx, xy = -zx * zy, xz = -zx * zz;
      float xl = std::sqrt(xx * xx + xy * xy + xz * xz);
      // When the strut runs along the aircraft's x, that projection shrinks to nothing and has no
      // direction, so the aircraft's y is used. For a strut along (1, 0, 0) the first try is (0,
      // 0, 0) and the second (0, 1, 0).
      if (xl < 1e-4f) {
        xx = -zy * zx;
        xy = 1.0f - zy * zy;
        xz = -zy * zz;
        xl = std::sqrt(xx * xx + xy * xy + xz * xz);
      }
      xx /= xl;
      xy /= xl;
      xz /= xl;
      const float yx = zy * xz - zz * xy, yy = zz * xx - zx * xz, yz = zx * xy - zy * xx;
      // The strut's frame is placed by hand, as the builder keeps no
      // general matrices: x across, y across, z from the wheel up.
      auto place = [&](float lx, float ly, float lz, float out[3]) {
        out[0] = wheel[0] + lx * xx + ly * yx + lz * zx;
        out[1] = wheel[1] + lx * xy + ly * yy + lz * zy;
        out[2] = wheel[2] + lx * xz + ly * yz + lz * zz;
      };
      bld.glBegin(GL_QUAD_STRIP);
      // Going on to 360 repeats the first edge and closes the tube, with s at strut_s2 instead of
      // strut_s1. The clamp takes either order of the two.
      for (int a = 0; a <= 360; a += 45) {
        const float ca = std::cos(static_cast<float>(a) * d2r), sa = std::sin(static_cast<float>(a) * d2r);
        const float s = std::clamp(gr.strut_s1 + (gr.strut_s2 - gr.strut_s1) * static_cast<float>(a) / 360.0f,
                                   std::min(gr.strut_s1, gr.strut_s2), std::max(gr.strut_s1, gr.strut_s2));
        const float normal[3] = {-ca * xx + sa * yx, -ca * xy + sa * yy, -ca * xz + sa * yz};
        bld.glNormal3fv(normal);
        const float top[2] = {s, gr.strut_t1}, bottom[2] = {s, gr.strut_t2};
        float at[3];
        zav_multi_stv(&bld, top);
        place(-r * ca, r * sa, len, at);
        bld.glVertex3fv(at);
        zav_multi_stv(&bld, bottom);
        place(-r * ca, r * sa, 0.0f, at);
        bld.glVertex3fv(at);
      }
      bld.glEnd();
    }
    bld.glTranslatef(wheel[0], wheel[1], wheel[2]);
    const float steer = fg ? fg->tire_steer_act : 0.0f;
    bld.glRotatef(gr.lonE - gr.lonN, -1.0f, 0.0f, 0.0f);
    bld.glRotatef(gr.latN - gr.latE, 0.0f, 0.0f, 1.0f);
    bld.glRotatef(gr.axiN - steer, 0.0f, 1.0f, 0.0f);
    if (p.part_specs_eq) {
      bind_acf_texes(n, p.part_tex, lights_on, options);
      bld.glPushMatrix();
      bld.glRotatef(p.part_psi, 0.0f, -1.0f, 0.0f);
      bld.glRotatef(p.part_the, 1.0f, 0.0f, 0.0f);
      bld.glRotatef(p.part_phi, 0.0f, 0.0f, -1.0f);
      all_strips(bld, p, false);
      bld.glPopMatrix();
      bind_acf_texes(n, 0, lights_on, options);
    }
    // These are half spacings: a tire_swidth of 0.2 and a separation of 3 give a = 0.3, so a pair
    // stands 0.6 apart.
    const float a = gr.tire_swidth * acf_truck_lat_sep / 2.0f;
    const float b = gr.tire_radius * 0.8f * acf_truck_lon_sep / 2.0f;
    bld.glPushMatrix();
    if (fg) bld.glRotatef(fg->truck_tilt, 1.0f, 0.0f, 0.0f);
    struct xz {
      float x, z;
    };
    auto tires = [&](std::initializer_list<xz> list) {
      for (const xz& t : list) plot_tire(g, t.x, 0.0f, t.z, builder);
    };
    // Rows of three or four keep one gap of 2 * a: type 7 stands at -3a, -a, a and 3a. Other
    // types, 1 included, draw no tires.
    switch (gr.gear_type) {
      case 2: tires({{0, 0}}); break;
      case 3: tires({{-a, 0}, {a, 0}}); break;
      case 4: tires({{0, -b}, {0, b}}); break;
      case 5: tires({{-a, -b}, {a, -b}, {-a, b}, {a, b}}); break;
      case 6: tires({{-a, -2 * b}, {a, -2 * b}, {-a, 0}, {a, 0}, {-a, 2 * b}, {a, 2 * b}}); break;
      case 7: tires({{-a, 0}, {a, 0}, {-3 * a, 0}, {3 * a, 0}}); break;
      case 8: tires({{-a, -b}, {a, -b}, {-a, b}, {a, b}, {-3 * a, b}, {3 * a, b}}); break;
      case 9: tires({{-2 * a, 0}, {0, 0}, {2 * a, 0}}); break;
      default: break;
    }
    bld.glPopMatrix();
  } else {
    const veh_wing_class& w = wing[static_cast<std::size_t>(n)];
    const flt_wing_class* fw = f ? &f->wing[static_cast<std::size_t>(n)] : nullptr;
    const float m = w.is_right_mult;
    const bool flap_removed = f && ((m < 0.0f && f->broken(0, fail_left_flap_remove, 0)) ||
                                    (m > 0.0f && f->broken(0, fail_right_flap_remove, 0)));
    // The side with positive m is a mirror image, so its winding is reversed until the end of this
    // branch.
    if (m > 0.0f) bld.glFrontFace(GL_CCW);
    const int S = std::min(p.s_dim, part_sections), R = std::min(p.r_dim, part_points);
    const float dih = w.dihed_design / rad_to_deg;
    const float sbrk_rat = f ? f->sbrkrat : 0.0f;
    // Element e owns rows 2e and 2e + 1, so eight rows make four elements and an odd last row is
    // left out.
    for (int e = 0; 2 * e + 1 < S && e < wing_els; ++e) {
      const int ra = 2 * e, rb = 2 * e + 1;
      bld.glPushMatrix();
      // Incidence turns the element about a point a quarter of Croot from the first rib's arms, on
      // a span axis tilted by the dihedral. Moving there, turning and moving back keeps that point
      // fixed.
      if (std::fabs(w.inc_incid[e]) > 0.01f && m != 0.0f) {
        const float px = w.crib_x_arm[0], py = w.crib_y_arm[0], pz = w.crib_z_arm[0] + w.Croot / 4.0f;
        bld.glTranslatef(px, py, pz);
        bld.glRotatef(w.inc_incid[e], std::cos(dih), m * std::sin(dih), 0.0f);
        bld.glTranslatef(-px, -py, -pz);
      }
      float d = 0.0f;
      if (fw) {
        const struct {
          const int* on;
          float deg;
        } controls[] = {{w.ailn1, fw->aileron1_deg}, {w.ailn2, fw->aileron2_deg},  {w.elev1, fw->elevator1_deg},
                        {w.elev2, fw->elevator2_deg}, {w.rudd1, fw->rudder1_deg},   {w.rudd2, fw->rudder2_deg},
                        {w.flap1, fw->flap1_deg},     {w.flap2, fw->flap2_deg}};
        // The last match in the table wins, so an element marked for both ailn1 and flap1 follows
        // the flap.
        for (const auto& c : controls)
          if (c.on[e]) d = c.deg;
      }
      const bool has_flap = w.flap1[e] || w.flap2[e];
      // A removed flap also counts as deflected, so the wing is cut at the hinge and nothing is
      // drawn behind it.
      const bool deflected = std::fabs(d) > 0.0f || (has_flap && flap_removed);
      strip(bld, p, ra, rb, 0, R - 1, deflected ? skip_trail : skip_hinge, false);
      if (deflected && !(has_flap && flap_removed)) {
        bld.glPushMatrix();
        const float* o = w.co_xyz[ra];
        bld.glTranslatef(o[0], o[1], o[2]);
        bld.glRotatef(d, m * w.ca_xyz[ra][0], m * w.ca_xyz[ra][1], m * w.ca_xyz[ra][2]);
        bld.glTranslatef(-o[0], -o[1], -o[2]);
        strip(bld, p, ra, rb, hinge_up, hinge_dn, skip_none, false);
        for (const int row : {0, S - 1})
          if (row == ra || row == rb) cap(bld, p, row, [](int j) { return j < hinge_up || j > hinge_dn; }, nullptr);
        bld.glPopMatrix();
        // Type 5 flaps also keep an unturned copy of this stretch of the ring, which is why it
        // follows the pop.
        if ((w.flap1[e] && acf_flap1_type == 5) || (w.flap2[e] && acf_flap2_type == 5))
          strip(bld, p, ra, rb, hinge_up, std::min(9, R - 1), skip_none, false);
      }
      // The vertical stabilisers take the branch below, where one deflection opens panels on both
      // sides with opposite signs.
      if (fw && n != vert_stab_1 && n != vert_stab_2 && sbrk_rat > 0.01f) {
        if (w.sbrk1[e])
          plot_sbrk(n, ra, speed_brake_hinge(control_crat(n, static_cast<float>(e), control_sbrk1)), 1, -fw->speedbrake1_deg,
                    builder, "");
        if (w.sbrk2[e])
          plot_sbrk(n, ra, speed_brake_hinge(control_crat(n, static_cast<float>(e), control_sbrk2)), 1, -fw->speedbrake2_deg,
                    builder, "");
      } else if (fw && sbrk_rat > 0.01f && (w.sbrk1[e] || w.sbrk2[e])) {
        const float sd = w.sbrk1[e] ? fw->speedbrake1_deg : fw->speedbrake2_deg;
        plot_sbrk(n, ra, 5.0f, 1, -sd, builder, "");
        plot_sbrk(n, ra, 8.0f, -1, sd, builder, "");
      }
      if (fw && w.yawbr[e] && fw->yawbrake_deg > 0.01f) {
        plot_sbrk(n, ra, 5.0f, 1, -fw->yawbrake_deg, builder, "");
        plot_sbrk(n, ra, 8.0f, -1, fw->yawbrake_deg, builder, "");
      }
      // Spoilers are sent even at zero deflection, unlike the speed brakes, slats and yaw brake,
      // which wait for more than 0.01.
      if (fw && w.spoi1[e])
        plot_sbrk(n, ra, speed_brake_hinge(control_crat(n, static_cast<float>(e), control_spoiler1)), 1, -fw->spoiler1_deg,
                  builder, "");
      if (fw && w.spoi2[e])
        plot_sbrk(n, ra, speed_brake_hinge(control_crat(n, static_cast<float>(e), control_spoiler2)), 1, -fw->spoiler2_deg,
                  builder, "");
      if (f && w.slat1[e] && f->slatrat > 0.01f) plot_sbrk(n, ra, 11.0f, 1, f->slatrat * 120.0f, builder, "");
      if (ra == 0) {
        const float nrm[3] = {-m * std::sin(dih), std::cos(dih), 0.0f};
        cap(bld, p, 0, deflected ? skip_trail : skip_hinge, nrm);
      }
      if (rb == S - 1) {
        const float nrm[3] = {m * std::sin(dih), std::cos(dih), 0.0f};
        cap(bld, p, S - 1, deflected ? skip_trail : skip_hinge, nrm);
      }
      bld.glPopMatrix();
    }
    if (m > 0.0f) bld.glFrontFace(GL_CW);
  }

  bld.glPopMatrix();
  // plot_overlay_shadow sets its own colour once for all parts, so resetting it here would spoil
  // the rest of the shadow.
  if (!zav_silhouette)
    colr.set_rgba(colr.slots[colr_airframe][0], colr.slots[colr_airframe][1], colr.slots[colr_airframe][2], 1.0f, 1);
}
