#pragma once
// Flight-state fields of the AI pilot and clearance follower.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_ai {
  // The AI pilot's previous signals, one per adaptive gain: roll, pitch and
  // yaw rates, their accelerations, and the three control ratios.
  float ai_prev_signal[9] = {};
  // The steepest terrain path angle ahead found this step, degrees.
  float ai_terrain_path_deg = 0.0f;
  // What other aircraft's ground-traffic checks see of this one: its state
  // as it stood before the flight-model tasks of the frame began, so a
  // check never reads a position another task is writing.
  float traffic_x = 0.0f, traffic_z = 0.0f;  // local frame, m
  float traffic_dir = 0.0f;                  // heading blended toward the track, degrees true
  float traffic_radius = 0.0f;               // m
  int traffic_kind = 0;                      // update_type then
};
