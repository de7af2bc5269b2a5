#pragma once
// The simulator and the aircraft editor read and write aircraft files with
// the same code; each program says which steps of a read its build runs.

struct veh_file_parts {
  // Steps only the simulator runs: designs in slots other than 0 drop their
  // panel, the plug-ins hear of the load, the design is converted to SI
  // units, airfoils come from the shared library, and the spotlight data
  // references stay bound. The editor keeps every panel, works in the
  // file's units and loads airfoils into its own cache.
  bool simulator;
};

// Defined by each program.
const veh_file_parts& APP_veh_file_parts();
