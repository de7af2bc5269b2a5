#pragma once
// The record of text settings kept in the preferences.
#include <string>

class stls_class {
 public:
  stls_class();

  std::string message_1;  // "_message_1" to "_message_4": the four message lines
  std::string message_2;
  std::string message_3;
  std::string message_4;
  std::string window_title;  // title of the window being shown
  std::string start_apt;  // identifier of the airport the flight starts at
  std::string apt_search;  // the search text of the airport window
  std::string spoken_text;  // the last text handed to speech output
  // Running times until which the spoken text and a spoken ATC text are
  // shown; left at 0 by the constructor, so nothing shows until speech sets them.
  float spoken_until = 0.0f;
  float atc_until = 0.0f;
  // "_fol_name_mod": a suffix for the user aircraft's folder when a replayed
  // or received snapshot is applied; empty means off.
  std::string fol_name_mod;
  // "_afl_path_rel": the airfoil editor's current airfoil file, relative to
  // the install folder.
  std::string afl_path;
};

extern stls_class stls;
