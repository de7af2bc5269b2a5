// The glass primary flight display: attitude with roll scale, slip and
// deviation, vertical speed, a heading-up compass with course, bearing,
// track and heading bug, its readouts and data blocks, eight soft keys and
// three knobs. Its companion display shows the EFIS moving map.
#include "panel/avidyne_pfd.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_click.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int lit = 1;
constexpr int fail_efis_pfd = 51;
constexpr float sheet_frames = 32.0f;
constexpr float face_width_units = 314.0f;
constexpr float highlight_timeout_s = 10.0f;
constexpr int max_alt_marks = 16;
constexpr float mps_to_kts = 1.9438444f;
constexpr float deg = 3.14159265358979f / 180.0f;
constexpr float key_y[4] = {-17.0f, -43.0f, -69.0f, -95.0f};
constexpr const char* labels[pfd_receivers] = {"NAV-1", "NAV-2", "ADF-1", "ADF-2", "GPS-1", "GPS-2"};
constexpr const char* compass_labels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};

// One source slot as read at the start of a frame. The defaults describe a slot that is switched
// off, and drawing code checks used before relying on the other fields.
struct source_record {
  bool used = false;
  int receiver = -1;
  std::string label, ident;
  int type = 0, freq = 0, fromto = 0;
  float course = 0.0f, bearing = 0.0f, hdef = 0.0f, vdef = 0.0f, dme_nm = 0.0f;
  int row = 0;
};

// U scales the layout to the width of the slot and side is 0 for the pilot, 1 for the copilot.
// update_avidyne_PFD sets both on each call before the drawing helpers read them, so several
// displays can share them.
float U = 1.0f;
int side = 0;

// Adding the count after the first remainder keeps values below lo in range. With 0 to 5, 6
// becomes 0 and -1 becomes 5; with -1 to 5, 6 becomes -1.
int wrap_into(int v, int lo, int hi) { return lo + ((v - lo) % (hi - lo + 1) + (hi - lo + 1)) % (hi - lo + 1); }

// The floor handles negative angles too: -10 becomes 350. Non-finite input becomes 0 so it cannot
// spread into later sums.
float wrap_360(float v)
{
  if (!std::isfinite(v)) return 0.0f;
  return v - 360.0f * std::floor(v / 360.0f);
}

// Both GPS receivers share course 5. ADF receivers would also land there, so callers test
// has_course first.
int course_index(int r) { return r == 0 ? 0 : r == 1 ? 1 : 5; }
bool has_course(int r) { return r == 0 || r == 1 || r == 4 || r == 5; }

int receiver_freq(int r)
{
  switch (r) {
    case 0: return navi.nav_freq[0];
    case 1: return navi.nav_freq[2];
    case 2: return navi.adf_freq[0];
    case 3: return navi.adf_freq[2];
    default: return 0;
  }
}

// Gathers what the receiver of a slot reports, for the current side. A slot without a valid
// receiver comes back with used false and only its text row filled in.
source_record record_of(int slot)
{
  source_record s;
  const int r = pfd_source(slot);
  s.row = slot == 0 ? 1 : slot == 1 ? 2 : 0;
  if (r < 0) return s;
  s.used = true;
  s.receiver = r;
  s.label = labels[r];
  s.type = navi.nav_type[r];
  // strnlen bounds the copy when an identifier fills its array with no terminator.
  s.ident.assign(navi.navaid_id[r], strnlen(navi.navaid_id[r], navi_id_chars));
  if (s.type == 3) s.ident = "VOR";
  if (s.type == 5) s.ident = "LOC";
  if (s.type == 4 || s.type == 10) s.ident = "ILS";
  s.freq = receiver_freq(r);
  // From/to and DME use index 0 for NAV-1, 1 for NAV-2 and 2 for GPS. An ADF also yields 1 here,
  // but the has_course tests stop it from reading NAV-2's values.
  const int k = r >= 4 ? 2 : std::min(r, 1);
  s.fromto = has_course(r) ? navi.fromto[side][k] : 0;
  s.course = has_course(r) ? navi.obs_course[side][course_index(r)] : 0.0f;
  s.bearing = navi.nav1_bearing_deg_mag[r];
  s.hdef = navi.nav1_hdef_dot[r][side];
  s.vdef = navi.nav1_vdef_dot[r][side];
  s.dme_nm = has_course(r) ? navi.dme_dist_m[k] : 0.0f;
  return s;
}

