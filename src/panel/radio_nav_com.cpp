// The NAV, COM, ADF and DME heads of the 2-D panel: one drawing function
// for every style, each press a direct write to the radios of the user's
// aircraft.
#include "panel/radio_nav_com.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/radio_mechanics.h"
#include "panel/radio_tuning.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"
#include "ui/wins.h"

namespace {

// Places of the radio power selectors and the flip flags.
constexpr int power_row_nav = 0, power_row_com = 1;
constexpr int power_adf1 = 2, power_dme = 6;
constexpr int flip_com1 = 2, flip_adf1 = 4;
constexpr int radio_adf1 = 2;  // radio index of ADF 1; 0 and 1 are the NAV and COM units

// Active and standby lie in pairs, active at the even index: unit 1 has its active frequency at 2
// and its standby at 3. The COM and ADF arrays are laid out the same way.
int& nav_active(int u) { return navi.nav_freq[2 * u]; }
int& nav_standby(int u) { return navi.nav_freq[2 * u + 1]; }
int& com_active(int u) { return flt[0].com_freq[2 * u]; }
int& com_standby(int u) { return flt[0].com_freq[2 * u + 1]; }
int& adf_active(int a) { return navi.adf_freq[2 * a]; }
int& adf_standby(int a) { return navi.adf_freq[2 * a + 1]; }
int& nav_power(int u) { return flt[0].radio_power[power_row_nav][u]; }
int& com_power(int u) { return flt[0].radio_power[power_row_com][u]; }
// The ADF and DME selectors share the NAV row: ADF 1 is at 2 and the DME at 6.
int& adf_power(int a) { return flt[0].radio_power[power_row_nav][power_adf1 + a]; }
int& dme_power() { return flt[0].radio_power[power_row_nav][power_dme]; }
int* nav_flip(int u) { return &navi.standby_flip[u]; }
int* com_flip(int u) { return &navi.standby_flip[flip_com1 + u]; }
int* adf_flip(int a) { return &navi.standby_flip[flip_adf1 + a]; }

// The word each instrument keeps between frames. A number outside ins_temp, negative ones included
// because the cast makes them huge, falls back to one shared static word, so callers can write
// through the reference either way.
int& state_word()
{
  static int none = 0;
  const auto i = static_cast<std::size_t>(inst.ins_num);
  return i < inst.ins_temp.size() ? inst.ins_temp[i].radio_state : none;
}

// What a general head carries: its radio index and which parts need power.
struct general_head {
  int type;
  // 0 and 1 are NAV or COM units, 2 and 3 are ADF 1 and 2. The heads take the unit as radio & 1
  // and the ADF index as radio - 2, which is meaningful only for ADF entries.
  int radio;
  bool nav, com, adf;
};

constexpr general_head general_heads[] = {
    {inst_rad_nav1_GA, 0, true, false, false},       {inst_rad_nav2_GA, 1, true, false, false},
    {inst_rad_com1_GA, 0, false, true, false},       {inst_rad_com2_GA, 1, false, true, false},
    {inst_rad_navcom1_GA, 0, true, true, false},     {inst_rad_navcom2_GA, 1, true, true, false},
    {inst_rad_ADF1_GA, 2, false, false, true},       {inst_rad_ADF2_GA, 3, false, false, true},
    {inst_rad_navcom1_ff_GA, 0, true, true, false},  {inst_rad_navcom2_ff_GA, 1, true, true, false},
    {inst_rad_ADF1_4_digit, 2, false, false, true},  {inst_rad_ADF2_4_digit, 3, false, false, true},
    {inst_rad_nav1_BC, 0, true, false, false},       {inst_rad_nav2_BC, 1, true, false, false},
    {inst_rad_nav12_BC, 0, true, false, false},      {inst_rad_com1_BC, 0, false, true, false},
    {inst_rad_com2_BC, 1, false, true, false},       {inst_rad_com12_BC, 0, false, true, false},
    {inst_rad_navcom1_BC, 0, true, true, false},     {inst_rad_navcom2_BC, 1, true, true, false},
    {inst_rad_ADF1_BC, 2, false, false, true},       {inst_rad_ADF2_BC, 3, false, false, true},
    {inst_rad_ADF12_BC, 2, false, false, true},      {inst_rad_nav1_ff_HM, 0, true, false, false},
    {inst_rad_nav2_ff_HM, 1, true, false, false},    {inst_rad_com1_ff_HM, 0, false, true, false},
    {inst_rad_com2_ff_HM, 1, false, true, false},    {inst_rad_ADF1_ff_HM, 2, false, false, true},
    {inst_rad_ADF2_ff_HM, 3, false, false, true},
};

const general_head* find_general(int type)
{
  for (const general_head& h : general_heads)
    if (h.type == type) return &h;
  return nullptr;
}

// Each part the head carries must have its own selector on, so a NAV/COM head goes dark when
// either the NAV or the COM selector of its unit is 0.
bool general_powered(const general_head& h, bool powered)
{
  const int u = h.radio & 1;
  if (!powered) return false;
  if (h.nav && nav_power(u) == 0) return false;
  if (h.com && com_power(u) == 0) return false;
  if (h.adf && adf_power(h.radio - radio_adf1) == 0) return false;
  return true;
}

// Runs draw with the drawing origin moved dx instrument units.
template <class Draw>
void shifted(float dx, Draw draw)
{
  // radio_knob measures the pointer from wins.org_x too, so the knobs follow the shifted drawing.
  // The old origin has to come back, or the second half of a head and whatever is drawn next would
  // start from the wrong place.
  const float saved = wins.org_x;
  wins.org_x = saved + dx * inst.ins_size;
  draw();
  wins.org_x = saved;
}

// ---- BC heads ----

constexpr float bc_strip = 8.0f;
constexpr int bc_frame_button = 4, bc_frame_push = 6;

// The last position of the mode knob. bc_box clamps to it, so the ADF heads and the all-source DME
// head have positions 0 to 3 and the others 0 to 2.
int bc_top_position(int kind) { return kind == 3 || inst.ins_type == inst_rad_DME_all_BC ? 3 : 2; }

// Chooses which power selector and which pair of frequencies bc_box works on. It takes no power
// flag, because bc_box tests the selector and the avionics power itself.
void bc_heads(const general_head& h)
{
  const int u = h.radio & 1, a = h.radio - radio_adf1;
  int& word = state_word();
  switch (h.type) {
    case inst_rad_navcom1_BC:
    case inst_rad_navcom2_BC:
      // Both halves take the NAV unit's power, so their mode knobs move together.
      shifted(-40.0f, [&] { bc_box(2, &word, &nav_power(u), &com_active(u), &com_standby(u)); });
      // Both halves can use the same word, since bc_box sets it from its own button just before
      // drawing that button.
      shifted(40.0f, [&] { bc_box(1, &word, &nav_power(u), &nav_active(u), &nav_standby(u)); });
      break;
    case inst_rad_nav1_BC:
    case inst_rad_nav2_BC:
    case inst_rad_nav12_BC:
      bc_box(1, &word, &nav_power(u), &nav_active(u), &nav_standby(u));
      break;
    case inst_rad_com1_BC:
    case inst_rad_com2_BC:
    case inst_rad_com12_BC:
      bc_box(2, &word, &com_power(u), &com_active(u), &com_standby(u));
      break;
    case inst_rad_ADF12_BC:
      // The word says which ADF is in the lower window, where the knob tunes: ADF 1 at 0, ADF 2
      // otherwise. The button toggles the word inside bc_box, after the pointers were chosen, so
      // the windows change places on the next frame.
      if (word == 0)
        bc_box(3, &word, &adf_power(0), &adf_active(1), &adf_active(0));
      else
        bc_box(3, &word, &adf_power(0), &adf_active(0), &adf_active(1));
      break;
    default:
      bc_box(3, &word, &adf_power(a), &adf_active(a), &adf_standby(a));
      break;
  }
}

// ---- HM heads ----

struct hm_layout {
  float col_lo[3], col_hi[3], col_c[3];
  float row_lo[2], row_hi[2], row_c[2];
  radio_box transfer;
  float knob_x, knob_y;
  radio_box ring, inner;
  float active_x, standby_x, window_y;
};

constexpr hm_layout hm_large = {{-55, -28, -1}, {-35, -8, 19}, {-45, -18, 9}, {-16, -36}, {4, -16}, {-6, -26},
                                {-8, 10, 8, 26}, 54, -18, {38, -34, 70, -2}, {46, -26, 62, -10}, -54, 24, 20};
constexpr hm_layout hm_small = {{-42, -20, 2}, {-28, -6, 16}, {-35, -13, 9}, {-6, -18}, {8, -4}, {1, -11},
                                {-6, 8, 6, 20}, 37, 3, {21, -13, 53, 19}, {29, -5, 45, 11}, -46, 10, 14};
constexpr float hm_strip = 14.0f;

// One window pair and one knob serve six radios, chosen by navi.nav_com_adf_mode. Selecting a
// radio works without power; tuning, windows and transfer need it.
void hm_combined(bool powered)
{
  const bool large = inst.ins_type == inst_rad_navcomadfFF_HM;
  const hm_layout& l = large ? hm_large : hm_small;
  // NAV 1 and 2 in column 1, COM in column 2, ADF in column 3; later boxes win on shared edges.
  for (int k = 0; k < 6; ++k) {
    // Button 3 gives column 1, row 1, counted from 0, which is COM 2.
    const int col = k / 2, row = k % 2;
    if (radio_button({l.col_lo[col], l.row_lo[row], l.col_hi[col], l.row_hi[row]})) navi.nav_com_adf_mode = k;
  }
  const int sel = navi.nav_com_adf_mode;
  for (int k = 0; k < 6; ++k) {
    const int col = k / 2, row = k % 2;
    // Each button has two frames, plain and selected: button 3 uses 6 and 7. The transfer button
    // follows with 12 and 13.
    if (large) plot_ins_overlay(l.col_c[col], l.row_c[row], 0, static_cast<float>(2 * k + (sel == k ? 1 : 0)),
                                hm_strip, 0, 0, 0);
    if (powered && sel == k) plot_ins_overlay(l.col_c[col], l.row_c[row], 0, 0, 1, 1, 0, 1);
  }
  const bool transfer_held = radio_held(l.transfer);
  if (large) plot_ins_overlay(0, 18, 0, transfer_held ? 13.0f : 12.0f, hm_strip, 0, 0, 0);
  // Asked before the power test so that the cursor still changes over a dead head; the press is
  // used only at the end.
  const bool transfer = radio_button(l.transfer);
  if (!powered) return;

  const int step = radio_dual_knob(l.knob_x, l.knob_y, l.ring, l.inner);
  // These stay null when the mode is outside 0 to 5, and the transfer below is then skipped.
  int* active = nullptr;
  int* standby = nullptr;
  int* flag = nullptr;
  if (sel == 0 || sel == 1) {
    // Only a real step may reach radio_nav_step, because it also rounds to the 50 kHz raster:
    // called with 0 it would turn 11033 into 11035.
    if (step != 0) nav_standby(sel) = radio_nav_step(nav_standby(sel), step);
    active = &nav_active(sel), standby = &nav_standby(sel), flag = nav_flip(sel);
    radio_plot_mhz(l.active_x, l.window_y, *active);
    radio_plot_mhz(l.standby_x, l.window_y, *standby);
  } else if (sel == 2 || sel == 3) {
    const int u = sel - 2;
    if (step != 0) com_standby(u) = radio_com_step(com_standby(u), step);
    active = &com_active(u), standby = &com_standby(u), flag = com_flip(u);
    radio_plot_mhz(l.active_x, l.window_y, *active);
    radio_plot_mhz(l.standby_x, l.window_y, *standby);
  } else if (sel == 4 || sel == 5) {
    const int a = sel - 4;
    int& digit = state_word();
    // The ring moves the selected digit and wraps, so 3 goes on to 1. The inner knob changes that
    // digit alone, without carry: 395 with digit 2 and step +2 becomes 305.
    if (step == 1 || step == -1) digit = radio_adf_select(digit, step);
    if (step == 2 || step == -2) adf_standby(a) = radio_adf_digit(adf_standby(a), digit, step / 2, 3);
    active = &adf_active(a), standby = &adf_standby(a), flag = adf_flip(a);
    radio_plot_khz(l.active_x, l.window_y, *active, 3);
    radio_plot_khz(l.standby_x, l.window_y, *standby, 3);
    // One digit is 6 units wide, so digit 3 is underlined 12 units right of the window's edge. A
    // word outside 1 to 3 gets no underline.
    if (digit >= 1 && digit <= 3)
      NUM_plot_string(l.standby_x + 6.0f * static_cast<float>(digit - 1), l.window_y - 2.0f, "_", 5, 1);
  }
  // The windows are already drawn, so the exchanged frequencies appear on the next frame.
  if (transfer && active != nullptr) radio_flip(active, standby, flag);
}

// A head for one radio: the knob tunes the standby frequency and the transfer button exchanges it
// with the active one. The buttons are drawn with or without power, while tuning and the windows
// need it.
void hm_single(const general_head& h, bool powered)
{
  const int u = h.radio & 1, a = h.radio - radio_adf1;
  if (powered) {
    if (h.adf) {
      // Ring the hundreds, middle the tens, inner the ones: the innermost box holding the pointer decides.
      bool in_mid = false, in_inner = false;
      int step = radio_knob(30, -2, {14, -18, 46, 14}, 1, radio_cursor_ring_down, radio_cursor_ring_up);
      int digit = 1;
      const int mid = radio_knob(30, -2, {20, -12, 40, 8}, 1, radio_cursor_mode_down, radio_cursor_mode_up, &in_mid);
      const int in = radio_knob(30, -2, {26, -6, 34, 2}, 1, radio_cursor_inner_down, radio_cursor_inner_up, &in_inner);
      // The three boxes share a centre, so a press in the innermost is reported by all three
      // calls. The step is therefore replaced, not added, and one press changes one digit.
      if (in_mid) step = mid, digit = 2;
      if (in_inner) step = in, digit = 3;
      if (step != 0) adf_standby(a) = radio_adf_digit(adf_standby(a), digit, step, 3);
      radio_plot_khz(-35, 10, adf_active(a), 3);
      radio_plot_khz(20, 10, adf_standby(a), 3);
    } else {
      const int step = radio_dual_knob(30, -2, {14, -18, 46, 14}, {22, -10, 38, 6});
      int& stby = h.nav ? nav_standby(u) : com_standby(u);
      if (step != 0) stby = h.nav ? radio_nav_step(stby, step) : radio_com_step(stby, step);
      radio_plot_mhz(-47, 10, h.nav ? nav_active(u) : com_active(u));
      radio_plot_mhz(8, 10, stby);
    }
  }
  const radio_box transfer = {-8, 5, 4, 17};
  // radio_button stands first so that it sets the cursor even when the head has no power.
  if (radio_button(transfer) && powered) {
    if (h.nav) radio_flip(&nav_active(u), &nav_standby(u), nav_flip(u));
    if (h.com) radio_flip(&com_active(u), &com_standby(u), com_flip(u));
    if (h.adf) radio_flip(&adf_active(a), &adf_standby(a), adf_flip(a));
  }
  plot_ins_overlay(-2, 11, 0, radio_held(transfer) ? 1.0f : 0.0f, 4, 0, 0, 0);
  const radio_box second = {-34, -16, -22, -4};
  radio_button(second);
  plot_ins_overlay(-28, -10, 0, radio_held(second) ? 3.0f : 2.0f, 4, 0, 0, 0);
}

// ---- GA heads ----

int ga_knob(float x)
{
  // The ring reaches 16 units from the centre and the inner knob 8.
  return radio_dual_knob(x, -14, {x - 16, -30, x + 16, 2}, {x - 8, -22, x + 8, -6});
}

// Called only when the head has power, so a dead head neither draws nor takes presses. The ff
// heads tune the standby frequency and have transfer buttons; the others change the active
// frequency directly.
void ga_heads(const general_head& h)
{
  const int u = h.radio & 1, a = h.radio - radio_adf1;
  const bool both = h.nav && h.com;
  // A combined head puts NAV on the right and COM on the left; a single one has its knob at 9.
  const float nav_x = both ? 49 : 9, com_x = both ? -30 : 9;
  switch (h.type) {
    case inst_rad_ADF1_GA:
    case inst_rad_ADF2_GA: {
      constexpr float knob_x[3] = {-18, 0, 18};
      for (int d = 0; d < 3; ++d) {
        const float x = knob_x[d];
        const int step =
            radio_knob(x, -10, {x - 8, -18, x + 8, -2}, 1, radio_cursor_inner_down, radio_cursor_inner_up);
        // Runs on every frame, even with step 0, and rebuilds the number from three digits. A
        // value of 1234 set on a four-digit head therefore becomes 234 as soon as this head is
        // drawn.
        adf_active(a) = radio_adf_digit(adf_active(a), d + 1, step, 3);
      }
      radio_plot_khz(-6, 8, adf_active(a), 3);
      return;
    }
    case inst_rad_ADF1_4_digit:
    case inst_rad_ADF2_4_digit: {
      constexpr float knob_x[4] = {-27, -9, 9, 27};
      for (int d = 0; d < 4; ++d) {
        const float x = knob_x[d];
        const int step =
            radio_knob(x, -10, {x - 8, -18, x + 8, -2}, 1, radio_cursor_inner_down, radio_cursor_inner_up);
        // Here digit 1 is the thousands. Digits wrap without carry: 990 with digit 3 turned up
        // becomes 900.
        adf_active(a) = radio_adf_digit(adf_active(a), d + 1, step, 4);
      }
      radio_plot_khz(-6, 8, adf_active(a), 4);
      return;
    }
    case inst_rad_navcom1_ff_GA:
    case inst_rad_navcom2_ff_GA: {
      const int nav_step = ga_knob(nav_x), com_step = ga_knob(com_x);
      if (nav_step != 0) nav_standby(u) = radio_nav_step(nav_standby(u), nav_step);
      if (com_step != 0) com_standby(u) = radio_com_step(com_standby(u), com_step);
      radio_plot_mhz(-78, 18, com_active(u));
      radio_plot_mhz(-38, 18, com_standby(u));
      radio_plot_mhz(1, 18, nav_active(u));
      radio_plot_mhz(41, 18, nav_standby(u));
      // Comes after the windows, so the exchange shows on the next frame.
      if (radio_button({-60, -12, -44, 4})) radio_flip(&com_active(u), &com_standby(u), com_flip(u));
      if (radio_button({19, -12, 35, 4})) radio_flip(&nav_active(u), &nav_standby(u), nav_flip(u));
      return;
    }
    // A combined head runs both blocks. Each tunes before it draws, so the window shows the new
    // frequency on the same frame.
    default:
      if (h.nav) {
        const int step = ga_knob(nav_x);
        if (step != 0) nav_active(u) = radio_nav_step(nav_active(u), step);
        radio_plot_mhz(both ? 27 : -13, 14, nav_active(u));
      }
      if (h.com) {
        const int step = ga_knob(com_x);
        if (step != 0) com_active(u) = radio_com_step(com_active(u), step);
        radio_plot_mhz(both ? -52 : -13, 14, com_active(u));
      }
      return;
  }
}

// ---- DME heads ----

constexpr float dme_label_strip = 6.0f;
constexpr int label_freq = 5, label_dist = 3, label_speed = 2, label_time = 4;

// The receiver index of a DME source: NAV 1, NAV 2 or the GPS.
int source_receiver()
{
  // Any source other than 0 or 1 counts as the GPS.
  return navi.dme_source == 0 ? navi_nav1 : navi.dme_source == 1 ? navi_nav2 : navi_gps1;
}

int receiver_freq(int r)
{
  // Uses the receiver index as the NAV unit number, so navi_nav1 and navi_nav2 have to stay 0 and
  // 1.
  if (r == navi_nav1 || r == navi_nav2) return nav_active(r);
  if (r == navi_dme) return navi.dme_freq[0];
  return navi.nav1_freq_hz(r);
}

struct dme_items {
  float fx, fy, dx, dy, sx, sy, tx, ty;  // frequency, distance, speed, time; x -999 not drawn
};
// Marks an item as absent. It is assigned and never calculated, so the exact comparison in
// dme_heads holds.
constexpr float no = -999.0f;

// Gives the places of the readings for display mode d. False means that the head shows nothing in
// that mode, as with mode 0 on the frequency-only GA head, and *out is then left as it was.
bool dme_layout(int type, int d, dme_items* out)
{
  switch (type) {
    case inst_rad_DME_frq_GA:
      if (d == 1) return *out = {-76, 4, -22, 4, no, 0, no, 0}, true;
      if (d == 2) return *out = {no, 0, no, 0, -76, 4, -22, 4}, true;
      return false;
    case inst_rad_DME_N12_GA:
      return *out = {no, 0, -76, 4, -28, 4, 2, 4}, true;
    case inst_rad_DME_all_GA:
      if (d == 0) return *out = {-76, -4, -42, 10, -76, 10, no, 0}, true;
      if (d == 1) return *out = {-76, 10, -76, -4, no, 0, -22, 10}, true;
      if (d == 2) return *out = {no, 0, -76, -4, -76, 10, -22, 10}, true;
      return false;
    case inst_rad_DME_frq_BC:
    case inst_rad_DME_N12_BC:
      if (d == 1) return *out = {-32, 24, -32, 12, no, 0, no, 0}, true;
      if (d == 2) return *out = {no, 0, no, 0, -32, 24, -32, 12}, true;
      return false;
    default:  // the all-source BC head
      if (d == 0 || d == 1) return *out = {-32, 24, -32, 12, no, 0, no, 0}, true;
      if (d == 2) return *out = {no, 0, no, 0, -32, 24, -32, 12}, true;
      return false;
  }
}

// Works in a fixed order: buttons and knobs write the mode, source and frequency, then the power
// selector is read, then the receiver is chosen and its readings drawn. The controls respond
// without power; only the readings go dark.
void dme_heads(bool powered)
{
  const int type = inst.ins_type;
  // Taken before the buttons, so on the GA heads a press moves the drawn switch at once but
  // changes the readings on the next frame.
  int d = navi.dme_mode;
  switch (type) {
    case inst_rad_DME_frq_GA:
      if (radio_button({26, -7, 38, 5})) navi.dme_mode = 1;
      if (radio_button({38, -7, 50, 5})) navi.dme_mode = 2;
      // Modes 0 and 1 both show frame 0, mode 2 shows frame 1.
      plot_ins_overlay(38, 1, 0, static_cast<float>(std::max(navi.dme_mode - 1, 0)), 2, 0, 0, 0);
      break;
    case inst_rad_DME_N12_GA:
      if (radio_button({46, -8, 62, 8})) navi.dme_source = 0;
      if (radio_button({62, -8, 78, 8})) navi.dme_source = 1;
      plot_ins_overlay(62, 0, 0, static_cast<float>(navi.dme_source), 2, 0, 0, 0);
      break;
    case inst_rad_DME_all_GA:
      for (int m = 0; m < 3; ++m) {
        const float x = 12.0f + 12.0f * static_cast<float>(m);
        if (radio_button({x, -2, x + 12, 10})) navi.dme_mode = m;
      }
      plot_ins_overlay(30, 8, 0, static_cast<float>(navi.dme_mode), 5, 0, 0, 0);
      if (radio_button({18, -12, 30, 0})) navi.dme_source = 0;
      if (radio_button({30, -12, 42, 0})) navi.dme_source = 1;
      // The source frames follow the three mode frames: NAV 1 is 3 and NAV 2 is 4.
      plot_ins_overlay(30, -3, 0, static_cast<float>(navi.dme_source + 3), 5, 0, 0, 0);
      break;
    case inst_rad_DME_frq_BC: {
      // bc_box toggles a copy that is turned back into a mode afterwards. Only 1 and 2 can come
      // out, so drawing this head changes mode 0 to 2.
      int button = navi.dme_mode == 1 ? 1 : 0;
      // Kind 0 draws no windows and never flips, so one frequency can serve as both top and
      // bottom.
      bc_box(0, &button, &dme_power(), &navi.dme_freq[0], &navi.dme_freq[0]);
      navi.dme_mode = button != 0 ? 1 : 2;
      break;
    }
    default: {  // the NAV-slaved BC heads
      // The toggle stands for NAV 1 or NAV 2, so a GPS source becomes NAV 2 once this head is
      // drawn. The knob tunes the unit that was the source before the press.
      int button = navi.dme_source == 0 ? 1 : 0;
      const int u = navi.dme_source == 0 ? 0 : 1;
      bc_box(0, &button, &dme_power(), &nav_active(u), &nav_active(u));
      navi.dme_source = button != 0 ? 0 : 1;
      break;
    }
  }
  // The BC heads have already tuned through bc_box, and the NAV 1/2 GA head has no knob of its
  // own.
  if (type == inst_rad_DME_frq_GA || type == inst_rad_DME_all_GA) {
    const int step = radio_dual_knob(64, -6, {48, -22, 80, 10}, {56, -14, 72, 2});
    if (step != 0) navi.dme_freq[0] = radio_nav_step(navi.dme_freq[0], step);
  }
  // Read after bc_box, which may just have turned the selector.
  const int p = dme_power();
  if (type == inst_rad_DME_frq_BC && p == 1) d = 1;
  if (type == inst_rad_DME_N12_BC && (p == 1 || p == 2)) d = p;
  // On the BC heads the mode knob chooses the readings. Here positions 1, 2 and 3 give modes 0, 2
  // and 1; on the frequency head position 2 keeps the mode set by the button.
  if (type == inst_rad_DME_all_BC) d = p == 1 ? 0 : p == 2 ? 2 : p == 3 ? 1 : d;
  if (!powered || p == 0) return;

  // The DME's own receiver is the default. Heads that follow a NAV unit or the GPS take the
  // source's receiver, and the all-in-one GA head does so only in mode 0.
  int r = navi_dme;
  if (type == inst_rad_DME_N12_GA || type == inst_rad_DME_N12_BC || type == inst_rad_DME_all_BC) r = source_receiver();
  if (type == inst_rad_DME_all_GA && d == 0) r = source_receiver();
  dme_items it{};
  if (!dme_layout(type, d, &it)) return;
  // Readings a plug-in made non-finite are not drawn.
  const bool has = navi.has_dme[r] != 0 && std::isfinite(navi.nav1_dme_dist_m[r]) &&
                   std::isfinite(navi.nav1_dme_speed_kts[r]) && std::isfinite(navi.nav1_dme_time_secs[r]);
  // The frequency needs no reception. The other readings leave out their number when has is false
  // but keep their label.
  if (it.fx != no) {
    radio_plot_mhz(it.fx, it.fy, receiver_freq(r));
    plot_ins_overlay(it.fx + 42, it.fy - 1, 0, label_freq, dme_label_strip, 1, 0, 1);
  }
  if (it.dx != no) {
    if (has) NUM_plot_number(it.dx, it.dy, navi.nav1_dme_dist_m[r], 5, 1, 0, 5, 1, 0.0f);
    plot_ins_overlay(it.dx + 40, it.dy - 1, 0, label_dist, dme_label_strip, 1, 0, 1);
  }
  if (it.sx != no) {
    if (has) NUM_plot_number(it.sx, it.sy, navi.nav1_dme_speed_kts[r], 3, 0, 0, 5, 1, 0.0f);
    plot_ins_overlay(it.sx + 22, it.sy - 1, 0, label_speed, dme_label_strip, 1, 0, 1);
  }
  if (it.tx != no) {
    if (has) NUM_plot_number(it.tx, it.ty, navi.nav1_dme_time_secs[r], 3, 0, 0, 5, 1, 0.0f);
    plot_ins_overlay(it.tx + 24, it.ty - 1, 0, label_time, dme_label_strip, 1, 0, 1);
  }
}

}  // namespace

