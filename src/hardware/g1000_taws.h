#pragma once
// The glass-cockpit set's aural alerts and its audio selector panel.
#include <string>

// The terrain, sink-rate, don't-sink and 500-ft call-outs, once per frame.
void do_G1000_taws();
// Plays one wave file of "sounds/G1000 sounds/" beside the user's aircraft file.
void g1000_soun_load_n_play(const std::string& name);
// Reads one audio panel frame from the serial port of `kind` and applies
// its transmit and receive selections.
int read_G1000_audio_panel(int kind);
// The alert started last, for tests: its file name, empty for none.
const std::string& g1000_last_callout();
