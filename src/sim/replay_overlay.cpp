/*
 * Draws the replay controls and acts on the pointer in one pass per frame. show_replay_modes
 * builds a shuttle from the record's time span, draws the plates, clock, bar and knob from the
 * time it read at the start, then runs the scrub, marker, mode button and movie button steps.
 * Those steps share no state of their own: they either write xtim.total_running_time or press a
 * command, so the knob and clock show a change on the next frame.
 */
#include "sim/replay_overlay.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "net/inet.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "ui/btn_mouse.h"
#include "utl/le_bytes.h"
#include "utl/number_text.h"

namespace {

constexpr int overlay_col = 56;  // "sim/graphics/colors/glass_text_rgb"
constexpr float plate_alpha = 0.5f;
constexpr float dim_alpha = 0.5f;
constexpr float no_wrap = 9999.0f;
// Far enough left that the first label never counts as overlapping a previous one.
constexpr float no_label = -9999.0f;
constexpr float label_step = 12.0f;
constexpr float label_gap = 5.0f;
constexpr float button_half = 10.0f;

// The shuttle position goes to the extra visuals and cockpits of this
// machine and to the masters it is the instructor console of; it is sent
// only while this machine is such a console.
constexpr int first_visual = 19;
constexpr int last_visual = 38;
constexpr int first_master = 42;
constexpr int last_master = 61;

// Icons are outlined: a box by its lower-left corner, width and height; a
// triangle by its three corners, all relative to the button's centre.
struct icon_shape {
  bool triangle;
  float v[6];
};
// A box uses four of the six values; the last two are padding.
constexpr icon_shape box(float x, float y, float w, float h) { return {false, {x, y, w, h, 0.0f, 0.0f}}; }
constexpr icon_shape tri(float x1, float y1, float x2, float y2, float x3, float y3)
{
  return {true, {x1, y1, x2, y2, x3, y3}};
}

// Only the first `shapes` entries of shape are drawn, so that count must match the initialiser.
struct mode_button {
  int32_t cmd;
  float dx;  // centre, from the controls' centre
  int shapes;
  icon_shape shape[2];
};

constexpr mode_button mode_buttons[] = {
    {cmnd_rep_begin, -84.0f, 1, {box(-5, -5, 10, 11)}},
    {cmnd_rep_play_frev, -64.0f, 2, {tri(-10, 0, 0, 5, 0, -5), tri(0, 0, 10, 5, 10, -5)}},
    {cmnd_rep_play_rrev, -41.0f, 1, {tri(-5, 0, 5, 5, 5, -5)}},
    {cmnd_rep_play_srev, -23.0f, 2, {box(-5, -5, 4, 10), tri(0, 0, 10, 5, 10, -5)}},
    {cmnd_rep_pause, 0.0f, 2, {box(-5, -5, 4, 10), box(1, -5, 4, 10)}},
    {cmnd_rep_play_sfwd, 23.0f, 2, {tri(-10, 5, 0, 0, -10, -5), box(1, -5, 4, 10)}},
    {cmnd_rep_play_rfwd, 41.0f, 1, {tri(-5, 5, 5, 0, -5, -5)}},
    {cmnd_rep_play_ffwd, 64.0f, 2, {tri(-10, 5, 0, 0, -10, -5), tri(0, 5, 10, 0, 0, -5)}},
    {cmnd_rep_end, 84.0f, 1, {box(-5, -5, 10, 11)}},
};

// The recorded span [lo, hi] laid over the shuttle [L, R].
struct shuttle {
  float L, R, lo, hi;