// Handles the mode knob, button and tuning knob first and draws afterwards, so the knob and button
// frames show this frame's state. The controls work without power; only the windows need it. All
// pointers must be valid, as none is tested.
void bc_box(int kind, int* button, int* power, int* top, int* bottom)
{
  const int top_pos = bc_top_position(kind);
  const int mode = radio_knob(-20, -22, {-30, -32, -10, -12}, 1, radio_cursor_mode_down, radio_cursor_mode_up);
  // Stops at the ends instead of wrapping: a NAV knob at 2 stays there when turned up.
  if (mode != 0) *power = std::clamp(*power + mode, 0, top_pos);

  const int step = radio_dual_knob(15, -20, {-1, -36, 31, -4}, {7, -28, 23, -12});

  const radio_box b = {20, 13, 32, 25};
  const bool pressed = radio_button(b);
  // Here the button is a switch whose state the caller keeps and interprets. On other heads it is
  // momentary and exchanges the two frequencies, passing no side flag, so navi.standby_flip does
  // not change.
  if (kind == 0 || inst.ins_type == inst_rad_ADF12_BC) {
    if (pressed) *button = *button == 0 ? 1 : 0;
  } else {
    *button = radio_held(b) ? 1 : 0;
    if (pressed) radio_flip(top, bottom, nullptr);
  }

  if (step != 0) {
    if (kind == 0 || kind == 1) *bottom = radio_nav_step(*bottom, step);
    if (kind == 2) *bottom = radio_com_step(*bottom, step);
    // The selector lives in navi and not in the instrument's word, so all BC ADF heads share one
    // selected digit.
    if (kind == 3 && (step == 1 || step == -1)) navi.adf_digit_selector = radio_adf_select(navi.adf_digit_selector, step);
    if (kind == 3 && (step == 2 || step == -2))
      *bottom = radio_adf_digit(*bottom, navi.adf_digit_selector, step / 2, 3);
  }

  plot_ins_overlay(26, 19, 0, *button != 0 ? bc_frame_button + 1 : bc_frame_button, bc_strip, 0, 0, 0);
  // Clamped again because the stored power may lie above this head's last position without any
  // press: 3 on a NAV head draws frame 2.
  plot_ins_overlay(-20, -22, 0, static_cast<float>(std::clamp(*power, 0, top_pos)), bc_strip, 0, 0, 0);
  for (const float y : {-13.0f, -29.0f}) {
    const radio_box push = {-7, y - 6, 5, y + 6};
    radio_button(push);
    plot_ins_overlay(-1, y, 0, radio_held(push) ? bc_frame_push + 1 : bc_frame_push, bc_strip, 0, 0, 0);
  }

  // Everything above has been drawn and operated by now, so the mode knob can switch a dead head
  // on again.
  if (*power == 0 || inst.pwr_avio == 0) return;
  if (kind == 1 || kind == 2) {
    radio_plot_mhz(-20, 27, *top);
    radio_plot_mhz(-20, 17, *bottom);
  } else if (kind == 3) {
    radio_plot_khz(-10, 27, *top, 3);
    radio_plot_khz(-10, 17, *bottom, 3);
    // Digit 1 puts the mark at -10, the left edge of the lower window, and digit 3 at 2.
    NUM_plot_string(6.0f * static_cast<float>(navi.adf_digit_selector) - 16.0f, 15, "_", 3, 1);
  }
}

