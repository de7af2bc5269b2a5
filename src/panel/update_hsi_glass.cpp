/*
 * Draws the moving parts of a glass HSI in layers: the card, course and deviation symbols, bearing
 * pointers, track and wind markers, then readouts and labels, and last the cover and the
 * glideslope. update_glass_HSI works out the angles and hands strip frames to frame(), digits to
 * number() and sprite rectangles to label(). pointer_of resolves each bearing pointer once, and
 * the symbols, readouts and labels share that result. Types with an arc variant are clipped up to
 * the labels, and the clip ends before the cover is drawn. The inputs are the caller's hsi_frame
 * and the shared navi, indi, flt and inst state.
 */
#include "panel/update_hsi_glass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr float kts_per_msc = 1.9438444f;
constexpr int ahrs_pilot_gyro = 0;
// Offset of the second symbol set in a strip: f_course is frame 0 in the first set and frame 12 in
// the second.
constexpr int rose_base = 12;
constexpr float max_wind_msc = 999.0f;

// The order is the order of the symbols in the strip, since each value is added to the set's base
// and used directly as a frame index.
enum frame_offset {
  f_course, f_dev_bar, f_dev_scale, f_to, f_from, f_pointer1, f_pointer2, f_wind, f_bug, f_gs_pointer, f_gs_mark, f_track
};

// Frames of the type's strip in slot 1 (the count of Part of the type table).
int strip_frames(int type)
{
  // The counts cover the highest index asked for: 23 (rose_base + f_track) on the arc types, 22 on
  // inst_IOS_hsi and 10 (f_gs_mark) on the others.
  switch (type) {
    case inst_ins_HSI_gls_BC: return 26;
    case inst_ins_HSI_gls_HM:
    case inst_IOS_hsi: return 27;
    default: return 13;
  }
}

bool has_arc(int type) { return type == inst_ins_HSI_gls_BC || type == inst_ins_HSI_gls_HM; }

// Both ends are kept, so 180 and -180 stay as they are, while 350 becomes -10.
float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}
float wrap360(float a)
{
  while (a >= 360.0f) a -= 360.0f;
  while (a < 0.0f) a += 360.0f;
  return a;
}

// The codes that get a deviation bar and to/from symbols. Code 2, the NDB kind below, is not among
// them, so such a source shows just the course symbol and the scale.
bool course_code(int code) { return code == 3 || code == 4 || code == 5 || code == 10 || code == 21; }
// An index outside the table gives 0, which neither course_code nor kind_of accepts, so callers
// may pass an unchecked source.
int code_of(int receiver) { return receiver >= 0 && receiver < navi_receivers ? navi.nav_type[receiver] : 0; }

// A label's rows by the kind of what is received: VOR (3), localizer (4, 5,
// 10) or NDB (2); -1 for anything else.
int kind_of(int code)
{
  if (code == 3) return 0;
  if (code == 4 || code == 5 || code == 10) return 1;
  if (code == 2) return 2;
  return -1;
}

struct pointer {
  int receiver = -1;  // -1: none shown
  int code = 0;
  float bearing = 0.0f;
};

// A selection of 2 takes the NAV receiver and 0 the ADF, with which choosing number 1 or 2; other
// selections show no pointer. A receiver whose code is 0 is dropped too, so callers need to test
// only receiver >= 0.
pointer pointer_of(int side, int which)
{
  pointer p;
  const int sel = navi.efis_selection[side][which];
  if (sel == 2) p.receiver = which == 0 ? navi_nav1 : navi_nav2;
  if (sel == 0) p.receiver = which == 0 ? navi_adf1 : navi_adf2;
  if (p.receiver < 0) return p;
  p.code = code_of(p.receiver);
  if (p.code == 0) p.receiver = -1;
  // Index 0 merely keeps the read inside the array when the receiver was just dropped; callers
  // ignore the bearing then.
  p.bearing = navi.dir_degt[p.receiver >= 0 ? p.receiver : 0];
  return p;
}

void frame(float x, float y, float angle, int f, int n, int rotate)
{
  plot_ins_overlay(x, y, angle, static_cast<float>(f), static_cast<float>(n), 1, rotate, 1);
}

