// The simulator's forms of the per-program window hooks, for the tests.
#include "support/app_window_hooks.h"

#include "ogl/ogl_viewport.h"
#include "shell/full_screen.h"
#include "shell/glx_context.h"
#include "views/zoom.h"

void app_window_hooks_anchor() {}

void OGL_pix_specs(int apply) { OGL_pix_specs_sim(apply); }

void APP_live_resize_views() { zoom.reset_view_per_res_change(); }

void APP_cons_gl_defaults() {}