// Sends the current instrument to the function for its style. The combined HM and the DME heads
// are picked out first because they are not in general_heads; a type found nowhere draws nothing.
void update_NAV_COM_ADF()
{
  inst.set_lit_col(1);
  // The accessors above index flt[0] without a test, so this has to come before any of them.
  if (flt.empty()) return;
  const bool powered = inst.pwr_avio != 0;
  const int type = inst.ins_type;
  if (type == inst_rad_navcomadfFF_HM || type == inst_rad_navcomadfFF_HM2) {
    hm_combined(powered);
    return;
  }
  // Relies on the order of the instrument constants: whatever lies from the first to the second
  // counts as a DME head, so a new constant placed between them would land here.
  if ((type >= inst_rad_DME_frq_GA && type <= inst_rad_DME_all_GA) || type == inst_rad_DME_all_BC) {
    dme_heads(powered);
    return;
  }
  const general_head* h = find_general(type);
  if (h == nullptr) return;
  const bool head_powered = general_powered(*h, powered);
  switch (type) {
    case inst_rad_navcom1_BC:
    case inst_rad_navcom2_BC:
    case inst_rad_nav1_BC:
    case inst_rad_nav2_BC:
    case inst_rad_com1_BC:
    case inst_rad_com2_BC:
    case inst_rad_ADF1_BC:
    case inst_rad_ADF2_BC:
    case inst_rad_nav12_BC:
    case inst_rad_com12_BC:
    case inst_rad_ADF12_BC:
      bc_heads(*h);
      return;
    case inst_rad_nav1_ff_HM:
    case inst_rad_nav2_ff_HM:
    case inst_rad_com1_ff_HM:
    case inst_rad_com2_ff_HM:
    case inst_rad_ADF1_ff_HM:
    case inst_rad_ADF2_ff_HM:
      // Gets the flag instead of being skipped, so that its buttons are still drawn without power.
      hm_single(*h, head_powered);
      return;
    default:
      if (head_powered) ga_heads(*h);
      return;
  }
}