void number(float x, float y, float v, int places, int decimals, int row, int rows)
{
  NUM_plot_number(x, y, v, places, decimals, row, static_cast<float>(rows), 1, 0.0f);
}

float dme_of(int receiver) { return receiver >= 0 && receiver < navi_receivers ? navi.nav1_dme_dist_m[receiver] : 0.0f; }

// The source label, the sprite's columns and rows by label index.
struct cut {
  float left, right, bottom, top;
};

void label(float x, float y, const cut& c) { plot_ins_overlay_stpix(x, y, c.left, c.right, c.bottom, c.top, 1, 1); }

// Label index: 0..2 NAV 1 by kind, 3..5 NAV 2 by kind, 6 GPS.
int source_label(int s)
{
  if (s == 4 || s == 5) return 6;
  if (s != 0 && s != 1) return -1;
  const int k = kind_of(code_of(s));
  // NAV 2 (s = 1) on a localizer (k = 1) gives 3 * 1 + 1 = 4.
  return k < 0 ? -1 : 3 * s + k;
}

// The column pair comes from the table, and the row is one of two bands: VOR and NDB labels use
// 96..128, localizer and GPS labels 64..96. Label 4 is therefore columns 184..192, rows 64..96.
cut ga_source_cut(int l)
{
  static constexpr float col[7][2] = {{176, 184}, {176, 184}, {192, 200}, {184, 192}, {184, 192}, {200, 208}, {192, 200}};
  const bool high = l == 0 || l == 2 || l == 3 || l == 5;
  return {col[l][0], col[l][1], high ? 96.0f : 64.0f, high ? 128.0f : 96.0f};
}

// l must be 7..12: 7..9 are pointer 1 by kind and 10..12 pointer 2 by kind. For example, 11 reads
// rows[4], which is 3..13.
cut ga_pointer_cut(int l)
{
  static constexpr float rows[6][2] = {{53, 63}, {33, 43}, {43, 53}, {23, 33}, {3, 13}, {13, 23}};
  return {176, 208, rows[l - 7][0], rows[l - 7][1]};
}

void labels(int type, int s, const pointer p[2])
{
  const int src = source_label(s);
  // An unknown kind (-1) turns into 6 for pointer 1 and 9 for pointer 2, which is why the tests
  // below start at 7 and 10 rather than at 0.
  const int pl[2] = {p[0].receiver >= 0 ? 7 + kind_of(p[0].code) : -1, p[1].receiver >= 0 ? 10 + kind_of(p[1].code) : -1};
  if (type == inst_ins_HSI_gls_GA || type == inst_ins_HSI_Sandel) {
    if (src >= 0) label(-65.0f, type == inst_ins_HSI_gls_GA ? 0.0f : 30.0f, ga_source_cut(src));
    const float px = type == inst_ins_HSI_gls_GA ? 35.0f : 55.0f, py = type == inst_ins_HSI_gls_GA ? -60.0f : -46.0f;
    if (pl[0] >= 7) label(-px, py, ga_pointer_cut(pl[0]));
    if (pl[1] >= 10) label(px, py, ga_pointer_cut(pl[1]));
  } else if (type == inst_ins_HSI_gls_BC) {
    static constexpr float src_rows[6][2] = {{60, 72}, {12, 24}, {36, 48}, {48, 60}, {0, 12}, {24, 36}};
    // The table ends at NAV 2's kinds, so the GPS label (6) has to be kept out of it.
    if (src >= 0 && src <= 5) label(-55.0f, -55.0f, {288, 312, src_rows[src][0], src_rows[src][1]});
    static constexpr float ptr_rows[3][2] = {{188, 216}, {134, 162}, {162, 188}};
    if (pl[0] >= 7) label(-60.0f, 20.0f, {288, 300, ptr_rows[pl[0] - 7][0], ptr_rows[pl[0] - 7][1]});
    if (pl[1] >= 10) label(-60.0f, -20.0f, {300, 312, ptr_rows[pl[1] - 10][0], ptr_rows[pl[1] - 10][1]});
  } else if (type == inst_ins_HSI_gls_HM) {
    static constexpr float src_rows[5][2] = {{90, 108}, {54, 72}, {0, 0}, {72, 90}, {36, 54}};
    // Entry 2, NAV 1 on an NDB, is an empty placeholder and is skipped; the upper limit leaves out
    // labels 5 and 6, which have no row.
    if (src >= 0 && src <= 4 && src != 2) label(60.0f, -58.0f, {288, 324, src_rows[src][0], src_rows[src][1]});
    static constexpr float p1_rows[3][2] = {{90, 108}, {54, 72}, {18, 36}};
    static constexpr float p2_rows[3][2] = {{72, 90}, {36, 54}, {0, 18}};
    if (pl[0] >= 7) {
      const int k = pl[0] - 7;
      // An NDB label (k = 2) goes to the lower left, where pointer 2's sits 10 units below pointer
      // 1's; other kinds go to the upper corners, pointer 1 on the left and pointer 2 on the
      // right.
      label(k == 2 ? -52.0f : -56.0f, k == 2 ? -48.0f : 44.0f, {288, 324, p1_rows[k][0], p1_rows[k][1]});
    }
    if (pl[1] >= 10) {
      const int k = pl[1] - 10;
      label(k == 2 ? -52.0f : 56.0f, k == 2 ? -58.0f : 44.0f, {288, 324, p2_rows[k][0], p2_rows[k][1]});
    }
    if (navi.hsi_is_arc != 0) {
      const int ft = navi.fromto[0][s == 0 || s == 1 ? s : 2];
      if (ft == 1) label(-30.0f, 30.0f, {288, 324, 198, 216});
      if (ft == 2) label(-30.0f, 30.0f, {288, 324, 180, 198});
    }
  }
}

