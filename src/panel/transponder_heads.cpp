// The transponder heads: squawk code entry by knobs or keypad, the mode
// knob, IDENT and the reply light, written straight into the user's
// aircraft.
#include <algorithm>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/radio_heads.h"
#include "panel/radio_mechanics.h"
#include "panel/radio_tuning.h"

namespace {

constexpr float ident_reply_sec = 18.0f;
constexpr float test_reply_sec = 5.0f;
constexpr int fail_transponder = 66;
constexpr int mode_max = 4;  // test; the ground mode shows as test
constexpr float reply_light_min = 0.01f;
constexpr float knob_r = 10.0f, button_r = 8.0f, light_r = 7.0f;
// First pictures of the button pair (released, then pressed) and of the two-way switch. They share
// the mode knob's strip, after its four mode pictures, so they suit only heads with enough
// mode_frames.
constexpr int frame_button = 6, frame_switch = 4;

// Entry positions of the keypad heads and of the dual-knob entry head,
// and the selector switch, each shared by every head of its kind.
int keypad_digit_to_change = 0;
// Zero-based and kept between updates, so the entry position survives until the knob moves it.
// XPNinc takes places from 1, hence the + 1 where it is used.
int knob_digit_to_change = 0;
int which_tran = 0;

enum class entry { four_knobs, dual_knob, keypad, two_dual_knobs };

// One head's geometry in instrument units from its centre. mode_frames is the length of the strip
// that holds the mode knob's pictures, and digit_rows is the row count handed to the number
// primitive for the code windows.
struct xpndr_layout {
  int type;
  float mode_x, mode_y, mode_frames;
  bool five_position;
  float ident_x, ident_y;
  float light_x, light_y;
  entry kind;
  float digit_x[4], digit_y;
  float digit_rows;
};

constexpr xpndr_layout layouts[] = {
    {inst_rad_transponder_GA, 62, -2, 4, true, -68, 8, -66, -6, entry::four_knobs, {-38, -15, 8, 31}, 10, 4},
    {inst_rad_transponder_BC, -19, -20, 8, false, -1, -13, -34, -31, entry::dual_knob, {-25, -15, -5, 5}, 17, 4},
    {inst_rad_transponder_HM1, 50, -17, 5, true, 17, -15, 18, -15, entry::keypad, {27, 35, 43, 51}, 12, 4},
    {inst_rad_transponder_HM2, 27, -5, 4, false, 4, -9, 4, -8, entry::keypad, {12, 20, 28, 36}, 8, 4},
    {inst_rad_transponder_HM3, 38, 13, 6, false, 0, -12, 1, -11, entry::two_dual_knobs, {-14, -6, 2, 10}, 10, 1},
};

// Returns null for a type without a row, and update_XPNDR then draws nothing.
const xpndr_layout* find_layout(int type)
{
  for (const xpndr_layout& l : layouts)
    if (l.type == type) return &l;
  return nullptr;
}

// Integer division drops the lower digits and the wrap drops the higher ones: for code 1200 and
// place 100, 12 wraps to 2.
int digit_of(int code, int place) { return radio_wrap(code / place, 0, 9); }

// One click per step, with the knob's square centred on (x, y). The four code knobs and the
// two-way switch reuse it.
int mode_step(float x, float y)
{
  return radio_knob(x, y, radio_square(x, y, knob_r), 1, radio_cursor_mode_down, radio_cursor_mode_up);
}

// The knobs sit 23 units apart at x = -37, -14, 9 and 32, one under each code window, and k names
// the digit from left to right.
void four_knobs(flt_class& f)
{
  for (int k = 1; k <= 4; ++k) {
    const float cx = -37.0f + 23.0f * static_cast<float>(k - 1);
    XPNinc(&f.transponder_code, mode_step(cx, -11), k);
  }
}

// The two rings report different step sizes: 1 or -1 moves the entry position, wrapping from 3
// back to 0, while 2 or -2 is halved to one step of the digit at that position.
void dual_knob(flt_class& f)
{
  const int step = radio_dual_knob(16, -21, {0, -37, 32, -5}, {8, -29, 24, -13});
  if (step == 1 || step == -1) knob_digit_to_change = radio_wrap(knob_digit_to_change + step, 0, 3);
  if (step == 2 || step == -2) XPNinc(&f.transponder_code, step / 2, knob_digit_to_change + 1);
}

// Splits the code into four digits, replaces the one at the entry position when a key is pressed,
// and joins them again. With code 1200 and position 0, key 7 gives 7200 and moves to position 1;
// after the fourth digit the position wraps to 0. The reset key leaves the code alone.
void keypad(flt_class& f, bool small)
{
  const float r = small ? 5.0f : 7.0f;
  const float col[3] = {small ? -41.0f : -30.0f, small ? -27.0f : -16.0f, small ? -13.0f : -2.0f};
  const float row[3] = {small ? 10.0f : 11.0f, small ? 0.0f : -4.0f, small ? -10.0f : -19.0f};
  int d[4] = {digit_of(f.transponder_code, 1000), digit_of(f.transponder_code, 100),
              digit_of(f.transponder_code, 10), digit_of(f.transponder_code, 1)};
  // Keys 1 to 7 and 0 in reading order, then the entry reset key.
  constexpr int keys[8][3] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1}, {6, 2, 1}, {7, 0, 2}, {0, 1, 2}};
  for (const auto& k : keys)
    if (radio_button(radio_square(col[k[1]], row[k[2]], r))) {
      d[keypad_digit_to_change] = k[0];
      keypad_digit_to_change = radio_wrap(keypad_digit_to_change + 1, 0, 3);
    }
  if (radio_button(radio_square(col[2], row[2], r))) keypad_digit_to_change = 0;
  f.transponder_code = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
}

