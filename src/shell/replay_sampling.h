#pragma once
// Replay sampling: each frame that records, every aircraft the simulator
// moves itself gets a snapshot in its recorder, at most one per 0.1 s of
// running time, and each recorder is held to a share of a fixed budget.

inline constexpr int replay_sample_budget = 50000;  // samples over all aircraft
inline constexpr float replay_min_spacing = 0.1f;   // seconds of running time

// Samples a recorder may hold with `num_acf` aircraft.
int replay_sample_limit(int num_acf);
// Samples dropped at once when a recorder passes its limit: 1 % of the
// limit, at least 1, so trimming happens in batches.
int replay_drop_count(int limit);

// Takes this frame's samples: slot 0, then every later slot whose flight
// state has an update source, below the number of aircraft the simulator
// handles itself.
void replay_sample_aircraft();
