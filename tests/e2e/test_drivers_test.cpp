// The simulator run without a person: a test script drives it to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/installed_plugin.h"
#include "e2e/program_runner.h"
#include "sound/mix_recording.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

class test_drivers : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }

  // Runs Zarvex to its end; its exit status, or -2 when it had to be killed.
  int run_zarvex(const std::vector<std::string>& args, std::chrono::seconds limit)
  {
    const saved_sim_prefs prefs;
    running_program zarvex("Zarvex", args);
    int status = -1;
    if (!wait_until([&] { return zarvex.poll_exit(status); }, limit)) return -2;
    return status;
  }
};

}  // namespace

namespace {

// The test plug-in's "flight ..." lines: what the flight did, read through
// other names than the script's.
struct flight_note {
  float thrust, flaps, brake, speed, heading_bug;
};

std::vector<flight_note> flight_notes(const std::string& notes)
{
  std::vector<flight_note> out;
  std::istringstream in(notes);
  std::string line;
  while (std::getline(in, line)) {
    flight_note n{};
    if (std::sscanf(line.c_str(), "flight thrust %f flaps %f brake %f speed %f heading bug %f", &n.thrust, &n.flaps,
                    &n.brake, &n.speed, &n.heading_bug) == 5)
      out.push_back(n);
  }
  return out;
}

// Where the recording's silent end begins: the pause silences everything.
std::size_t silent_tail_start(const std::vector<float>& mix)
{
  constexpr std::size_t block = mix_rate / 10;
  std::size_t at = mix.size();
  while (at >= block && mix_peak(std::vector<float>(mix.begin() + static_cast<long>(at - block),
                                                     mix.begin() + static_cast<long>(at))) < 0.003f)
    at -= block;
  return at;
}

std::vector<float> stretch(const std::vector<float>& mix, std::size_t from, std::size_t size)
{
  return {mix.begin() + static_cast<long>(from), mix.begin() + static_cast<long>(from + size)};
}

}  // namespace

// The script's DREF lines release the parking brake, open the throttle, ask
// for full flaps and set the autopilot's heading; the flight shows each,
// and the engine's note rises in the recorded mix until the pause silences
// it.
TEST_F(test_drivers, a_script_runs_its_lines_and_quits)
{
  watchdog guard("script run", std::chrono::seconds(170));
  const temp_dir dir;
  const installed_plugin plugin;
  mix_recording rec;
  // The flight runs a number of frames rather than seconds after the
  // writes, so a loaded machine's slow frames still fly far enough.
  std::string lines =
      "# no clouds: nothing here looks at them\n"
      "DREF sim/private/controls/clouds/kill_3d 1\n"
      "# waits, then times two frames\n"
      "WAIT 0.5\n"
      "TIMER_START\n"
      "NEXT_FRAME\n"
      "NEXT_FRAME\n"
      "TIMER_STOP two_frames\n"
      "DREF sim/time/sim_speed 1\n"
      "WAIT 3\n"
      "DREF sim/flightmodel/controls/parkbrake 0\n"
      "DREF sim/cockpit2/engine/actuators/throttle_ratio_all 1\n"
      "DREF sim/flightmodel/controls/flaprqst 1\n"
      "DREF sim/cockpit/autopilot/heading_mag 200\n";
  for (int i = 0; i < 100; ++i) lines += "NEXT_FRAME\n";
  lines += "CMND sim/operation/pause_toggle\nWAIT 3\nCMND sim/operation/quit\n";
  const std::string script = dir.write("script.txt", lines).string();
  // Nothing here reads the window: the smallest one, without the costlier
  // scenery, draws the frames the flight counts fastest.
  std::vector<std::string> args = {"--num_workers=2", "--qa_script=" + script};
  for (const std::vector<std::string>& more : {small_window_options(), plain_scenery_options()})
    args.insert(args.end(), more.begin(), more.end());
  EXPECT_EQ(run_zarvex(args, std::chrono::seconds(150)), 0);

  const std::string log = read_file(install_dir + "Log.txt");
  EXPECT_NE(log.find("\nTIMER: two_frames 2\n"), std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);

  const std::string notes = read_file(plugin_notes);
  const std::vector<flight_note> flight = flight_notes(notes);
  ASSERT_GE(flight.size(), 3u) << notes;
  const flight_note& first = flight.front();
  const flight_note& last = flight.back();
  EXPECT_GT(last.thrust, first.thrust + 200.0f) << notes;
  EXPECT_LT(last.brake, 0.01f) << notes;
  EXPECT_GT(last.speed, first.speed + 2.0f) << notes;
  // Flaps run slowly: under way is enough.
  EXPECT_GT(last.flaps, first.flaps + 0.005f) << notes;
  EXPECT_NEAR(last.heading_bug, 200.0f, 0.5f) << notes;

  // Heard: the idle engine where the engine is first heard (the throttle
  // opens 3 s after the script starts), the full-throttle note just before
  // the pause, silence after it.
  const std::vector<float> mix = rec.samples();
  constexpr std::size_t window = 4096;
  const std::size_t tail = silent_tail_start(mix);
  EXPECT_GE(mix.size() - tail, static_cast<std::size_t>(mix_rate)) << "no silence after the pause";
  std::size_t first_sound = 0;
  while (first_sound + window < tail && mix_rms(stretch(mix, first_sound, window)) < 0.002f) first_sound += window;
  ASSERT_LT(first_sound + window, tail - static_cast<std::size_t>(0.5 * mix_rate)) << "no engine heard before the pause";
  const std::vector<float> idle = stretch(mix, first_sound, window);
  const std::vector<float> full = stretch(mix, tail - static_cast<std::size_t>(0.5 * mix_rate), window);
  EXPECT_GT(mix_rms(full), 2.0f * mix_rms(idle)) << "full throttle is not louder than idle";
  const float idle_hz = mix_dominant_hz(idle), full_hz = mix_dominant_hz(full);
  EXPECT_GT(full_hz, 1.3f * idle_hz) << idle_hz << " Hz at idle, " << full_hz << " Hz at full throttle";
}

// The frame-rate test's run is rain_frame's dry-air run, which checks its
// verdict.
