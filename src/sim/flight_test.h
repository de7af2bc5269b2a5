#pragma once
// The flight-test recorder: for the test the user picked, up to eight
// quantities of the user's aircraft are sampled into a ring that the
// flight-test tab plots against time.
#include <cmath>
#include <string>

inline constexpr int test_count = 34;
inline constexpr int test_channels = 8;
inline constexpr int test_ring_size = 1000;
// Marks a channel without a value; a value within test_no_value_slop of it
// counts as absent.
inline constexpr float test_no_value = -999.0f;
inline constexpr float test_no_value_slop = 0.01f;

inline bool test_value_present(float v) { return std::fabs(v - test_no_value) > test_no_value_slop; }

class test_class {
 public:
  test_class();

  // Describes test `index` (title and channel names, see TEST_label and
  // TEST_channel_name) and, with record nonzero, writes one sample of its
  // channels into the next ring slot. Returns the test's channel count, 0
  // for an index outside the catalogue (the title then stays as it was).
  int grab_test(int index, int record);
  // Clears the recorded history and selects channel 0; the selected test
  // and the ring position stay.
  void test_reset();
  // The "Flight-Test" tab of the data window: the test and channel lists and
  // the plot of the selected channel. Once per frame while the tab is shown.
  void test_wind();

  int selected_test = -1;   // -1: nothing is recorded
  int selected_channel = 0;
  float sample_time[test_ring_size];  // running time of each slot, seconds
  float sample_value[test_ring_size][test_channels];
};

extern test_class test;

// The frame function's sampling step, after the data output: one sample of
// the selected test each time the 0.1-second tick of simulated time fires.
void TEST_sample_per_frame();

// The title of the test last described, and its channel names (empty for
// the channels it does not define or k outside 0 to 7).
const std::string& TEST_label();
const std::string& TEST_channel_name(int k);
