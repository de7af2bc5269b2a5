#pragma once
// Whether flight data is being recorded this frame.
class what_class {
 public:
  int aircraft_recording_data_now();
};

extern what_class what;
