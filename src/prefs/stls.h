#pragma once
// The record of text settings kept in the preferences.
#include <string>

class stls_class {
 public:
  stls_class();

  std::string start_apt;  // identifier of the airport the flight starts at
};

extern stls_class stls;
