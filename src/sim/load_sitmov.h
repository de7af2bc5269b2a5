#pragma once
// Loading a saved situation or replay movie and putting the simulator into
// it: every handled aircraft goes to its first recorded sample.
#include <string>

#include "sim/pmap_message.h"

inline constexpr int menu_load_situation = 301;
inline constexpr int menu_load_movie = 304;

// 1 when the file was read and applied, 0 when it cannot be read (nothing
// further changes then; the caller reports it). menu_id is 301 or 304,
// io_type the reader's 14 or 15.
int load_sitmov(int menu_id, int io_type, std::string path);

// What follows a successful read: the first samples applied, then either
// the student machines told where the user's aircraft is, or the frame
// re-centred, the forward view chosen and, for a movie, the replay toggled.
// Returns how many students were told (0 when none is configured).
int load_sitmov_apply(int menu_id);

// Where the user's aircraft now is, as the students are told.
pmap_placement load_sitmov_user_placement();

// Sends "PMAP" to every active student connection; returns how many got it.
int load_sitmov_tell_students();

// The replay given with "--load_smo" at start-up: plays it from the start
// and takes its end time for the frame-rate test, or logs that it could
// not be loaded. Returns load_sitmov's result.
int load_smo_start(const std::string& path);
