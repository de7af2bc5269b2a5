#include "fm/flit_per_frame.h"

// No aircraft is flown by the flight model yet.
void flit_per_frame() {}
