#pragma once
// The pilot logbook.
#include <string>

class book_class {
 public:
  std::string log_pilot;  // "_log_pilot": the pilot name of the logbook
  float flight_time = 0.0f;  // seconds logged for the current flight

  // Reads (0) or writes (1) the logbook file.
  void log_io(int mode);
  // Adds this frame's simulated time to the current flight's log.
  void log_build();
};

extern book_class book;
