#pragma once
#include <string>

// How a program reports a design that cannot fly: the simulator refuses to
// go on, the aircraft editor keeps the design open so it can be mended.

struct veh_check_report {
  const char* footer;  // the alert's last line, followed by the aircraft file's path
  int alert_kind;      // an alert_kind_t
};

// Defined by each program.
const veh_check_report& APP_veh_check_report();

// The alert kind for a design of the file at acf_path that cannot be flown.
// The simulator refuses to go on only for its default aircraft, which
// nothing can replace; any other design gives way to the default aircraft
// after a warning. The editors keep their own kind.
int veh_design_alert_kind(const std::string& acf_path);
