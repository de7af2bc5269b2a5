#pragma once
// The record of text settings kept in the preferences.
#include <string>

class stls_class {
 public:
  stls_class();

  std::string start_apt;  // identifier of the airport the flight starts at
  // "_fol_name_mod": a suffix for the user aircraft's folder when a replayed
  // or received snapshot is applied; empty means off.
  std::string fol_name_mod;
};

extern stls_class stls;
