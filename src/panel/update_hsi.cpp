/*
 * Draws the horizontal situation indicators for a navigation source that is fixed by the type or
 * chosen by the side's selector. update_HSI resolves the type, source and heading first. Glass
 * types then pack their values into an hsi_frame for update_glass_HSI, while mechanical ones are
 * layered here: card, pointers, flags, face, source mark, readouts and knobs. Small index helpers
 * map a source to its place in the receiver and course tables, and the course must be carried over
 * before it is read for drawing.
 */
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "panel/update_hsi_glass.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr int ahrs_pilot_gyro = 0, electric_pilot_gyro = 2;  // in the attitude table, then the copilot's
constexpr float heading_flag_deg = 5.0f;
constexpr float dme_max_nm = 99.0f;
// Number of pictures in the strip on layer 1 that holds the pointers, flags and source marks.
constexpr int frames = 12;
constexpr int fail_efis_mfd = 52;

enum class source_kind { nav1, nav2, selected };
enum class make { GA, BC, HM, glass };

// The maker decides the placement of source marks, flags and readouts, and glass selects the other
// drawing path, where the knob positions are not used.
struct hsi {
  int type;
  source_kind source;
  make maker;
  float course_knob_x, course_knob_y, heading_knob_x, heading_knob_y;
};

constexpr hsi hsis[] = {
    {inst_ins_HSI_1_GA, source_kind::nav1, make::GA, -55, -59, 55, -59},
    {inst_ins_HSI_1_BC, source_kind::nav1, make::BC, 55, -57, -55, -57},
    {inst_ins_HSI_1_HM, source_kind::nav1, make::HM, -55, -67, 55, -67},
    {inst_ins_HSI_2_GA, source_kind::nav2, make::GA, -55, -59, 55, -59},
    {inst_ins_HSI_2_BC, source_kind::nav2, make::BC, 55, -57, -55, -57},
    {inst_ins_HSI_2_HM, source_kind::nav2, make::HM, -55, -67, 55, -67},
    {inst_ins_HSI_12GPS_GA, source_kind::selected, make::GA, -55, -59, 55, -59},
    {inst_ins_HSI_12GPS_BC, source_kind::selected, make::BC, 55, -57, -55, -57},
    {inst_ins_HSI_12GPS_HM, source_kind::selected, make::HM, -55, -67, 55, -67},
    {inst_ins_HSI_gls_GA, source_kind::selected, make::glass, 0, 0, 0, 0},
    {inst_ins_HSI_gls_BC, source_kind::selected, make::glass, 0, 0, 0, 0},
    {inst_ins_HSI_gls_HM, source_kind::selected, make::glass, 0, 0, 0, 0},
    {inst_ins_HSI_Sandel, source_kind::selected, make::glass, 0, 0, 0, 0},
    {inst_IOS_hsi, source_kind::selected, make::glass, 0, 0, 0, 0},
};

// The HSI source seen last, -1 before the first.
int w_prev = -1;

const hsi* find_hsi(int type)
{
  for (const hsi& h : hsis)
    if (h.type == type) return &h;
  return nullptr;
}

// The index of source s (0 NAV 1, 1 NAV 2, 4 and 5 GPS) in the three-entry
// receiver tables and in the course table.
int receiver_of(int s) { return s == 0 || s == 1 ? s : 2; }
// GPS sources share course entry 5, although their deflections are at index 2, so the two helpers
// are not interchangeable.
int course_of(int s) { return s == 0 || s == 1 ? s : 5; }
// Sources outside the receiver table give 0, a code that counts as no glideslope.
int nav_type_of(int s) { return s >= 0 && s < navi_receivers ? navi.nav_type[s] : 0; }

