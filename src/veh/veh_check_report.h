#pragma once
// How a program reports a design that cannot fly: the simulator refuses to
// go on, the aircraft editor keeps the design open so it can be mended.

struct veh_check_report {
  const char* footer;  // the alert's last line, followed by the aircraft file's path
  int alert_kind;      // an alert_kind_t
};

// Defined by each program.
const veh_check_report& APP_veh_check_report();