  // Linear map from time to x: with L = 100, R = 300, lo = 0 and hi = 50, time 12.5 gives 150, and
  // time_at(150) gives 12.5 back. A span of no length would divide by zero, so it sits in the
  // middle. The min and max keep the clamp's bounds in order even if the ends are reversed, as
  // std::clamp requires.
  float position(float s) const
  {
    if (hi == lo) return (L + R) * 0.5f;
    return std::clamp(L + (R - L) * (s - lo) / (hi - lo), std::min(L, R), std::max(L, R));
  }
  float time_at(float x) const
  {
    if (L == R) return (lo + hi) * 0.5f;
    return std::clamp(lo + (hi - lo) * (x - L) / (R - L), std::min(lo, hi), std::max(lo, hi));
  }
  float fraction(float t) const { return hi == lo ? 0.5f : std::clamp((t - lo) / (hi - lo), 0.0f, 1.0f); }
};

// Presses a command as a key would, with no release to follow.
void press(int32_t cmd) { cmnd.begin_cmnd(cmd); }

// One master channel in use is enough.
bool instructing()
{
  for (int c = first_master; c <= last_master; ++c)
    if (inet.in_use[static_cast<std::size_t>(c)] != 0) return true;
  return false;
}

// Sends the place within the span, 0 to 1, and not a time, so the value does not depend on the
// sender's own start and end times. It goes to each channel in both ranges, with no in_use test
// here.
void send_jog(float fraction)
{
  unsigned char payload[4];
  UTL_put_le32(payload, std::bit_cast<std::uint32_t>(fraction));
  for (int c = first_visual; c <= last_visual; ++c) inet.inet_send("JOGS", payload, sizeof payload, c);
  for (int c = first_master; c <= last_master; ++c) inet.inet_send("JOGS", payload, sizeof payload, c);
}

// Only the height of the pointer is tested. Beyond either end of the bar time_at clamps, so a drag
// that overshoots holds the first or last recorded time. It acts on each frame the button is down,
// not just on the press.
void scrub(const shuttle& s, float y)
{
  const float my = BTN_mouse_y();
  if (!BTN_mouse_down() || my < y - 37.0f || my > y - 13.0f) return;
  const float t = s.time_at(BTN_mouse_x());
  xtim.total_running_time = t;
  if (instructing()) send_jog(s.fraction(t));
}

struct marker_label {
  float p, left, right, height, width;
};

// Where each marker's label goes: under the shuttle, a row lower for each
// label that would overlap the one before, kept within the shuttle's ends.
std::vector<marker_label> lay_out_markers(const std::vector<snap_event>& marks, const shuttle& s, float y)
{
  std::vector<marker_label> out;
  float prev_left = no_label, prev_right = no_label, prev_height = no_label;
  for (const snap_event& m : marks) {
    marker_label l;
    // The casts to int cut positions and widths to whole units.
    l.p = static_cast<float>(static_cast<int>(s.position(m.time)));
    l.width = static_cast<float>(static_cast<int>(OGL_measure_string(m.text)));
    l.left = static_cast<float>(static_cast<int>(l.p - l.width / 2.0f));
    l.right = static_cast<float>(static_cast<int>(l.p + l.width / 2.0f));
    l.height = static_cast<float>(static_cast<int>(y - 43.0f));
    // Compares with the previous label alone, keeping a 5 unit gap. With y = 200 and a label from
    // 100 to 160 at height 157, one from 150 to 210 overlaps and drops to 145; one starting at 165
    // or later stays at 157.
    if (l.left < prev_right + label_gap && l.right > prev_left - label_gap) l.height = prev_height - label_step;
    // The anchor p moves with the label, so the connector still meets its centre, though no longer
    // exactly below the marker's time.
    if (l.left < s.L) {
      const float d = s.L - l.left;
      l.p += d;
      l.left += d;
      l.right += d;
    }
    // Runs second, so a label wider than the shuttle ends flush with the right end and sticks out
    // on the left.
    if (l.right > s.R) {
      const float d = l.right - s.R;
      l.p -= d;
      l.left -= d;
      l.right -= d;
    }
    prev_left = l.left;
    prev_right = l.right;
    prev_height = l.height;
    out.push_back(l);
  }
  return out;
}

void markers(const std::vector<snap_event>& marks, const shuttle& s, float y)
{
  const std::vector<marker_label> labels = lay_out_markers(marks, s, y);
  // The connectors first, so that no label is crossed by another's line.
  for (const marker_label& l : labels) OGL_line(overlay_col, 1.0f, l.p, y - 28.0f, l.p, l.height + 10.0f);
  // labels was built in the order of marks, one for one, so the same index gives a label's text
  // and time.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const marker_label& l = labels[i];
    OGL_grayrect(l.left - 2.0f, l.height, l.right + 2.0f, l.height + 11.0f, plate_alpha);
    OGL_framerect(overlay_col, 1.0f, l.left - 2.0f, l.height, l.width + 4.0f, 11.0f);
    OGL_string(overlay_col, l.left, l.height + 2.0f, marks[i].text, no_wrap, charset_prop, just_left);
    if (BTN_hit_box(l.left - 2.0f, l.height, l.right + 2.0f, l.height + 12.0f).held)
      xtim.total_running_time = marks[i].time;
  }
}