void readouts(int type, const hsi_frame& f, const pointer p[2], float wind_kts)
{
  const int s = f.source;
  const int side = f.side;
  // Each NAV receiver has its own course slot; every other source reads slot 5.
  const int course_slot = s == 0 || s == 1 ? s : 5;
  const float course = wrap360(navi.obs_course[side][course_slot]);
  // f.bug is an angle on the turned card, so the heading is added back to get the dialled value:
  // 350 + 20 = 370 reads as 10.
  const float bug = wrap360(f.bug + f.heading);
  // The range test comes first so that a source outside the receiver table never indexes has_dme.
  const bool dme = s >= 0 && s < navi_receivers && navi.has_dme[s] != 0;
  switch (type) {
    case inst_ins_HSI_gls_GA:
      number(-48, 59, course, 3, 0, 12, 15);
      number(-54, 51, wind_kts, 2, 0, 6, 15);
      number(28, 59, dme_of(s), 4, 1, 8, 15);
      number(38, 51, s >= 0 && s < navi_receivers ? navi.nav1_dme_speed_kts[s] : 0.0f, 3, 0, 3, 15);
      number(47, -45, bug, 3, 0, 0, 15);
      break;
    case inst_ins_HSI_gls_BC:
      number(54, 56, wind_kts, 2, 0, 3, 9);
      number(-63, 50, dme_of(s), 3, 1, 5, 9);
      number(48, -54, course, 3, 0, 0, 9);
      break;
    case inst_ins_HSI_gls_HM:
      number(-65, -30, wind_kts, 2, 0, 0, 9);
      number(-7, 58, wrap360(f.heading), 3, 0, 2, 9);
      // These distances belong to the receivers behind the two bearing pointers, not to the course
      // source.
      if (p[0].receiver >= 0) number(-65, 60, dme_of(p[0].receiver), 3, 1, 5, 9);
      if (p[1].receiver >= 0) number(46, 60, dme_of(p[1].receiver), 3, 1, 5, 9);
      break;
    case inst_ins_HSI_Sandel: {
      number(-7, 66, wrap360(f.heading), 3, 0, 15, 18);
      number(-50, 50, course, 3, 0, 6, 18);
      number(45, 50, bug, 3, 0, 12, 18);
      if (dme) {
        number(-60, 60, dme_of(s), 3, 1, 3, 18);
        // Source 4 shows the aircraft's own ground speed, converted from m/s, as long as an
        // aircraft exists; otherwise the speed comes from the DME table.
        const float speed = s == 4 && !flt.empty() ? flt[0].groundspeed * kts_per_msc : navi.nav1_dme_speed_kts[s];
        number(35, 60, speed, 3, 0, 9, 18);
      }
      if (p[0].receiver >= 0) {
        number(-65, -54, dme_of(p[0].receiver), 3, 1, 0, 18);
        // The pointer's bearing is relative to the aircraft, so the heading is added: 300 + 90 =
        // 390 reads as 30.
        number(-59, -62, wrap360(p[0].bearing + f.heading), 3, 0, 0, 18);
      }
      if (p[1].receiver >= 0) {
        number(46, -54, dme_of(p[1].receiver), 3, 1, 0, 18);
        number(46, -62, wrap360(p[1].bearing + f.heading), 3, 0, 0, 18);
      }
      break;
    }
    default:
      break;
  }
}

