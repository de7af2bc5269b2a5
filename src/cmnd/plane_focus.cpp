/*
 * Keeps one global slot number, stored without any check.
 */
#include "cmnd/plane_focus.h"

int32_t fp = 0;

int32_t set_plane_focus(int32_t slot) { return fp = slot; }

int32_t get_plane_focus() { return fp; }
