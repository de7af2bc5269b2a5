#include "sim/what.h"

what_class what;

// No flight runs yet, so nothing is ever recorded.
int what_class::aircraft_recording_data_now() { return 0; }
