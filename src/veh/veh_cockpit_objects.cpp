#include "veh/veh.h"

// The cockpit object file beside the aircraft file is not read yet: both
// cockpit object handles stay as the clear left them.
void veh_class::IO_coc() {}
