#pragma once
// The data output of one frame: graph and disk rows while recording, UDP
// DATA messages to the data receiver at the UDP rate and to the tablet
// apps at up to 40 per second.

// `recording`: flight data is recorded in this frame.
void frame_data_output(int recording);
