#pragma once
// Flight-state fields of the force build-up: air and gravity, masses, integration, the force report and the stability probe.
// A base of flt_class, so its fields read as the record's own.

inline constexpr int flt_short_label_size = 8;

struct flt_fields_forces {
  // Damping of the angular motion, 0 to 1: jumps to 1 on a load or rate
  // limit, grows while a rate keeps reversing, decays otherwise.
  float rate_damp = 0.0f;
  float P_prev = 0.0f, Q_prev = 0.0f, R_prev = 0.0f;  // body rates of the previous step, rad/s
  // The last position that passed the finiteness checks; an aircraft that
  // is not the user's is held there when its state goes bad.
  double good_x = 0.0, good_y = 0.0, good_z = 0.0;
  // Sines and cosines of alpha and beta of the last step.
  float salpha = 0.0f, calpha = 1.0f, sbeta = 0.0f, cbeta = 1.0f;
  // The aircraft's short display label: its slot number, or the last number
  // of this machine's address in a multi-machine set-up.
  char short_label[flt_short_label_size] = {};
};