float wrap180(float a)
{
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 345 becomes
  // -15. Without this, headings on either side of north would look far apart.
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

void readouts(const hsi& h, int s, int side)
{
  const auto t = static_cast<std::size_t>(h.type);
  const float d[4] = {h.maker == make::BC ? -39.0f : -49.0f, h.maker == make::BC ? 65.0f : 77.0f,
                      h.maker == make::BC ? 39.0f : 49.0f, h.maker == make::BC ? 65.0f : 77.0f};
  float* spec[4] = {&cus_dat_9[t], &cus_dat10[t], &cus_dat11[t], &cus_dat12[t]};
  // A position of 0 counts as unset and is replaced in the table itself, so the maker's default
  // stays for later updates. The entries are the x and y of the distance, then of the course.
  for (int i = 0; i < 4; ++i)
    if (*spec[i] == 0.0f) *spec[i] = d[i];
  const int r = receiver_of(s);
  if (s >= 0 && s < navi_receivers && navi.has_dme[s] != 0) {
    // Held to 0 to 99 so that the value fits its window.
    const float nm = std::fmin(std::fmax(navi.dme_dist_m[r], 0.0f), dme_max_nm);
    NUM_plot_number(*spec[0] - 8.0f, *spec[1], nm, 3, 1, 0, 6, 1, 0);
  }
  float course = std::fmod(navi.obs_course[side][course_of(s)], 360.0f);
  // fmod leaves a negative course negative, so -10 has to be brought to 350 for display.
  if (course < 0.0f) course += 360.0f;
  NUM_plot_number(*spec[2] - 8.0f, *spec[3], course, 3, 0, 0, 6, 1, 0);
}

bool glideslope_received(int s)
{
  const int code = nav_type_of(s);
  if (s == 0 || s == 1) return code == 6 || code == 10;
  // A GPS source needs both the course type and a reported glideslope.
  return (s == 4 || s == 5) && code == navi_type_gps_course && navi.gps_has_glideslope != 0;
}

void glass_frame(const hsi& h, int s, int side, float hdg)
{
  const auto t = static_cast<std::size_t>(h.type);
  // Two of the glass types can switch to the arc layout, which has its own centre in cus_dat_3 and
  // cus_dat_4.
  const bool arc = navi.hsi_is_arc != 0 && (h.type == inst_ins_HSI_gls_BC || h.type == inst_ins_HSI_gls_HM);
  hsi_frame f{};
  f.side = side;
  f.source = s;
  f.cx = arc ? cus_dat_3[t] : cus_dat_1[t];
  f.cy = h.type == inst_IOS_hsi ? 2.0f : (arc ? cus_dat_4[t] : cus_dat_2[t]);
  f.heading = hdg;
  // Course and bug are passed relative to the heading, as angles from the top of the display.
  f.course = navi.obs_course[side][course_of(s)] - hdg;
  f.bug = (side == 0 ? otto.heading_mag : otto.heading_mag2) - hdg;
  const bool power = inst.pwr_avio != 0;
  const int r = receiver_of(s);
  // Without avionics power the deflections are zero, so the bars rest centred.
  f.d = power ? navi.hdef_dot[side][r] * cus_dat_7[t] : 0.0f;
  f.g = power ? navi.vdef_dot[side][r] * cus_dat_8[t] : 0.0f;
  f.glideslope = glideslope_received(s);
  update_glass_HSI(h.type, f);
}

}  // namespace

