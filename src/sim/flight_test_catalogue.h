#pragma once
// The fixed catalogue of flight tests: each test's title and its channels,
// every channel a name and the quantity of the user's aircraft it samples.
#include "sim/flight_test.h"

enum test_source : int {
  src_CAS,
  src_PALT,
  src_VS,
  src_THR0,
  src_THR1,
  src_THRO0,
  src_THRO1,
  src_MP0,
  src_MP1,
  src_BRKL,
  src_BRKR,
  src_ALPHA,
  src_STALL,
  src_PHI,
  src_THETA,
  src_PSI,
  src_P,
  src_BETA,
  src_YP,
  src_YR,
  src_YH,
  src_NEG_YH,
  src_CP,
  src_CR,
  src_NEG_CR,
  src_CH,
  src_FP,
  src_FR,
  src_FH,
  src_FBL,
  src_FBR,
  src_FLAP,
  src_GEAR,
  src_NWS,
  src_DELAY,
};

struct test_channel {
  const char* name;
  test_source source;
};

struct test_entry {
  const char* title;
  const test_channel* channels;
  int count;  // at most test_channels
};

extern const test_entry test_catalogue[test_count];

// The current value of a source on the user's aircraft.
float TEST_read_source(test_source source);
