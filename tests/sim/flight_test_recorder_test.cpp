// The flight-test recorder: the catalogue's channel lists, the values each
// channel samples, the ring of samples and its rate on simulated time.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sim/flight_test.h"
#include "sim/flight_test_plot.h"
#include "veh/veh.h"
#include "xtim_fixture.h"

namespace {

// Calls the global recorder directly and inspects its ring of samples. With a second argument of
// 0, grab_test only describes a catalogue entry and returns its channel count; with 1 it also
// stores a sample stamped with the running time. A slot counts as written when its time is not
// zero, so the tests set the clock above zero before recording. The channels read flt[0] and
// veh[0], which is why veh is filled here. The plot tests at the end check scale and grid from
// arguments alone and need no fixture.
class flight_test_recorder : public xtim_test {
 protected:
  void SetUp() override
  {
    xtim_test::SetUp();
    test = test_class{};
    veh.assign(veh_slots, veh_class());
  }
  void TearDown() override
  {
    test = test_class{};
    veh.clear();
    xtim_test::TearDown();
  }

  // The slots holding a sample, found by their time (cleared slots hold 0).
  static std::vector<int> written_slots()
  {
    std::vector<int> out;
    for (int i = 0; i < test_ring_size; ++i)
      if (test.sample_time[i] != 0.0f) out.push_back(i);
    return out;
  }
};

TEST_F(flight_test_recorder, EveryTestDescribesItsChannels)
{
  // Channel counts by catalogue index. Names past the count must be cleared as well: entry 6 has
  // six channels and entry 7 only two, so names 2 to 5 have to become empty again.
  const int counts[test_count] = {6, 4, 7, 7, 4, 6, 6, 2, 2, 3, 3, 4, 7, 4, 4, 4, 1,
                                  1, 1, 1, 6, 6, 6, 6, 4, 4, 7, 7, 2, 3, 4, 4, 3, 1};
  for (int i = 0; i < test_count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(test.grab_test(i, 0), counts[i]);
    // rfind with position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(TEST_label().rfind("|-", 0), 0u);
    for (int k = 0; k < test_channels; ++k) EXPECT_EQ(TEST_channel_name(k).empty(), k >= counts[i]);
  }
  test.grab_test(6, 0);
  EXPECT_EQ(TEST_label(), "|-Engine Deceleration: Take-Off");
  EXPECT_EQ(TEST_channel_name(4), "right manifold pressu, in");
  EXPECT_EQ(written_slots(), std::vector<int>{});  // describing records nothing
}

TEST_F(flight_test_recorder, AnIndexOutsideTheCatalogueKeepsTheTitleAndRecordsNoValues)
{
  // Puts a known title in place, which the bad indexes below must leave alone. 34 is the first
  // index past the end.
  test.grab_test(33, 0);
  for (int index : {-1, 34, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(test.grab_test(index, 0), 0);
    EXPECT_EQ(TEST_label(), "|-Transport Delay");
    for (int k = 0; k < test_channels; ++k) EXPECT_TRUE(TEST_channel_name(k).empty());
  }
  xtim.total_running_time = 12.5f;
  // A bad index still uses up a slot and stamps it with the time, but each of its channels holds
  // test_no_value.
  test.grab_test(-1, 1);
  const std::vector<int> slots = written_slots();
  ASSERT_EQ(slots.size(), 1u);
  for (float v : test.sample_value[slots[0]]) EXPECT_EQ(v, test_no_value);
}

TEST_F(flight_test_recorder, ChannelsSampleTheUserAircraft)
{
  flt_class& f = flt[0];
  f.calibrated_airspeed = 120.0f;
  f.barometer_sealevel_pa = 100000.0f;
  f.ele_mtr = 1000.0f;
  f.engn[0].point_thrust = 10000.0f;
  f.engn[1].point_thrust = 20000.0f;
  f.engn[1].thro = 0.75f;
  f.engn[1].MPR = 28.5f;
  f.stallwarning = 5;
  f.yoke_heading_ratio = 0.25f;
  f.FC_roll = -0.4f;
  f.Prad = 0.5f;
  f.gear[3].tire_steer_act = 12.0f;
  veh[0].acf_gear_steer_EN = 3;
  veh[0].acf_gear_deploy[0] = 0.6f;
  xtim.smoothed_frame_period = 0.025f;
  xtim.total_running_time = 3.0f;

  // Records one sample and returns a copy of its values, taken before the reset wipes them. The
  // reset leaves the ring empty for the next call. The running time must not be zero, or no slot
  // would be found and front() would have nothing to return.
  const auto sample = [](int index) {
    test.grab_test(index, 1);
    const std::vector<int> slots = written_slots();
    int newest = slots.front();
    for (int s : slots)
      if (test.sample_time[s] >= test.sample_time[newest]) newest = s;
    std::vector<float> v(test.sample_value[newest], test.sample_value[newest] + test_channels);
    test.test_reset();
    return v;
  };
  // Pressure altitude in feet: (29.92 - 29.5287) * 1000 is about 391, plus 1000 m of elevation as
  // 3280.84, about 3672 in all.
  const float palt = (29.92f - 0.00029528743f * 100000.0f) * 1000.0f + 3.28084f * 1000.0f;
  const float none = test_no_value;
  const struct {
    int index;
    // Padded with none up to test_channels, because the loop below indexes that many and unused
    // channels must read as test_no_value.
    std::vector<float> values;
  } cases[] = {
      {0, {120.0f, 10000.0f * 0.2250009f, 20000.0f * 0.2250009f, palt, 0.0f, 0.0f, none, none}},
      {2, {palt, 120.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, none}},  // the stall warning is 0 or 1
      {5, {0.0f, 0.0f, 10000.0f * 0.2250009f, 0.75f, 28.5f, 20000.0f * 0.2250009f, none, none}},
      {10, {0.25f, -0.25f, 12.0f, none, none, none, none, none}},  // the nose gear the design names
      {19, {0.6f, none, none, none, none, none, none, none}},
      {25, {0.0f, 0.5f * 57.295776f, 0.0f, 0.0f, none, none, none, none}},
      {28, {-0.4f, 0.4f, none, none, none, none, none, none}},
      {33, {25.0f, none, none, none, none, none, none, none}},  // milliseconds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const std::vector<float> got = sample(c.index);
    for (int k = 0; k < test_channels; ++k) EXPECT_FLOAT_EQ(got[k], c.values[k]) << "channel " << k;
  }
}

TEST_F(flight_test_recorder, TheRingContinuesAfterAClearAndWraps)
{
  xtim.total_running_time = 1.0f;
  test.grab_test(1, 1);
  // The starting slot is not assumed; later positions are worked out from it.
  const int first = written_slots().at(0);

  test.selected_test = 1;
  test.selected_channel = 3;
  test.test_reset();
  EXPECT_EQ(test.selected_channel, 0);
  EXPECT_EQ(test.selected_test, 1);
  EXPECT_EQ(written_slots(), std::vector<int>{});
  for (const auto& slot : test.sample_value)
    for (float v : slot) ASSERT_EQ(v, test_no_value);

  xtim.total_running_time = 2.0f;
  test.grab_test(1, 1);
  // The clear empties the slots but keeps the write position, so recording goes on in the next
  // slot instead of starting over.
  EXPECT_EQ(written_slots(), std::vector<int>{(first + 1) % test_ring_size});

  // A full turn later the same slot is written again, and only 1000 are kept.
  for (int i = 0; i < test_ring_size; ++i) {
    xtim.total_running_time = 3.0f + 0.1f * static_cast<float>(i);
    test.grab_test(1, 1);
  }
  EXPECT_EQ(written_slots().size(), static_cast<std::size_t>(test_ring_size));
  // Sample i goes to slot first + 2 + i, so the last, i = 999, reaches first + 1001, which is
  // first + 1 in a ring of 1000. Its time is 3 + 99.9 = 102.9.
  EXPECT_FLOAT_EQ(test.sample_time[(first + 1) % test_ring_size], 3.0f + 0.1f * 999.0f);
}

TEST_F(flight_test_recorder, SamplesOnTheTenthOfASecondTickOnlyWhileATestIsPickedAndTimeRuns)
{
  // Frames at 60 per second; returns the samples written and the frames in
  // which the 0.1-second tick of simulated time fired.
  const auto run_for = [&](double seconds) {
    // The difference is a true count only while the ring has free slots; these runs add at most
    // about 100 of 1000.
    const int before = static_cast<int>(written_slots().size());
    int ticks = 0;
    for (double t = 0.0; t <= seconds; t += 1.0 / 60.0) {
      frame(t);
      ticks += xtim.sim_tick[tick_0_1s];
      // Must follow frame, which sets the tick this call acts on.
      TEST_sample_per_frame();
    }
    return std::pair{static_cast<int>(written_slots().size()) - before, ticks};
  };
  EXPECT_EQ(run_for(5.0).first, 0);  // no test picked

  // run_for starts again at time 0, so the clock is reset rather than made to run backwards.
  xtim = xtim_class{};
  test.selected_test = 33;
  const auto [samples, ticks] = run_for(10.0);
  EXPECT_EQ(samples, ticks);
  // At 60 frames per second a tick every 6 frames gives 100 in ten seconds, and one that slips to
  // every 7 gives about 86, hence the lower bound of 80.
  EXPECT_GE(samples, 80);  // at most ten per second, whole frames apart
  EXPECT_LE(samples, 100);

  xtim = xtim_class{};
  // Test 33 is still picked, so only the stopped time can keep samples from being written.
  xtim.sim_speed = 0.0f;
  EXPECT_EQ(run_for(5.0).first, 0);  // paused
}

// The step is the largest of 1, 2 or 5 times a power of ten that goes at least four times into the
// span: 3.9 / 1 falls short and takes 0.5, while 4.0 / 1 just fits. The top is the first multiple
// of the step above vmax, so 3.9 gives 4.0, but 4.0 is itself a multiple and gives 5.0. With vmin
// at 0 the bottom is one step below it.
TEST(flight_test_plot, ValueScaleFitsFourStepsIntoTheSpan)
{
  const struct {
    float vmin, vmax, step;
    int decimals;
    float bottom, top;
  } cases[] = {
      {0.0f, 1.0f, 0.2f, 1, -0.2f, 1.2f},  // also the scale of a channel without samples
      {0.0f, 0.5f, 0.1f, 1, -0.1f, 0.6f},
      {0.0f, 3.9f, 0.5f, 1, -0.5f, 4.0f},
      {0.0f, 4.0f, 1.0f, 1, -1.0f, 5.0f},
      {0.0f, 100.0f, 20.0f, 0, -20.0f, 120.0f},
      {0.0f, 45000000.0f, 10000000.0f, 0, -10000000.0f, 50000000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vmax);
    const test_value_scale s = TEST_value_scale(c.vmin, c.vmax);
    EXPECT_FLOAT_EQ(s.step, c.step);
    EXPECT_EQ(s.decimals, c.decimals);
    // The tolerance grows with the step, since the cases run from 0.1 to ten million.
    EXPECT_NEAR(s.bottom, c.bottom, 1e-4f * c.step);
    EXPECT_NEAR(s.top, c.top, 1e-4f * c.step);
  }
}

// The limits 10, 30 and 60 belong to the finer grid: 10 keeps an interval of 1 and 10.5 takes 2.
TEST(flight_test_plot, TimeGridWidensWithTheDuration)
{
  const struct {
    float duration, interval;
  } cases[] = {{0.5f, 1.0f}, {10.0f, 1.0f}, {10.5f, 2.0f}, {30.0f, 2.0f}, {30.5f, 5.0f}, {60.0f, 5.0f}, {61.0f, 10.0f}};
  for (const auto& c : cases) EXPECT_EQ(TEST_time_grid(c.duration), c.interval) << c.duration;
}

}  // namespace