// Plots one frame of the shared 32-frame sheet. Callers pass rotate 0 only for parts plotted at
// angle 0.
void strip(float x, float y, float angle, int frame, int rotate = 1)
{
  plot_ins_overlay(x, y, angle, static_cast<float>(frame), sheet_frames, lit, rotate, 1);
}

void text(float x, float y, const std::string& t, int row)
{
  TEXT_plot_string(x, y, t, static_cast<float>(row), 6.0f, lit);
}
void number(float x, float y, float v, int digits, int decimals, int row)
{
  TEXT_plot_number(x, y, v, digits, decimals, static_cast<float>(row), 6.0f, lit);
}

// The attitude with its roll scale, slip, the course source's deviation
// and the vertical speed.
void attitude(const source_record& s0, float pitch, float roll)
{
  // Clips the horizon picture to 60 units above and below the attitude centre at y = 56.
  OGL_scissors(-157.0f * U, -4.0f * U, 314.0f * U, 120.0f * U);
  // The picture moves 2 units per degree of pitch along the rolled vertical. At pitch 10 it sits
  // 20 units below the centre with no roll, and 20 units to the right at roll 90.
  plot_ins_overlay(2.0f * U * pitch * std::sin(roll * deg), 56.0f * U - 2.0f * U * pitch * std::cos(roll * deg), -roll,
                   0.0f, 1.0f, lit, 1, 0);
  OGL_scissors_end();
  // The scale marks turn with the horizon by -roll, while frame 3 below is plotted at a fixed
  // angle as the reference.
  for (const float a : {-45.0f, 0.0f, 45.0f}) strip(0.0f, 56.0f * U, a - roll, 2);
  for (const float a : {-60.0f, -30.0f, 30.0f, 60.0f}) strip(0.0f, 56.0f * U, a - roll, 1);
  for (const float a : {-20.0f, -10.0f, 10.0f, 20.0f}) strip(0.0f, 56.0f * U, a - roll, 0);
  strip(0.0f, 56.0f * U, 0.0f, 3, 0);
  strip(-2.0f * U * indi.slip_deg, 56.0f * U, 0.0f, 4, 0);
  // Only NAV-1 and NAV-2 drive these deviation scales; with any other receiver neither the scales
  // nor their frame 7 substitutes are drawn.
  if (s0.used && (s0.receiver == 0 || s0.receiver == 1)) {
    const int t = s0.type;
    const bool loc = t == 4 || t == 5 || t == 10, gs = t == 6 || t == 10;
    if (loc) strip(0.0f, 8.0f * U, 90.0f, 5);
    if (gs) strip(54.0f * U, 56.0f * U, 0.0f, 5, 0);
    // A deviation moves the marker 11.5 units per dot, so hdef 2 puts it 23 units right. The
    // vertical marker below moves down for a positive vdef.
    if (loc) strip(11.5f * U * s0.hdef, 8.0f * U, 90.0f, 6);
    if (gs) strip(54.0f * U, 56.0f * U - 11.5f * U * s0.vdef, 0.0f, 6, 0);
    if (!loc) strip(0.0f, 8.0f * U, 90.0f, 7);
    if (!gs) strip(54.0f * U, 56.0f * U, 0.0f, 7, 0);
    if (t == 4 || t == 5) text(30.0f * U, 3.0f * U, "loc", 2);
    if (gs) {
      text(30.0f * U, 3.0f * U, "ils", 2);
      text(47.0f * U, 18.0f * U, "ils", 2);
    }
  }
  const float vs = side == 0 ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot;
  // Zero speed lies at 270 degrees and 1000 fpm at 295.2. The second strip shows the autopilot's
  // selected speed on the same scale, with another frame when altitude_mode is 4.
  strip(190.0f * U, 56.0f * U, 270.0f + pfd_vsi_angle(vs), 8);
  strip(190.0f * U, 56.0f * U, 270.0f + pfd_vsi_angle(otto.vertical_velocity), otto.altitude_mode == 4 ? 10 : 9);
  const auto tens = [](float v) { return 10.0f * std::round(v / 10.0f); };
  // Past 2000 fpm the needle is at its stop, so the value is written out, rounded to tens. A
  // descent uses the lower position without a sign: -2344 shows 2340.
  if (vs > 2000.0f) number(110.0f * U, 106.0f * U, tens(vs), 4, 0, 0);
  if (vs < -2000.0f) number(110.0f * U, -4.0f * U, tens(-vs), 4, 0, 0);
}

