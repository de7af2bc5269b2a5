#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/press_families.h"
#include "cmnd/replay_commands.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/qtim.h"
#include "sim/snap.h"
#include "sim/xtim.h"

namespace {

// Each replay command goes, under its label, to the extra visuals and
// cockpits of this master and to the masters of this instructor console.
constexpr std::array<const char*, cmnd_rep_play_movie - cmnd_replay_toggle + 1> relay_labels = {
    "R_TO", "R_BE", "R_FR", "R_RR", "R_SR", "R_PA", "R_SF", "R_RF", "R_FF", "R_EN", "R_QT"};
constexpr int first_visual = 19;
constexpr int last_visual = 38;
constexpr int first_master = 42;
constexpr int last_master = 61;
// Markers go to the extra visuals and cockpits, the last one excepted.
constexpr int last_marker_visual = 37;

constexpr const char* marker_name = "MARKER";

void relay(int32_t cmd)
{
  const char* label = relay_labels[static_cast<std::size_t>(cmd - cmnd_replay_toggle)];
  for (int c = first_visual; c <= last_visual; ++c) inet.inet_send(label, nullptr, 0, c);
  for (int c = first_master; c <= last_master; ++c) inet.inet_send(label, nullptr, 0, c);
}

void replay(int32_t cmd)
{
  // Recording for a movie starts with playing for it and stops at the
  // pause that ends it; the record toggle is pressed with no release.
  const bool start_movie = cmd == cmnd_rep_play_movie && mnw.replay_state != cmnd_rep_play_movie &&
                           qtim.movie_recording != 1;
  const bool stop_movie = cmd == cmnd_rep_pause && mnw.replay_state == cmnd_rep_play_movie &&
                          qtim.movie_recording == 1;
  if (start_movie || stop_movie) cmnd.begin_cmnd(cmnd_record_toggle);

  if (cmd == cmnd_replay_toggle)
    mnw.replay_state = mnw.replay_state == 0 ? cmnd_rep_pause : 0;
  else
    mnw.replay_state = cmd;
  relay(cmd);
}

void create_snap_marker()
{
  if (fp < 0 || fp >= snap_slots) return;
  snap[static_cast<std::size_t>(fp)].marks.push_back({xtim.total_running_time, marker_name});
  const std::string name = marker_name;
  for (int c = first_visual; c <= last_marker_visual; ++c) inet.inet_send("MARK", name.data(), name.size(), c);
}

}  // namespace

void CMND_register_press_replay()
{
  for (int32_t cmd = cmnd_replay_toggle; cmd <= cmnd_rep_play_movie; ++cmd)
    cmnd.set_press(cmd, [cmd] { replay(cmd); });
  cmnd.set_press(CMND_builtin_index("sim/operation/create_snap_marker"), create_snap_marker);
}
