#pragma once
// The spoken ATC services.

#include "atc/atc_aircraft_globals.h"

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

  // Carries out the menu entry selected; the menu's entries come with the
  // ATC services, so there is nothing to carry out yet.
  void aitc_options(int) {}

  // Speaks the ATIS report of airport apt_index (an index of vec_apt). The
  // report comes with the ATC speech; until then the request is kept.
  void respond_ATIS(int apt_index)
  {
    last_atis_apt = apt_index;
    ++atis_requests;
  }
  int last_atis_apt = -1;
  int atis_requests = 0;
  // Speaks one landing-signal-officer call for the user's carrier approach;
  // the calls come with the ATC speech, so only the request is counted.
  void respond_LSO() { ++lso_requests; }
  int lso_requests = 0;
  // Set while the landing-signal officer has called a wave-off; carrier
  // wave-off lights burn while it is set.
  int wave_off = 0;
};

inline aitc_class aitc;
