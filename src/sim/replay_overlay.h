#pragma once
// The replay controls: a shuttle over the user aircraft's recorded span
// with its markers, the nine replay mode buttons and the button that
// records a movie from the replay. Immediate mode: one call per frame draws
// them and handles this frame's pointer in the same pass.
#include <string>

// Draws and operates the controls around centre x, with the mode buttons
// on base line y and a shuttle of half width w (interface units). Does
// nothing while the replay plays for a movie.
void show_replay_modes(float x, float y, float w);

// The shuttle's time label: whole minutes, ":", then the seconds with two
// integer digits and two decimals, e.g. "2:05.68".
std::string replay_time_label(float t);
