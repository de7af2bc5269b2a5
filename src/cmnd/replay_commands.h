#pragma once
// Indices of the replay commands and of the movie recorder's toggle, which
// the replay commands, the replay controls and the replay loader press or
// store as the replay mode.
#include <cstdint>

inline constexpr int32_t cmnd_record_toggle = 2;  // "sim/operation/quicktime_record_toggle"
inline constexpr int32_t cmnd_replay_toggle = 922;  // "sim/replay/replay_toggle"
inline constexpr int32_t cmnd_rep_begin = 923;      // "sim/replay/rep_begin"
inline constexpr int32_t cmnd_rep_play_frev = 924;  // "sim/replay/rep_play_fr"
inline constexpr int32_t cmnd_rep_play_rrev = 925;  // "sim/replay/rep_play_rr"
inline constexpr int32_t cmnd_rep_play_srev = 926;  // "sim/replay/rep_play_sr"
inline constexpr int32_t cmnd_rep_pause = 927;      // "sim/replay/rep_pause"
inline constexpr int32_t cmnd_rep_play_sfwd = 928;  // "sim/replay/rep_play_sf"
inline constexpr int32_t cmnd_rep_play_rfwd = 929;  // "sim/replay/rep_play_rf"
inline constexpr int32_t cmnd_rep_play_ffwd = 930;  // "sim/replay/rep_play_ff"
inline constexpr int32_t cmnd_rep_end = 931;        // "sim/replay/rep_end"
inline constexpr int32_t cmnd_rep_play_movie = 932;  // "sim/replay/play_for_movie"