void update_HSI()
{
  const hsi* h = find_hsi(inst.ins_type);
  if (h == nullptr) {
    std_ins_bad_type("Bad HSI type!", __LINE__);
    return;
  }
  const int side = navi.instrument_side == 0 ? 0 : 1;
  const bool glass = h->maker == make::glass;
  const int s = h->source == source_kind::nav1 ? 0 : h->source == source_kind::nav2 ? 1 : navi.hsi_selector[side];
  const auto t = static_cast<std::size_t>(h->type);
  const float cx = cus_dat_1[t], cy = h->type == inst_IOS_hsi ? 2.0f : cus_dat_2[t];

  // Glass displays read the AHRS gyro and mechanical ones the electric gyro.
  ins_val(0) = indi.attitude[(glass ? ahrs_pilot_gyro : electric_pilot_gyro) + side][0];
  const float hdg = ins_val(0);
  if (glass) {
    if (!flt.empty() && flt[0].broken(0, fail_efis_mfd, 0) != 0) return;
    glass_frame(*h, s, side, hdg);
    return;
  }

  if (hard.eq_G1000 == 0) {
    if (w_prev < 0) w_prev = s;
    // On a change of source the course moves along, so the pointer does not jump: going from NAV 1
    // (0) to GPS (4) copies course entry 0 to entry 5.
    if (s != w_prev) {
      navi.obs_course[0][course_of(s)] = navi.obs_course[0][course_of(w_prev)];
      w_prev = s;
    }
  }

  plot_ins_overlay(cx, cy, -hdg, 0.0f, 1.0f, 0, 1, 0);
  const int r = receiver_of(s);
  const float c = navi.obs_course[side][course_of(s)] - hdg;
  const float b = (side == 0 ? otto.heading_mag : otto.heading_mag2) - hdg;
  const bool power = inst.pwr_avio != 0;
  const float d = power ? navi.hdef_dot[side][r] * cus_dat_7[t] : 0.0f;
  const float g = power ? navi.vdef_dot[side][r] * cus_dat_8[t] : 0.0f;
  const float cr = c * deg_to_rad;
  const float nf = static_cast<float>(frames);
  // Picture 0 of 6 on a strip of twelve spans the first two pictures, which is why the later
  // indices start at 2.
  plot_ins_overlay(cx, cy, c, 0.0f, 6.0f, 0, 1, 1);
  // The bar slides at right angles to the course pointer: at c = 0 it moves along x by d, at c =
  // 90 it moves along y by -d.
  plot_ins_overlay(cx + d * std::cos(cr), cy - d * std::sin(cr), c, 2.0f, nf, 0, 1, 1);
  plot_ins_overlay(cx, cy, b, 5.0f, nf, 0, 1, 1);
  const int fromto = navi.fromto[side][r];
  if (fromto == 1) plot_ins_overlay(cx, cy, c, 3.0f, nf, 0, 1, 1);
  if (fromto == 2) plot_ins_overlay(cx, cy, c, 4.0f, nf, 0, 1, 1);
  // With neither direction indicated, the navigation flag takes the place of the pointer.
  if (fromto == 0) plot_ins_overlay(-30.0f, 40.0f, 0.0f, 10.0f, nf, 0, 0, 1);
  // Without an aircraft the gyro is compared with itself, so the heading flag depends on power
  // alone.
  const float magpsi = flt.empty() ? hdg : flt[0].magpsi;
  // The flag marks a gyro that has drifted more than 5 degrees from the magnetic heading, measured
  // the short way round.
  if (std::fabs(wrap180(hdg - magpsi)) > heading_flag_deg || !power)
    plot_ins_overlay(30.0f, 40.0f, 0.0f, 11.0f, nf, 0, 0, 1);

  const bool glideslope = glideslope_received(s);
  const float p = cus_dat_5[t], q = h->maker == make::GA ? cus_dat_5[t] - 2.0f : cus_dat_5[t];
  const float gy = cus_dat_6[t];
  if (glideslope) {
    plot_ins_overlay(-p, gy - g, 0.0f, 8.0f, nf, 0, 1, 1);
    // The right-hand pointer is the left one turned by 180 degrees, so that both point inwards.
    plot_ins_overlay(p, gy - g, 180.0f, 8.0f, nf, 0, 1, 1);
  } else {
    // Without a glideslope, flags stand where the pointers would be, two units further in on the
    // GA make.
    plot_ins_overlay(-q, gy, 0.0f, 9.0f, nf, 0, 0, 1);
    plot_ins_overlay(q, gy, 0.0f, 9.0f, nf, 0, 0, 1);
  }

  // The face goes over the card, pointers and flags; the source mark and readouts follow so that
  // it does not cover them.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 2);
  if (h->source == source_kind::selected) {
    // GPS has no mark on these faces, so its selection shows as neither NAV 1 nor NAV 2 being
    // marked.
    if (s == 0 || s == 1) {
      const float frame = s == 0 ? 6.0f : 7.0f;
      if (h->maker == make::GA) plot_ins_overlay(-54.0f, 54.0f, 0.0f, frame, nf, 0, 0, 1);
      if (h->maker == make::BC) plot_ins_overlay(-57.0f, 42.0f, 0.0f, frame, nf, 0, 0, 1);
      if (h->maker == make::HM) plot_ins_overlay(s == 0 ? 60.0f : -60.0f, 53.0f, 0.0f, frame, nf, 0, 0, 1);
    }
  } else {
    plot_ins_overlay(0.0f, 0.0f, 0.0f, h->source == source_kind::nav1 ? 6.0f : 7.0f, nf, 0, 0, 1);
  }
  if (h->maker != make::GA && power) readouts(*h, s, side);
  update_rhe(h->course_knob_x, h->course_knob_y, inst_rhe_OBS_any_GA);
  update_rhe(h->heading_knob_x, h->heading_knob_y, inst_rhe_DG_hdg);
}