// The heading-up compass in its full-rose or arc view.
void compass(const source_record& s0, const source_record& s1, float H)
{
  const bool arc = navi.avidyne_hsi_mode == 1 || navi.avidyne_hsi_mode == 3;
  // The arc view uses a larger radius and a lower centre, which leaves room for only the top of
  // the card.
  const float cy = (arc ? -90.0f : -68.0f) * U, R = (arc ? 50.0f : 30.0f) * U;
  // This first clip cuts the card's marks and labels off below y = -60. A second one, reaching
  // down to -110, then applies to the pointers.
  if (arc) OGL_scissors(-157.0f * U, -60.0f * U, 314.0f * U, 120.0f * U);
  for (int a = 0; a < 360; a += 10) strip(0.0f, cy, static_cast<float>(a) - H, arc ? 15 : 13);
  for (int a = 5; a < 360; a += 10) strip(0.0f, cy, static_cast<float>(a) - H, arc ? 14 : 12);
  for (int i = 0; i < 12; ++i) {
    const float th = (30.0f * static_cast<float>(i) - H) * deg;
    const std::string l = compass_labels[i];
    // Labels are moved back by half their width, 3 units for one character and 6 for two, so they
    // centre on their angle while staying upright.
    const float px = R * std::sin(th) - (l.size() == 1 ? 3.0f : 6.0f) * U, py = cy + R * std::cos(th) - 6.0f * U;
    text(px, py, l, 3);
  }
  if (arc) {
    OGL_scissors_end();
    OGL_scissors(-157.0f * U, -110.0f * U, 314.0f * U, 120.0f * U);
  }
  const flt_class& f = flt[0];
  const float G = static_cast<float>(std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz)) * mps_to_kts;
  // The track counts for nothing up to 1 kt of ground speed and fully from 2 kt, so at a
  // standstill the track mark rests on the heading instead of following a meaningless direction.
  const float w = std::clamp(G - 1.0f, 0.0f, 1.0f);
  // Adding 180 before the wrap and removing it after gives the signed shorter turn: track 10 with
  // heading 350 yields 20, not -340.
  float d = wrap_360(f.hpath + magv.value - H + 180.0f) - 180.0f;
  const float T = wrap_360(H + w * d);
  strip(0.0f, cy, T - H, 21);
  const float dial = side == 0 ? otto.heading_mag : otto.heading_mag2;
  float b = dial - H;
  const bool hold = otto.heading_mode == 1;
  if (arc) b = std::clamp(b, -60.0f, 60.0f);
  strip(0.0f, cy, b, arc ? (hold ? 28 : 27) : (hold ? 23 : 22));
  if (s0.used && s0.type != 0) {
    // The deviation bar is shifted at right angles to the course. With the course straight up,
    // hdef 2 moves it 23 units to the right.
    const float c = s0.course - H, D = 11.5f * U * s0.hdef;
    strip(0.0f, cy, c + 90.0f, 16);
    // The from/to mark points along the course for 1 and the opposite way for 2; any other value
    // draws none.
    if (s0.fromto == 1) strip(0.0f, cy, c, 17);
    if (s0.fromto == 2) strip(0.0f, cy, c + 180.0f, 17);
    strip(0.0f, cy, c, 18);
    strip(D * std::cos(c * deg), cy - D * std::sin(c * deg), c, 19);
  }
  if (s1.used && s1.type != 0) strip(0.0f, cy, navi.dir_degt[s1.receiver], 20);
  strip(0.0f, cy, 0.0f, 24, 0);
  if (arc) OGL_scissors_end();
}

