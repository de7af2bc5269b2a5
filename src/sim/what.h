#pragma once
// Whether flight data is being recorded this frame.
class what_class {
 public:
  int aircraft_recording_data_now();

  // The recording flag last packed or unpacked with a snapshot of the
  // user's aircraft; reported while that aircraft is driven from outside.
  int recording_flag = 0;
};

extern what_class what;
