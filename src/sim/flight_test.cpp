/*
 * Copies the current values of one test's channels into a ring of timed samples. Describing a test
 * and recording it share one routine, which overwrites the label and channel names each time, so
 * those texts belong to the latest call.
 */
#include "sim/flight_test.h"

#include <algorithm>

#include "sim/flight_test_catalogue.h"
#include "sim/xtim.h"

test_class test;

namespace {

std::string label;
std::string ls[test_channels];

}  // namespace

const std::string& TEST_label() { return label; }

const std::string& TEST_channel_name(int k)
{
  static const std::string none;
  return k >= 0 && k < test_channels ? ls[k] : none;
}

// test is constructed before label and ls, so test_reset leaves both alone.
test_class::test_class() { test_reset(); }

int test_class::grab_test(int index, int record)
{
  // The ring slot written last; never reset, so a clear starts after it.
  static int t = 0;

  float values[test_channels];
  for (int k = 0; k < test_channels; ++k) {
    ls[k].clear();
    values[k] = test_no_value;
  }
  int count = 0;
  if (index >= 0 && index < test_count) {
    const test_entry& e = test_catalogue[index];
    label = e.title;
    count = e.count;
    for (int k = 0; k < count; ++k) {
      ls[k] = e.channels[k].name;
      values[k] = TEST_read_source(e.channels[k].source);
    }
  }
  if (record) {
    // Slot 999 is followed by 0, which overwrites the oldest sample once the ring is full.
    t = (t + 1) % test_ring_size;
    sample_time[t] = xtim.total_running_time;
    // Channels the test lacks are stored as test_no_value, replacing whatever the slot held.
    std::copy(std::begin(values), std::end(values), std::begin(sample_value[t]));
  }
  return count;
}

void TEST_sample_per_frame()
{
  if (test.selected_test >= 0 && xtim.sim_tick[tick_0_1s]) test.grab_test(test.selected_test, 1);
}

void test_class::test_reset()
{
  selected_channel = 0;
  std::fill(std::begin(sample_time), std::end(sample_time), 0.0f);
  for (auto& slot : sample_value) std::fill(std::begin(slot), std::end(slot), test_no_value);
}
