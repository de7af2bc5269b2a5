#pragma once
// The machine-role questions of a networked set-up: on a machine that only
// shows a master's flight, slot 0 is moved by the master's snapshots.
class what_class {
 public:
  // 1 when this machine computes the flight model of the user's aircraft.
  int this_machine_runs_fm();
  // 1 when flight data is being recorded now: live, not paused and no
  // window in the way; the master's flag while slot 0 follows a master.
  int aircraft_recording_data_now();

  // The recording flag last packed or unpacked with a snapshot of the
  // user's aircraft; reported while that aircraft is driven from outside.
  int recording_flag = 0;
};

extern what_class what;
