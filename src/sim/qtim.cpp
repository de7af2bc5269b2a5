#include "sim/qtim.h"

#include "ogl/ogl_viewport.h"

qtim_class qtim;

void qtim_class::mov_per_frame() { OGL_sbuff(); }

void qtim_class::mov_stop_thread() {}
