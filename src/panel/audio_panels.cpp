// The audio selector panels: which COM radio the pilot transmits on and
// which receivers the pilot hears, set straight in the user's radios.
#include <algorithm>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/radio_mechanics.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"

namespace {

constexpr int transmit_com1 = 6, transmit_com2 = 7;
constexpr float ga_frames = 22, bc_frames = 16, hm_frames = 11;

// Picture-only controls, shared by every panel of their type.
int vol = 0, all = 0;
int xmt[6] = {};
int pushed[12] = {};
int vdr = 1;

// The eight radio buttons of the GA and BC panels, in their order: COM 1,
// COM 2, NAV 1, NAV 2, ADF 1, ADF 2, DME, marker.
int* receive_of(int k)
{
  switch (k) {
    case 0: return &navi.audio_selection[4];
    case 1: return &navi.audio_selection[5];
    case 2: return &navi.audio_selection[0];
    case 3: return &navi.audio_selection[1];
    case 4: return &navi.audio_selection[2];
    case 5: return &navi.audio_selection[3];
    case 6: return &navi.audio_dme_enabled;
    default: return &navi.audio_marker_enabled;
  }
}

void toggle(int* v) { *v = *v == 0 ? 1 : 0; }

// Radio button k pressed: COM 1 and COM 2 select exclusively and move the
// transmit selection, the others toggle.
void press_radio(int k)
{
  if (k == 0 || k == 1) {
    navi.audio_com_selection = k == 0 ? transmit_com1 : transmit_com2;
    *receive_of(0) = k == 0 ? 1 : 0;
    *receive_of(1) = k == 1 ? 1 : 0;
    return;
  }
  toggle(receive_of(k));
}

void radio_row(float x, float y, int k, float frames, bool powered)
{
  if (radio_button(radio_square(x, y, 8))) press_radio(k);
  const bool on = powered && *receive_of(k) != 0;
  plot_ins_overlay(x, y, 0, static_cast<float>(2 * k + (on ? 1 : 0)), frames, powered ? 1 : 0, 0, 0);
}

void ga_panel(bool powered)
{
  if (radio_button(radio_square(-61, -4, 8))) toggle(&vol);
  plot_ins_overlay(-61, -4, 0, vol != 0 ? 17.0f : 16.0f, ga_frames, 0, 0, 0);
  radio_button(radio_square(-51, -6, 8));
  plot_ins_overlay(-51, -6, 0, powered ? 19.0f : 18.0f, ga_frames, powered ? 1 : 0, 0, 0);
  if (radio_button(radio_square(-37, 0, 8))) toggle(&all);
  plot_ins_overlay(-37, 0, 0, all != 0 ? 21.0f : 20.0f, ga_frames, 0, 0, 0);
  constexpr float xs[4] = {-17, 10, 37, 64};
  for (int k = 0; k < 8; ++k) radio_row(xs[k / 2], k % 2 == 0 ? 6.0f : -6.0f, k, ga_frames, powered);
}

void bc_panel(bool powered)
{
  for (int k = 0; k < 8; ++k) radio_row(-78.0f + 22.0f * static_cast<float>(k), 2, k, bc_frames, powered);
}

// The grid entries that mirror a selection: COM 1, COM 2, NAV 1, NAV 2,
// ADF 1, ADF 2 and the marker.
struct mirror {
  int entry;
  int* selection;
};

void hm_panel()
{
  for (int i = 0; i < 6; ++i) {
    const float x = -40.0f + 16.0f * static_cast<float>(i);
    if (radio_button(radio_square(x, 28, 6))) toggle(&xmt[i]);
    if (xmt[i] != 0) plot_ins_overlay(x, 28, 0, 4, hm_frames, 1, 0, 0);
  }
  const mirror mirrors[] = {{0, &navi.audio_selection[4]}, {1, &navi.audio_selection[5]},
                            {6, &navi.audio_selection[0]}, {7, &navi.audio_selection[1]},
                            {8, &navi.audio_selection[2]}, {9, &navi.audio_selection[3]},
                            {10, &navi.audio_marker_enabled}};
  for (const mirror& m : mirrors) pushed[m.entry] = *m.selection;
  for (int i = 0; i < 12; ++i) {
    const float x = -40.0f + 16.0f * static_cast<float>(i % 6), y = 11.0f - 18.0f * static_cast<float>(i / 6);
    if (radio_button(radio_square(x, y, 6))) toggle(&pushed[i]);
    plot_ins_overlay(x, y, 0, pushed[i] != 0 ? 1.0f : 0.0f, hm_frames, 0, 0, 0);
    if (pushed[i] != 0) plot_ins_overlay(x, y, 0, 2, hm_frames, 1, 0, 0);
  }
  for (const mirror& m : mirrors) *m.selection = pushed[m.entry];

  const int step = radio_knob(0, -26, radio_square(0, -26, 10), 1, radio_cursor_mode_down, radio_cursor_mode_up);
  vdr = std::clamp(vdr + step, 0, 2);
  plot_ins_overlay(0, -26, 0, static_cast<float>(vdr + 6), hm_frames, 0, 0, 0);
  const radio_box push = radio_square(32, -24, 6);
  radio_button(push);
  plot_ins_overlay(32, -24, 0, radio_held(push) ? 10.0f : 9.0f, hm_frames, 0, 0, 0);
}

}  // namespace

void update_audiopanel()
{
  const bool powered = inst.pwr_avio != 0;
  switch (inst.ins_type) {
    case inst_rad_audiopanel_GA: ga_panel(powered); break;
    case inst_rad_audiopanel_BC: bc_panel(powered); break;
    case inst_rad_audiopanel_HM: hm_panel(); break;
    default: break;
  }
}