void draw_icon(const icon_shape& sh, float cx, float y, float alpha)
{
  const float* v = sh.v;
  if (!sh.triangle) {
    OGL_framerect(overlay_col, alpha, cx + v[0], y + v[1], v[2], v[3]);
    return;
  }
  // The modulo joins the third corner back to the first.
  for (int k = 0; k < 3; ++k) {
    const int n = (k + 1) % 3;
    OGL_line(overlay_col, alpha, cx + v[2 * k], y + v[2 * k + 1], cx + v[2 * n], y + v[2 * n + 1]);
  }
}

void buttons(float x, float y)
{
  for (const mode_button& b : mode_buttons) {
    const float cx = x + b.dx;
    // replay_state holds the command number of the running mode, so comparing it with the button's
    // own command lights the active one.
    const float alpha = mnw.replay_state == b.cmd ? 1.0f : dim_alpha;
    for (int i = 0; i < b.shapes; ++i) draw_icon(b.shape[i], cx, y, alpha);
    if (BTN_hit_box(cx - button_half, y - button_half, cx + button_half, y + button_half).clicked) press(b.cmd);
  }
}

void movie_button(float x, float y)
{
  OGL_grayrect(x - 85.0f, y - 47.0f, x + 85.0f, y - 33.0f, plate_alpha);
  OGL_framerect(overlay_col, dim_alpha, x - 85.0f, y - 47.0f, 170.0f, 14.0f);
  OGL_string(overlay_col, x, y - 44.0f, "RECORD MOVIE FROM REPLAY", no_wrap, charset_prop, just_center);
  if (BTN_hit_box(x - 85.0f, y - 47.0f, x + 85.0f, y - 33.0f).clicked) press(cmnd_rep_play_movie);
}

}  // namespace

std::string replay_time_label(float t)
{
  // The cast drops the fraction: 125.68 s gives 2 minutes and leaves 5.68 for the seconds.
  const int minutes = static_cast<int>(t / 60.0f);
  std::string m, s;
  int_to_str(minutes, m, 1, sf_plain, 0);
  flt_to_str(t - 60.0f * static_cast<float>(minutes), s, 4, 2, sf_zeros);
  return m + ":" + s;
}

void show_replay_modes(float x, float y, float w)
{
  if (mnw.replay_state == cmnd_rep_play_movie) return;
  const snap_class& record = snap[0];
  const float t = xtim.total_running_time;
  const shuttle s{x - w, x + w, record.snap_lo_time(), record.snap_hi_time()};
  const float c = s.position(t);

  OGL_grayrect(x - 130.0f, y - 15.0f, x + 130.0f, y + 10.0f, plate_alpha);
  OGL_grayrect(s.L - 4.0f, y - 28.0f, s.R + 4.0f, y - 15.0f, plate_alpha);
  OGL_string(overlay_col, x, y - 16.0f, replay_time_label(t), no_wrap, charset_prop, just_center);
  OGL_framerect(overlay_col, 1.0f, s.L, y - 24.0f, (s.R - s.L) - 1.0f, 4.0f);
  OGL_framerect(overlay_col, 1.0f, c - 2.0f, y - 27.0f, 3.0f, 10.0f);

  // The scrub band reaches down to y - 37 and the top row of labels up to y - 31, so a held
  // pointer can hit both. Markers run after the scrub, so the label's exact time wins.
  scrub(s, y);
  markers(record.marks, s, y);
  buttons(x, y);
  movie_button(x, y);
}