// The standard-rate band below the card: 1.8 degrees of arc per degree per
// second of turn, at most 30 either way.
void turn_rate_arc(float brightness)
{
  const float rate = side == 0 ? indi.turnrate_roll : indi.turnrate_roll2;
  const float q = std::isfinite(rate) ? std::clamp(1.8f * rate, -30.0f, 30.0f) : 0.0f;
  // Sorting the ends lets the loop below count upwards for either direction: a rate of 3 sweeps 0
  // to 5.4, and -5 sweeps -9 to 0.
  const float a0 = std::min(0.0f, q), a1 = std::max(0.0f, q), s = inst.ins_size;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_set_two_sided(1);
  float rgb[3] = {0.4f, 0.4f, 1.0f};
  OGL_night_filter(rgb);
  OGL_set_rgb(rgb, brightness <= 0.99f ? brightness : 1.0f);
  const float cx = wins.org_x, cy = wins.org_y - 67.0f * U * s;
  glBegin(GL_QUAD_STRIP);
  for (float a = a0; a <= a1; a += 1.0f) {
    const float sa = std::sin(a * deg), ca = std::cos(a * deg);
    glVertex2f(cx + 55.0f * U * s * sa, cy + 55.0f * U * s * ca);
    glVertex2f(cx + 50.0f * U * s * sa, cy + 50.0f * U * s * ca);
  }
  glEnd();
  OGL_set_two_sided(0);
  OGL_setstate(1, 1, 1, 1, 1, 1);
}

// Draws the speeds, selected altitude, altimeter setting, heading, map range and wind. The
// selected altitude and the altimeter setting change text row while the right-hand keys have them
// highlighted.
void readouts(float H)
{
  const flt_class& f = flt[0];
  const bool arc = navi.avidyne_hsi_mode == 1 || navi.avidyne_hsi_mode == 3;
  const float gs = static_cast<float>(std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz)) * mps_to_kts;
  text(-145.0f * U, 5.0f * U, "TAS", 2);
  text(-145.0f * U, -3.0f * U, " GS", 2);
  number(-125.0f * U, 5.0f * U, f.true_airspeed * mps_to_kts, 3, 0, 0);
  number(-125.0f * U, -3.0f * U, gs, 3, 0, 0);
  text(-105.0f * U, 5.0f * U, "KTS", 0);
  text(-105.0f * U, -3.0f * U, "KTS", 0);
  const int rh = navi.avidyne_rgt_hil;
  if (rh == 1) strip(74.0f * U, 109.0f * U, 90.0f, 25);
  if (rh == 3) strip(74.0f * U, 4.0f * U, 90.0f, 26);
  number(62.0f * U, 103.0f * U, otto.altitude, 5, 0, rh == 1 ? 4 : 5);
  const float baro = side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
  number(62.0f * U, -2.0f * U, baro, 4, 2, rh == 3 ? 4 : 0);
  number(-6.0f * U, -18.0f * U, H, 3, 0, 3);
  // The range readout moves 15 units right in the arc view, whose card is wider.
  const float o = arc ? 15.0f * U : 0.0f;
  number(46.0f * U + o, -50.0f * U, pfd_range_nm(navi.avidyne_map_range_sel), 3, 0, 3);
  text(64.0f * U + o, -50.0f * U, "nm", 3);
  // Rises from 0 in still air to 1 at 1 kt, from where the wind direction is used in full. With no
  // wind the arrow stays at 180 degrees, whatever the heading.
  const float k = std::clamp(indi.wind_speed_kts, 0.0f, 1.0f);
  const int dir = std::clamp(static_cast<int>(k * indi.wind_heading_deg_mag), 1, 360);
  number(35.0f * U, -20.0f * U, static_cast<float>(dir), 3, 0, 0);
  text(50.0f * U, -20.0f * U, "|  `", 0);
  number(55.0f * U, -20.0f * U, indi.wind_speed_kts, 3, 0, 0);
  strip(51.0f * U, -25.0f * U, k * (indi.wind_heading_deg_mag - H) + 180.0f, 11);
}

// True only in the frame the button goes down inside the box. Hovering alone sets the cursor, so
// the test must run every frame, even when no press is expected.
bool pressed(float x, float y, float hw, float hh)
{
  if (!in_ins_box(x - hw, y - hh, x + hw, y + hh)) return false;
  mnw.cursor_kind = ins_cursor_button;
  return mnw.mouse_went_down != 0;
}

