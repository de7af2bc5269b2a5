#pragma once
// The spoken ATC services.
#include "atc/atc_globals.h"

class aitc_class {
 public:
  int spoken_on = 0;  // the spoken-services flag carried by flight snapshots

  // The pilot's ATC menu: shown or not, a word cleared whenever it is
  // shown afresh, and the selected entry as two indices.
  int menu_shown = 0;
  int menu_word = 0;
  int menu_sel_1 = 0;
  int menu_sel_2 = 0;

  // The push-to-talk key for ATC, held by "sim/operation/contact_atc".
  int talk_key_down = 0;

  // The pilot's radio calls over the scene: mode 0 draws the list, any
  // other mode picks the entry under the mouse. The list's lower-left
  // corner is the drawing area's (area_left, area_bottom).
  void aitc_options(int mode);
  float area_left = 0.0f;
  float area_bottom = 0.0f;

  // The flight plan window: its form and the filing.
  void aitc_wind();
  int ifr_box = 0;
  int vfr_box = 0;
  float enroute_alt_ft = 0.0f;
  char departure[5] = {};
  char arrival[5] = {};

  // Speaks the ATIS report of airport apt_index (an index of vec_apt) and
  // keeps the request.
  void respond_ATIS(int apt_index);
  int last_atis_apt = -1;
  int atis_requests = 0;
  // Speaks one landing-signal-officer call for the user's carrier
  // approach, and counts the request.
  void respond_LSO();
  int lso_requests = 0;
  // The user's aircraft less the carrier's landing reference point, local
  // metres (y up); the carrier code writes it as it moves the ship.
  float lso_x = 0.0f, lso_y = 0.0f, lso_z = 0.0f;
  int ball_called = 0;
  // Set while the landing-signal officer has called a wave-off; carrier
  // wave-off lights burn while it is set.
  int wave_off = 0;
};

inline aitc_class aitc;