// Each knob serves two neighbouring digits: steps of 2 turn the left one of the pair, steps of 1
// the right one.
void two_dual_knobs(flt_class& f)
{
  const int left = radio_dual_knob(-22, -2, {-38, -18, -6, 14}, {-30, -10, -14, 6});
  if (left == 2 || left == -2) XPNinc(&f.transponder_code, left / 2, 1);
  if (left == 1 || left == -1) XPNinc(&f.transponder_code, left, 2);
  const int right = radio_dual_knob(22, -2, {6, -18, 38, 14}, {14, -10, 30, 6});
  if (right == 2 || right == -2) XPNinc(&f.transponder_code, right / 2, 3);
  if (right == 1 || right == -1) XPNinc(&f.transponder_code, right, 4);
}

}  // namespace

void update_XPNDR(int key)
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  // A call with a key acts as IDENT and returns before any drawing or mouse handling.
  if (key != 0) {
    f.transponder_reply_sec = ident_reply_sec;
    f.transponder_id = 1;
    return;
  }
  inst.set_lit_col(1);
  const xpndr_layout* l = find_layout(inst.ins_type);
  if (l == nullptr) return;

  // Clamped, not wrapped, so the knob stops at off and at test. The clamp also keeps the mode a
  // valid index into four_picture below.
  f.transponder_mode = std::clamp(f.transponder_mode + mode_step(l->mode_x, l->mode_y), 0, mode_max);
  // On four-picture knobs on and altitude share a picture.
  constexpr int four_picture[mode_max + 1] = {0, 1, 2, 2, 3};
  // The later limit to mode_frames - 1 matters for a five-position head with a four-picture strip:
  // mode 4 then shows picture 3, the same as mode 3.
  const int mode_frame = l->five_position ? f.transponder_mode : four_picture[f.transponder_mode];
  plot_ins_overlay(l->mode_x, l->mode_y, 0, std::min(static_cast<float>(mode_frame), l->mode_frames - 1.0f),
                   l->mode_frames, 0, 0, 0);

  const radio_box ident = radio_square(l->ident_x, l->ident_y, button_r);
  radio_button(ident);
  // The head acts on the held state, so the reply time is set afresh on each update while the
  // button stays down.
  const bool ident_held = radio_held(ident);
  if (ident_held) {
    f.transponder_reply_sec = ident_reply_sec;
    f.transponder_id = 1;
  }
  if (l->type == inst_rad_transponder_BC) {
    plot_ins_overlay(l->ident_x, l->ident_y, 0, ident_held ? frame_button + 1 : frame_button, l->mode_frames, 0, 0, 0);
    const radio_box test = radio_square(-1, -29, button_r);
    radio_button(test);
    const bool test_held = radio_held(test);
    // Comes after IDENT, so when both are held the shorter test time stands. The identification
    // flag is left as it is.
    if (test_held) f.transponder_reply_sec = test_reply_sec;
    plot_ins_overlay(-1, -29, 0, test_held ? frame_button + 1 : frame_button, l->mode_frames, 0, 0, 0);
  }
  if (l->type == inst_rad_transponder_BC || l->type == inst_rad_transponder_HM3) {
    const float sx = l->type == inst_rad_transponder_BC ? 26.0f : -41.0f;
    const float sy = l->type == inst_rad_transponder_BC ? 19.0f : 17.0f;
    which_tran = std::clamp(which_tran + mode_step(sx, sy), 0, 1);
    plot_ins_overlay(sx, sy, 0, static_cast<float>(frame_switch + which_tran), l->mode_frames, 0, 0, 0);
  }

  // Governs the reply light and the code windows, but not the controls: the code can still be
  // changed while the head is dark.
  const bool lit = inst.pwr_avio != 0 && f.transponder_mode >= 1 && f.broken(1, fail_transponder, 0) == 0;
  if (lit && f.transponder_brightness > reply_light_min)
    ins_quad(1, f.transponder_brightness, l->light_x - light_r, l->light_y - light_r, 0, 0, l->light_x + light_r,
             l->light_y + light_r, 1, 1, 1);

  // Entry runs before the windows are drawn, so they show the code as changed in this same update.
  switch (l->kind) {
    case entry::four_knobs: four_knobs(f); break;
    case entry::dual_knob: dual_knob(f); break;
    case entry::keypad: keypad(f, l->type == inst_rad_transponder_HM2); break;
    case entry::two_dual_knobs: two_dual_knobs(f); break;
  }
  if (!lit) return;
  // Each window shows its digit whatever it is: the number primitive would
  // blank a lone zero as a leading one, and squawk 1200 would read "1 2".
  constexpr int places[4] = {1000, 100, 10, 1};
  for (int k = 0; k < 4; ++k) {
    const char digit[2] = {static_cast<char>('0' + digit_of(f.transponder_code, places[k])), '\0'};
    NUM_plot_string(l->digit_x[k], l->digit_y, digit, l->digit_rows, 1);
  }
  // Marks the digit that the knob would change, with an underscore two units below the line of the
  // digits.
  if (l->kind == entry::dual_knob) NUM_plot_string(l->digit_x[knob_digit_to_change], 15, "_", 4, 1);
}
