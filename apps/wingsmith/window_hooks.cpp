#include "ogl/ogl_viewport.h"
#include "shell/full_screen.h"
#include "shell/glx_context.h"

void OGL_pix_specs(int) { OGL_pix_specs_editor(); }

// The editor has no views to follow the drawable.
void APP_live_resize_views() {}

void APP_cons_gl_defaults() {}