// The glideslope mark's condition on the types without an arc variant.
bool localizer_tuned(int s)
{
  if (s == 0 || s == 1) {
    const int code = code_of(s);
    // NAV 1 and NAV 2 keep the tested frequency in entries 0 and 2. Codes 6 and 10, which
    // update_VOR counts as a glide slope received, turn the mark off even on a localizer
    // frequency.
    return hsi_localizer_freq(navi.nav_freq[2 * s]) && code != 6 && code != 10;
  }
  return (s == 4 || s == 5) && navi.gps_has_glideslope != 0 && code_of(s) != navi_type_gps_course;
}

}  // namespace

bool hsi_localizer_freq(int freq)
{
  if (freq < 10810 || freq > 11195) return false;
  const int h = freq % 100;
  // The tenths digit must be odd and the last digit 0 or 5: 11035 leaves h = 35 and passes, 11020
  // leaves h = 20 and fails.
  return h % 10 == 0 ? (h / 10) % 2 == 1 : (h % 10 == 5 && (h / 10) % 2 == 1);
}

void update_glass_HSI(int type, const hsi_frame& f)
{
  inst.set_lit_col(1);
  const int n = strip_frames(type);
  const bool arc_type = has_arc(type);
  const bool arc = arc_type && navi.hsi_is_arc != 0;
  // Strips of the arc types hold the arc symbols first and the rose symbols from frame 12.
  // inst_IOS_hsi uses the second set at all times, and the remaining types have one set starting
  // at 0.
  const int B = (arc_type && !arc) || type == inst_IOS_hsi ? rose_base : 0;
  const auto t = static_cast<std::size_t>(type);
  const int s = f.source, side = f.side;
  const float cx = f.cx, cy = f.cy, c = f.course;
  // The side's gyro heading, used for the track and wind angles; the card itself turns by
  // f.heading.
  const float H = indi.attitude[ahrs_pilot_gyro + side][0];

  const bool clip = arc_type;
  if (clip) {
    const float s2 = inst.ins_size;
    // Slot 2 holds two cover frames side by side, so half its width is one frame. A 512 by 256
    // slot at size 1 clips to 256 by 256, centred on the instrument.
    const float w = inst.slot_w[2] * 0.5f * s2, h2 = inst.slot_h[2] * s2;
    OGL_scissors(-w / 2.0f, -h2 / 2.0f, w, h2);
  }
  if (arc_type)
    plot_ins_overlay(cx, cy, -f.heading, arc ? 0.0f : 1.0f, 2.0f, 1, 1, 0);
  else
    plot_ins_overlay(cx, cy, -f.heading, 0.0f, 1.0f, 1, 1, 0);

  const int code = code_of(s);
  const float cr = c * deg_to_rad;
  frame(cx, cy, c, B + f_course, n, 1);
  // The bar keeps the course angle and shifts at right angles to it: d = 10 moves it 10 along x at
  // c = 0, and 10 down at c = 90.
  if (course_code(code)) frame(cx + f.d * std::cos(cr), cy - f.d * std::sin(cr), c, B + f_dev_bar, n, 1);
  frame(cx, cy, c + 90.0f, B + f_dev_scale, n, 1);
  // Vertical deviation reuses the bar and scale frames, turned a quarter from their lateral use;
  // the bar shifts along the course axis, downwards for positive g at c = 0.
  if (type == inst_ins_HSI_Sandel && f.glideslope) {
    frame(cx - f.g * std::sin(cr), cy - f.g * std::cos(cr), c + 90.0f, B + f_dev_bar, n, 1);
    frame(cx, cy, c, B + f_dev_scale, n, 1);
  }
  if (course_code(code)) {
    // Each NAV receiver has its own to/from entry and other sources share entry 2. A value of 1
    // draws the TO symbol, 2 the FROM symbol, and others neither.
    const int ft = navi.fromto[side][s == 0 || s == 1 ? s : 2];
    if (ft == 1) frame(cx, cy, c, B + f_to, n, 1);
    if (ft == 2) frame(cx, cy, c, B + f_from, n, 1);
  }
  frame(cx, cy, f.bug, B + f_bug, n, 1);
  if (arc_type) {
    const float gs_kts = flt.empty() ? 0.0f : flt[0].groundspeed * kts_per_msc;
    // Weight of the track against the heading: 0 up to 1 kt, 1 from 2 kt, so the marker doesn't
    // swing about at a standstill.
    const float tr = std::clamp(gs_kts - 1.0f, 0.0f, 1.0f);
    const float mag_track = flt.empty() ? H : flt[0].hpath + (flt[0].magpsi - flt[0].psi);
    // The blend takes the short way round. With H = 350, a track of 10 and 1.5 kt, wrap180(-340)
    // is 20, half of it is 10, and 360 wraps to 0.
    const float trk = wrap360(H + tr * wrap180(mag_track - H));
    frame(cx, cy, trk - f.heading, B + f_track, n, 1);
  }
  const pointer p[2] = {pointer_of(side, 0), pointer_of(side, 1)};
  if (p[0].receiver >= 0) frame(cx, cy, p[0].bearing, B + f_pointer1, n, 1);
  if (p[1].receiver >= 0) frame(cx, cy, p[1].bearing, B + f_pointer2, n, 1);

  const float w = std::clamp(indi.wind_speed_kts, 0.0f, 1.0f);
  // Below 1 kt the arrow eases back to 180, straight down. With a wind heading 20 degrees above H
  // it stands at 200 in full wind and at 190 at 0.5 kt.
  const float wind_angle = 180.0f + w * (indi.wind_heading_deg_mag - H);
  float wind_msc = 0.0f;
  if (!flt.empty()) wind_msc = std::hypot(flt[0].wind.wind_now_x_msc, flt[0].wind.wind_now_z_msc);
  const float wind_kts = std::min(wind_msc, max_wind_msc) * kts_per_msc;
  static constexpr struct {
    int type;
    float x, y;
  } wind_arrows[] = {{inst_ins_HSI_gls_GA, -60, 50}, {inst_ins_HSI_gls_BC, 60, 44}, {inst_ins_HSI_gls_HM, -60, -20}};
  for (const auto& a : wind_arrows)
    if (a.type == type) frame(a.x, a.y, wind_angle, B + f_wind, n, 1);
  readouts(type, f, p, wind_kts);
  labels(type, s, p);

  // From here on drawing is unclipped, so the cover and the glideslope symbols may lie outside the
  // box.
  if (clip) OGL_scissors_end();
  if (arc_type)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, arc ? 0.0f : 1.0f, 2.0f, 1, 0, 2);
  else
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 2);

  const float sp5 = cus_dat_5[t], sp6 = cus_dat_6[t];
  // x of the glideslope mark relative to the pointer's: 4 units left on the BC type, the same on
  // HM and inst_IOS_hsi, 8 units right on the others.
  const float q = type == inst_ins_HSI_gls_BC ? sp5 - 4.0f : (type == inst_ins_HSI_gls_HM || type == inst_IOS_hsi ? sp5 : sp5 + 8.0f);
  if (f.glideslope) {
    frame(sp5, sp6 - f.g, 180.0f, B + f_gs_pointer, n, 1);
    // inst_IOS_hsi repeats the pointer, and below the mark, mirrored on the opposite side.
    if (type == inst_IOS_hsi) frame(-sp5, sp6 - f.g, 0.0f, B + f_gs_pointer, n, 0);
  }
  // Arc types show the mark together with the pointer; the others decide it from what is tuned, so
  // it can appear without a pointer.
  const bool mark = arc_type ? f.glideslope : localizer_tuned(s);
  if (mark) {
    frame(q, sp6, 0.0f, B + f_gs_mark, n, 0);
    if (type == inst_IOS_hsi) frame(-q, sp6, 0.0f, B + f_gs_mark, n, 0);
  }
}
