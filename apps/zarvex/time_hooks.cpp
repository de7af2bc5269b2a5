// The simulator's clocks run while its flight records data or a replay
// plays, and its local time follows the user aircraft's longitude.
#include <cstddef>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/qtim.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "windows/book.h"

namespace {

constexpr int map_window = 15;
constexpr int first_instructor_connection = 42;
constexpr int last_instructor_connection = 61;

// Replay commands in force (their command indices) and how fast each moves
// the replay clock, in real frame times.
struct replay_rate {
  int mode;
  float rate;
};
constexpr replay_rate replay_rates[] = {
    {924, -5.0f}, {925, -1.0f}, {926, -0.2f}, {927, 0.0f}, {928, 0.2f}, {929, 1.0f}, {930, 5.0f},
};
constexpr int replay_play_for_movie = 932;

constexpr int fail_elec_system_overhead = 492;

bool instructor_connected()
{
  for (int k = first_instructor_connection; k <= last_instructor_connection; ++k)
    if (inet.in_use[static_cast<std::size_t>(k)]) return true;
  return false;
}

}  // namespace

float xtim_class::zulu_from_locl() const
{
  return wrap_day(local_time_sec - 3600.0f * static_cast<float>(zone_hours()));
}

float xtim_class::locl_from_zulu() const
{
  return wrap_day(zulu_time_sec + 3600.0f * static_cast<float>(zone_hours()));
}

void xtim_class::advance_sim_clocks()
{
  const int mode = mnw.replay_state;
  if (mode == replay_play_for_movie) {
    // Without a usable movie frame rate the movie replay plays at normal speed.
    total_running_time +=
        qtim.movie_framerate > 0.0f ? 1.0f / qtim.movie_framerate : smoothed_frame_period;
    return;
  }
  if (mode != 0) {
    for (const replay_rate& r : replay_rates)
      if (r.mode == mode) total_running_time += r.rate * smoothed_frame_period;
    return;
  }
  if (what.aircraft_recording_data_now()) {
    total_running_time += frame_period;
    total_flight_time += frame_period;
    zulu_time_sec = wrap_day(zulu_time_sec + frame_period);
    local_time_sec = locl_from_zulu();
    if (timer_is_running) timer_elapsed_time_sec = wrap_hour(timer_elapsed_time_sec + frame_period);
    if (flt.empty() || !flt[0].broken(1, fail_elec_system_overhead, 0)) hobbs_time += frame_period;
    book.log_build();
  } else if (wins.cur_win == map_window && instructor_connected()) {
    // An instructor station keeps its clock moving while it shows the map.
    frame_period = smoothed_frame_period;
    total_running_time += smoothed_frame_period;
  }
}
