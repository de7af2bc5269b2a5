/*
 * Defines the one shared click record, which starts out all zero.
 */
#include "panel/panel_click_3d.h"

panel_click_3d_record panel_click_3d;
