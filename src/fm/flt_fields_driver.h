#pragma once
// Flight-state fields of the frame driver, the environment pre-pass, the snapshot-driven updates and the position pass of every aircraft.
// A base of flt_class, so its fields read as the record's own.
#include <cstdint>

struct flt_fields_driver {
  // State of the aircraft's own random generator (fm_rand); seeded from the
  // slot number on every reset so runs repeat and jobs on different
  // threads never share a generator.
  std::uint32_t rng_state = 0x9E3779B9u;
};
