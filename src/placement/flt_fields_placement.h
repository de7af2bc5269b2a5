#pragma once
// Flight-state fields of the loading, flight placement and initial flight state.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_placement {
  float m_shift = 0.0f;  // kg, the mass the pilot shifts with the controls, from the design at load
};
