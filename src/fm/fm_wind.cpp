#include "fm/fm_wind.h"

void wind_class::wind_per_frame_per_plane() {}
