/*
 * Binds the radio, audio-panel and transponder commands to their press actions. Tables pair a path
 * or path stem with a function returning a reference to the frequency, and the registration loops
 * turn each row into one or more commands. Navigation, ADF and DME frequencies live in the shared
 * navi, communication frequencies in the user's aircraft, and transponder settings in whichever
 * aircraft has focus when the key is pressed. Communication and navigation radios are tuned by
 * step functions, ADF radios digit by digit through ADFinc, which is also available to other code.
 */
#include "cmnd/press_radios.h"

#include <functional>
#include <string>
#include <utility>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/focus_engines.h"
#include "fm/flt.h"
#include "panel/radio_heads.h"
#include "panel/radio_tuning.h"
#include "systems/navi.h"

namespace {

constexpr int transponder_digits = 4;

// These four give the two radio kinds one signature, so the tuning loop can choose by is_com. The
// size of the step argument tells the knobs apart: 1 or -1 is coarse, 2 or -2 is fine.
int com_coarse(int freq, int dir) { return radio_com_step(freq, dir); }
int com_fine(int freq, int dir) { return radio_com_step(freq, 2 * dir); }
int nav_coarse(int freq, int dir) { return radio_nav_step(freq, dir); }
int nav_fine(int freq, int dir) { return radio_nav_step(freq, 2 * dir); }

// Digit 0 is the thousands.
int transponder_step(int code, int digit, int delta) { return XPNinc(&code, delta, digit + 1); }

void toggle(int& v) { v = v == 0 ? 1 : 0; }

void press(const std::string& path, std::function<void()> action)
{
  cmnd.set_press(CMND_builtin_index(path), std::move(action));
}

// The communication radios are the user's aircraft's, whatever the focus.
int& com_freq(int i) { return flt[0].com_freq[i]; }

using freq_ref = int& (*)();

// The frequency is held as a function rather than a pointer, so flt[0] is evaluated at the press
// and not while the table is built.
struct tuned_radio {
  const char* stem;  // path without the ending "_coarse_down" ...
  freq_ref freq;
  bool is_com;
};

// Each radio takes two neighbouring slots, the active frequency first and its standby next: com1
// uses 0 and 1, com2 uses 2 and 3.
constexpr tuned_radio tuned_radios[] = {
    {"sim/radios/actv_com1", []() -> int& { return com_freq(0); }, true},
    {"sim/radios/stby_com1", []() -> int& { return com_freq(1); }, true},
    {"sim/radios/actv_com2", []() -> int& { return com_freq(2); }, true},
    {"sim/radios/stby_com2", []() -> int& { return com_freq(3); }, true},
    {"sim/radios/actv_nav1", []() -> int& { return navi.nav_freq[0]; }, false},
    {"sim/radios/stby_nav1", []() -> int& { return navi.nav_freq[1]; }, false},
    {"sim/radios/actv_nav2", []() -> int& { return navi.nav_freq[2]; }, false},
    {"sim/radios/stby_nav2", []() -> int& { return navi.nav_freq[3]; }, false},
};

// ADF radios are edited by digit, so their loop reads only the stem and the frequency, not is_com.
constexpr tuned_radio adf_radios[] = {
    {"sim/radios/actv_adf1", []() -> int& { return navi.adf_freq[0]; }, false},
    {"sim/radios/stby_adf1", []() -> int& { return navi.adf_freq[1]; }, false},
    {"sim/radios/actv_adf2", []() -> int& { return navi.adf_freq[2]; }, false},
    {"sim/radios/stby_adf2", []() -> int& { return navi.adf_freq[3]; }, false},
};

struct swapped_radio {
  const char* path;
  freq_ref active;
  freq_ref standby;
};

// In the order of the flip flags.
constexpr swapped_radio swapped_radios[navi_flip_radios] = {
    {"sim/radios/nav1_standy_flip", []() -> int& { return navi.nav_freq[0]; },
     []() -> int& { return navi.nav_freq[1]; }},
    {"sim/radios/nav2_standy_flip", []() -> int& { return navi.nav_freq[2]; },
     []() -> int& { return navi.nav_freq[3]; }},
    {"sim/radios/com1_standy_flip", []() -> int& { return com_freq(0); }, []() -> int& { return com_freq(1); }},
    {"sim/radios/com2_standy_flip", []() -> int& { return com_freq(2); }, []() -> int& { return com_freq(3); }},
    {"sim/radios/adf1_standy_flip", []() -> int& { return navi.adf_freq[0]; },
     []() -> int& { return navi.adf_freq[1]; }},
    {"sim/radios/adf2_standy_flip", []() -> int& { return navi.adf_freq[2]; },
     []() -> int& { return navi.adf_freq[3]; }},
    {"sim/radios/dme_standby_flip", []() -> int& { return navi.dme_freq[0]; },
     []() -> int& { return navi.dme_freq[1]; }},
};

void register_tuning()
{
  // Each row yields four commands. The lambdas copy the function pointers, since they run long
  // after these loop locals are gone.
  for (const tuned_radio& r : tuned_radios) {
    const std::string stem = r.stem;
    const freq_ref freq = r.freq;
    const auto coarse = r.is_com ? com_coarse : nav_coarse;
    const auto fine = r.is_com ? com_fine : nav_fine;
    press(stem + "_coarse_down", [=] { freq() = coarse(freq(), -1); });
    press(stem + "_coarse_up", [=] { freq() = coarse(freq(), 1); });
    press(stem + "_fine_down", [=] { freq() = fine(freq(), -1); });
    press(stem + "_fine_up", [=] { freq() = fine(freq(), 1); });
  }
  constexpr const char* adf_digit_names[] = {"_hundreds", "_tens", "_ones"};
  for (const tuned_radio& r : adf_radios) {
    const freq_ref freq = r.freq;
    // ADFinc counts digits from 1 and the name array from 0, so digit 2 takes "_tens". ADFinc
    // writes through the pointer, so its return value is not needed here.
    for (int digit = 1; digit <= 3; ++digit) {
      const std::string path = std::string(r.stem) + adf_digit_names[digit - 1];
      press(path + "_down", [=] { ADFinc(&freq(), -1, digit); });
      press(path + "_up", [=] { ADFinc(&freq(), 1, digit); });
    }
  }
  for (int i = 0; i < navi_flip_radios; ++i) {
    const swapped_radio& r = swapped_radios[i];
    // The position in the table also selects the flip flag: adf1, at row 4, uses standby_flip[4].
    // Inserting or moving a row without changing the flags' order would pair radios with the wrong
    // flag.
    press(r.path, [r, i] { radio_flip(&r.active(), &r.standby(), &navi.standby_flip[i]); });
  }
}

void register_selectors()
{
  // Element 0 belongs to the plain commands and element 1 to the copilot's.
  press("sim/radios/RMI_L_tog", [] { toggle(navi.rmi_l_vor_adf[0]); });
  press("sim/radios/RMI_R_tog", [] { toggle(navi.rmi_r_vor_adf[0]); });
  press("sim/radios/copilot_RMI_L_tog_cop", [] { toggle(navi.rmi_l_vor_adf[1]); });
  press("sim/radios/copilot_RMI_R_tog_cop", [] { toggle(navi.rmi_r_vor_adf[1]); });

  // In the order of the audio selections.
  constexpr const char* audio_paths[navi_audio_selections] = {
      "sim/audio_panel/select_audio_nav1", "sim/audio_panel/select_audio_nav2", "sim/audio_panel/select_audio_adf1",
      "sim/audio_panel/select_audio_adf2", "sim/audio_panel/select_audio_com1", "sim/audio_panel/select_audio_com2",
  };
  for (int i = 0; i < navi_audio_selections; ++i) press(audio_paths[i], [i] { toggle(navi.audio_selection[i]); });
}

void register_transponder()
{
  press("sim/transponder/transponder_ident", [] { update_XPNDR(1); });
  constexpr const char* mode_names[] = {"off", "standby", "on", "alt", "test", "ground"};
  // The stored mode is the position in mode_names, so "alt" stores 3. Reordering the names would
  // change what each command sets.
  for (int mode = 0; mode < 6; ++mode)
    press(std::string("sim/transponder/transponder_") + mode_names[mode], [mode] {
      if (focus_valid()) focus_flt().transponder_mode = mode;
    });
  constexpr const char* digit_names[transponder_digits] = {"thousands", "hundreds", "tens", "ones"};
  for (int digit = 0; digit < transponder_digits; ++digit) {
    const std::string path = std::string("sim/transponder/transponder_") + digit_names[digit];
    for (const int delta : {-1, 1})
      press(path + (delta < 0 ? "_down" : "_up"), [digit, delta] {
        // The step function works on its own copy of the code and returns the result, so the
        // aircraft changes only through this assignment. Digit 1 with delta 1 is
        // transponder_hundreds_up. Without a valid focus the press does nothing.
        if (focus_valid()) focus_flt().transponder_code = transponder_step(focus_flt().transponder_code, digit, delta);
      });
  }
}

}  // namespace

int ADFinc(int* freq, int delta, int digit)
{
  // A null pointer yields 0 and changes nothing. Otherwise the 3 is the number of digits kept:
  // stepping the tens of 395 up gives 305, as the 9 wraps without carrying into the hundreds.
  if (!freq) return 0;
  *freq = radio_adf_digit(*freq, digit, delta, 3);
  return *freq;
}

void CMND_register_press_radios()
{
  register_tuning();
  register_selectors();
  register_transponder();
}