// A knob split by its diagonal: +1 or -1 on the press, the same sign while
// held past a quarter second (*held), 0 elsewhere.
int knob(float x, float y, float half, bool* held)
{
  *held = false;
  if (!in_ins_box(x - half, y - half, x + half, y + half)) return 0;
  const float s = inst.ins_size;
  const float dx = mnw.mouse_x - (wins.org_x + x * s), dy = mnw.mouse_y - (wins.org_y + y * s);
  // The dividing line runs from upper left to lower right. A point 10 right of and 4 below the
  // centre sums to 6 and gives 1; a point exactly on the line gives 0.
  const int dir = dx + dy > 0.0f ? 1 : dx + dy < 0.0f ? -1 : 0;
  if (dir == 0) return 0;
  mnw.cursor_kind = dir > 0 ? 11 : 10;
  *held = mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0;
  return (mnw.mouse_went_down != 0 || *held) ? dir : 0;
}

// Writes the source blocks on the left, the four selected values on the right and the captions of
// both knobs. The records were read before this frame's key presses, so a newly chosen source
// appears in the next frame, while the right-hand values are already current.
void data_blocks(const source_record* recs)
{
  for (int i = 0; i < pfd_slots; ++i) {
    const source_record& s = recs[i];
    if (!s.used) continue;
    const float yi = key_y[i] * U;
    text(-134.0f * U - 12.0f, yi - 10.0f * U, s.label, 2);
    if (s.type == 0) continue;
    float y = yi + 3.0f * U;
    // Each call moves y down 7 units, so skipped lines leave no gap.
    const auto line = [&](const std::string& t) {
      text(-110.0f * U, y, t, s.row);
      y -= 7.0f * U;
    };
    line(s.ident);
    if (s.type != 21)
      line(s.type == 2 || s.type == 3 ? std::to_string(s.freq)
                                      : std::to_string(s.freq / 100) + "." + std::to_string(s.freq % 100));
    if (i == 0) line("course " + std::to_string(static_cast<int>(s.course)) + "`");
    if (i > 0 && s.type != 4 && s.type != 5 && s.type != 10)
      line("brg " + std::to_string(static_cast<int>(s.bearing)) + "`");
    if (s.type == 21) {
      // Cuts off rather than rounds: 12.37 nm reads 12.3. The abs below keeps a second minus sign
      // out of the fraction.
      const int tenths = static_cast<int>(s.dme_nm * 10.0f) % 10;
      line(std::to_string(static_cast<int>(s.dme_nm)) + "." + std::to_string(std::abs(tenths)) + " nm");
    }
  }
  const float values[4] = {side == 0 ? otto.heading_mag : otto.heading_mag2, otto.altitude,
                           std::trunc(otto.vertical_velocity),
                           side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot};
  const int digits[4] = {3, 5, 4, 4}, decimals[4] = {0, 0, 0, 2}, n[4] = {3, 5, 4, 5};
  for (int i = 0; i < 4; ++i) {
    // n is the printed width in characters, including the decimal point. Each character short of
    // five shifts the number right by half a character, so three digits move 5 units.
    const float x = 134.0f * U - 12.0f + static_cast<float>(5 - n[i]) * 2.5f * U, y = key_y[i] * U - 10.0f * U;
    // A count written from outside is shown up to a readable row of marks.
    const auto marks = static_cast<std::size_t>(std::clamp(navi.avidyne_alt_hil, 0, max_alt_marks));
    if (i == 1 && marks > 0) text(x, y, std::string(marks, '*'), 0);
    number(x, y, values[i], digits[i], decimals[i], 2);
  }
  const int lh = navi.avidyne_lft_hil, view = navi.avidyne_hsi_mode;
  const int t0 = recs[0].type;
  const bool localizer = t0 == 4 || t0 == 5 || t0 == 10;
  if (lh == 0) text(-150.0f * U, -118.0f * U, localizer ? "Crs Set   Center" : "          Center", 0);
  if (lh == 3) text(-150.0f * U, -118.0f * U, view <= 1 ? "  Range   View  " : "          View  ", 0);
  constexpr const char* right[4] = {" Hdg\tSync", " Alt\tSync", " VSI\tSync", "Baro\tSync"};
  // The highlight may hold a value outside 0 to 3, and it indexes this table, hence the clamp.
  text(90.0f * U, -118.0f * U, right[std::clamp(navi.avidyne_rgt_hil, 0, 3)], 0);
}

}  // namespace

// Turns the range selection into nautical miles: 3 gives 20. A selection outside the table gives 1
// rather than reading past its end.
float pfd_range_nm(int sel)
{
  constexpr float ranges[7] = {2, 5, 10, 20, 50, 100, 200};
  return sel >= 0 && sel < 7 ? ranges[sel] : 1.0f;
}

