#include "panel/panel_previews.h"

void save_panel_textures() {}
