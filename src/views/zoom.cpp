#include "views/zoom.h"

zoom_class zoom;

// No view depends on the drawable size yet.
void zoom_class::reset_view_per_res_change() {}

void zoom_class::poke_zoom(int cmnd_index, float) { view_cmnd_index = cmnd_index; }
