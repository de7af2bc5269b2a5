#pragma once
// The program's window with its OpenGL context for drawing benchmarks, on
// the current X display (run them under Xvfb where there is none). Sets up
// as start-up does: install folder, thread layer, window, probe, 2-D view.
#include <unistd.h>

#include <string>

#include "ogl/gl_ext.h"
#include "ogl/ogl_viewport.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "shell/x_window.h"
#include "ui/wins.h"

// False when no display with a context can be had.
inline bool open_bench_window()
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  if (chdir(ZV_INSTALL_DIR) != 0) return false;
  if (!THREAD_is_inited()) THREAD_init();
  MACIBM_open_display();
  if (!cons.display) return false;
  cons.cons_make(0);
  OGL_pix_specs(0);
  glExt.init_extensions();
  return true;
}