float pfd_vsi_angle(float v)
{
  if (v > 1000.0f) return 25.2f + std::min(0.01008f * (v - 1000.0f), 10.08f);
  if (v < -1000.0f) return -25.2f + std::max(0.01008f * (v + 1000.0f), -10.08f);
  return 0.0252f * v;
}

// The one check on stored source numbers: a bad slot, an off slot or an unknown receiver all give
// -1, so the result can index the receiver tables once it is not negative.
int pfd_source(int slot)
{
  if (slot < 0 || slot >= pfd_slots) return -1;
  const int v = navi.avidyne_src[slot];
  return v >= 0 && v < pfd_receivers ? v : -1;
}

// Keys 0 to 2 step their slot to the next receiver. Slot 0 wraps from 5 to 0 and is never switched
// off here; the other two pass through -1, which is off. Key 3 steps through the four compass
// views.
void pfd_left_key(int key)
{
  switch (key) {
    case 0: navi.avidyne_src[0] = wrap_into(pfd_source(0) + 1, 0, 5); break;
    case 1: navi.avidyne_src[1] = wrap_into(pfd_source(1) + 1, -1, 5); break;
    case 2: navi.avidyne_src[2] = wrap_into(pfd_source(2) + 1, -1, 5); break;
    case 3: navi.avidyne_hsi_mode = wrap_into(navi.avidyne_hsi_mode + 1, 0, 3); break;
    default: break;
  }
}

// Keeps the ADFs out of the course slot, as they have no course to set. Stepping on from NAV-2
// gives 2, which becomes 4, so the key goes 0, 1, 4, 5 and back to 0.
void pfd_correct_course_slot()
{
  if (navi.avidyne_src[0] == 2) navi.avidyne_src[0] = 4;
  if (navi.avidyne_src[0] == 3) navi.avidyne_src[0] = 1;
}

// Applies the right knob to the highlighted value. steps counts single presses and held_s is the
// signed time held this frame; the caller leaves one of them at 0. For heading, a press adds 1
// degree and half a second of holding adds 15.
void pfd_right_knob(int highlight, int s, float steps, float held_s)
{
  // A NaN would survive the sums and the clamps, leaving the dial stuck, so a non-finite value
  // restarts from 0.
  const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  switch (highlight) {
    case 0: {
      float& dial = s == 0 ? otto.heading_mag : otto.heading_mag2;
      dial = wrap_360(finite(dial) + steps + 30.0f * held_s);
      break;
    }
    case 1:
      otto.altitude = std::clamp(finite(otto.altitude) + 100.0f * steps + 2000.0f * held_s, 0.0f, 99900.0f);
      break;
    case 2:
      otto.vertical_velocity =
          std::clamp(finite(otto.vertical_velocity) + 100.0f * steps + 1000.0f * held_s, -9999.0f, 9999.0f);
      break;
    case 3: {
      float& baro = s == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
      baro = std::clamp(finite(baro) + 0.01f * steps + 0.1f * held_s, 0.0f, 35.0f);
      break;
    }
    default: break;
  }
}

