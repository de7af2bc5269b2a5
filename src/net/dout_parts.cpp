// The per-element detail blocks of the cockpit display: the blade elements
// of the propellers and rotors and the elements of the wings and stabs.
#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "net/dout.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int col_text = 56;
constexpr float no_wrap = 9999.0f;
constexpr float mps_to_kt = 1.9438444f;
constexpr int fail_engine_separation = 270;  // + the engine driving the part
constexpr int blade_positions = 4;           // the blade at 12, 3, 6 and 9 o'clock

enum part_kind : int { kind_rotors = 0, kind_props = 1, kind_wings = 2, kind_stabs = 3 };
struct part_range {
  int first, last;
};
constexpr part_range kind_parts[dout_part_switches] = {{0, 7}, {0, 7}, {8, 15}, {16, 19}};

// The lowest height the previous part reached, for the background box;
// set from the first height ever passed in.
int y_lowest = 0;
bool y_lowest_set = false;

float label_x() { return wins.x_center_off + 295.0f; }
float column_x(int j) { return wins.x_center_off + 405.0f + 36.0f * static_cast<float>(j); }

void text(float x, float y, const std::string& s) { OGL_string(col_text, x, y, s, no_wrap, charset_mono6, just_left); }
void number(int j, float y, float v, int digits, int decimals)
{
  OGL_number(col_text, column_x(j), y, v, digits, decimals, charset_mono6, sf_plain, just_right);
}

// A label row: lowers y by a row, then the label and one number per entry.
template <typename F>
void label_row(float* y, const char* label, int count, int digits, int decimals, F value)
{
  *y -= 10.0f;
  text(label_x(), *y, label);
  for (int j = 0; j < count; ++j) number(j, *y, value(j), digits, decimals);
}

bool part_shown(const flt_class& a, const veh_class& v, int kind, int p)
{
  if (kind == kind_rotors || kind == kind_props) return !a.broken(0, fail_engine_separation + p, 0) && p < v.acf_num_prop;
  return a.has_this_wing_now(p) != 0;
}

void part_block(const flt_class& a, const veh_class& v, int kind, int p, float* y)
{
  const flt_wing_class& w = a.wing[static_cast<std::size_t>(p)];
  const int n = std::clamp(v.wing[static_cast<std::size_t>(p)].els, 0, flt_wing_els);
  const float sound = a.speed_sound_ms;
  auto mach = [sound](float speed) { return sound > 0.0f ? speed / sound : 0.0f; };

  std::string title = partname(p);
  if (kind != kind_rotors) title += " (blade at 12 O'Clock looking along direction of thrust)";
  text(label_x(), *y, title);
  label_row(y, "Element:", n, 1, 0, [](int e) { return static_cast<float>(e); });

  if (kind == kind_rotors) {
    for (int q = 0; q < blade_positions; ++q) {
      label_row(y, "V (KTAS)", n, 4, 0, [&](int e) { return mps_to_kt * w.v_el[e][q]; });
      label_row(y, "Alpha (deg)", n, 4, 1, [&](int e) { return w.alpha_el[e][q]; });
      label_row(y, "Mach", n, 4, 3, [&](int e) { return mach(w.v_el[e][q]); });
      *y -= 10.0f;
    }
  } else {
    label_row(y, "V (KTAS)", n, 4, 0, [&](int e) { return mps_to_kt * w.v_el[e][0]; });
    label_row(y, "Alpha (deg)", n, 4, 1, [&](int e) { return w.alpha_el[e][0]; });
    if (kind == kind_props) {
      // A part without elements has no tip to show.
      label_row(y, "Near-Tip M", n > 0 ? blade_positions : 0, 4, 3, [&](int q) { return mach(w.v_el[n - 1][q]); });
      text(wins.x_center_off + 530.0f, *y, "(12/3/6/9 o'clock)");
      label_row(y, "AR mult", blade_positions, 4, 3, [&](int q) { return w.Q_centroid_MULT[q]; });
      text(wins.x_center_off + 530.0f, *y, "(12/3/6/9 o'clock)");
    } else {
      label_row(y, "AR mult", 1, 4, 3, [&](int q) { return w.Q_centroid_MULT[q]; });
    }
  }
  y_lowest = static_cast<int>(*y);
  *y -= 20.0f;
}

}  // namespace

void dout_class::io_part(int kind, float* y)
{
  if (kind < 0 || kind >= dout_part_switches || flt.empty() || veh.empty()) return;
  if (!y_lowest_set) {
    y_lowest = static_cast<int>(*y);
    y_lowest_set = true;
  }
  const float cx = wins.x_center_off + 512.0f;
  OGL_grayrect(cx - 219.0f, static_cast<float>(y_lowest) - 2.0f, cx + 219.0f, *y + 9.0f, 0.5f);
  const flt_class& a = flt[0];
  const veh_class& v = veh[0];
  for (int p = kind_parts[kind].first; p <= kind_parts[kind].last; ++p)
    if (part_shown(a, v, kind, p)) part_block(a, v, kind, p, y);
}