// Runs one frame of the display: read the sources, draw the instruments, handle keys and knobs,
// expire the highlights, then write the data blocks. With no aircraft loaded or the display failed
// it returns before touching anything.
void update_avidyne_PFD()
{
  static float ins_brt_PFD = -1.0f;
  static float lft_sel_time = 0.0f, rgt_sel_time = 0.0f;
  if (flt.empty() || veh.empty()) return;
  if (flt[0].broken(0, fail_efis_pfd, 0) != 0) return;
  side = veh[0].panl[static_cast<std::size_t>(inst.ins_num)].ins_specs >= 2 ? 1 : 0;
  const float* att = indi.attitude[side];
  const float H = att[0], pitch = att[1], roll = att[2];
  source_record recs[pfd_slots];
  for (int i = 0; i < pfd_slots; ++i) recs[i] = record_of(i);
  const float now = xtim.total_running_time, dt = xtim.frame_period;

  // The display has its own brightness, kept between calls and first taken from the panel's. It
  // stands in for the panel's ratio while drawing and the saved value goes back at the end, so a
  // return added in between would leave the whole panel changed.
  const float saved_brightness = navi.instrument_brightness_ratio[0];
  if (ins_brt_PFD < 0.0f) ins_brt_PFD = std::clamp(saved_brightness, 0.0f, 1.0f);
  bool held = false;
  const int b = knob(180.0f, 112.0f, 20.0f, &held);
  // A press changes the brightness by 0.1; holding changes it by 0.3 per second, whatever the
  // frame rate.
  const float step = held ? 0.3f * dt : 0.1f;
  ins_brt_PFD = std::clamp(ins_brt_PFD + step * static_cast<float>(b), 0.0f, 1.0f);
  navi.instrument_brightness_ratio[0] = ins_brt_PFD;
  inst.set_lit_col(1);

  U = inst.slot_w[2] > 0.0f ? inst.slot_w[2] / face_width_units : 1.0f;
  attitude(recs[0], pitch, roll);
  compass(recs[0], recs[1], H);
  turn_rate_arc(ins_brt_PFD);
  // Plotted after the attitude, compass and turn band, and before the readouts, so the text is
  // drawn later than this layer.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 2);
  readouts(H);

  // A press on a left key both highlights it and performs its action. The key is remembered so the
  // action runs once, after the highlights are drawn.
  int left_key = -1;
  for (int k = 0; k < 4; ++k)
    if (pressed(-180.0f * U, key_y[k] * U, 20.0f, 10.0f)) {
      navi.avidyne_lft_hil = k;
      lft_sel_time = now;
      left_key = k;
    }
  for (int k = 0; k < 4; ++k)
    if (pressed(180.0f * U, key_y[k] * U, 20.0f, 10.0f)) {
      navi.avidyne_rgt_hil = k;
      rgt_sel_time = now;
    }
  // Clamped copies, because these values index key_y. They also decide below what the knobs act
  // on.
  const int lh = std::clamp(navi.avidyne_lft_hil, 0, 3), rh = std::clamp(navi.avidyne_rgt_hil, 0, 3);
  plot_ins_overlay(-134.0f * U, key_y[lh] * U, 90.0f, 15.0f, 16.0f, lit, 1, 1);
  plot_ins_overlay(134.0f * U, key_y[rh] * U, 90.0f, 15.0f, 16.0f, lit, 1, 1);
  if (left_key >= 0) pfd_left_key(left_key);
  // Must follow the key action and precede the left knob, which looks up the course of whatever
  // receiver slot 0 then holds.
  pfd_correct_course_slot();

  // Read whatever is highlighted, so the cursor changes over the knob in every mode.
  const int lk = knob(-140.0f * U, -142.0f * U, 15.0f, &held);
  if (lh == 3) {
    // The range moves one entry per press; holding is ignored, since it would run through all
    // seven at once.
    if (lk != 0 && !held) {
      navi.avidyne_map_range_sel = std::clamp(navi.avidyne_map_range_sel + lk, 0, 6);
      lft_sel_time = now;
    }
  } else if (const int r = pfd_source(0); r >= 0 && has_course(r)) {
    float& c = navi.obs_course[side][course_index(r)];
    // One degree per press, or 30 degrees per second while held. Such small changes need at most
    // one turn of correction below.
    c += held ? 30.0f * dt * static_cast<float>(lk) : static_cast<float>(lk);
    if (c < 0.0f) c += 360.0f;
    if (c > 360.0f) c -= 360.0f;
    if (!std::isfinite(c)) c = 0.0f;
  }
  // Reuses held, which knob resets on entry, so the left knob's state does not carry over.
  const int rk = knob(140.0f * U, -142.0f * U, 15.0f, &held);
  // Turning the knob restarts the ten seconds, so the highlight does not jump back to heading in
  // the middle of an adjustment.
  if (rk != 0) rgt_sel_time = now;
  pfd_right_knob(rh, side, held ? 0.0f : static_cast<float>(rk), held ? dt * static_cast<float>(rk) : 0.0f);

  // Highlight 0 is the resting state on both sides: course on the left knob, heading on the right.
  if (now - lft_sel_time > highlight_timeout_s) navi.avidyne_lft_hil = 0;
  if (now - rgt_sel_time > highlight_timeout_s) navi.avidyne_rgt_hil = 0;
  data_blocks(recs);
  navi.instrument_brightness_ratio[0] = saved_brightness;
}

void update_avidyne_MFD() { update_EFIS_map(); }
