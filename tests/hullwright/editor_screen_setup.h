#pragma once
// The aircraft editor's screens drawn for real: a GL context of dx by dy
// with the interface texture and fonts loaded, the window and menu records
// fresh, and a projection of one unit per pixel.
#include <memory>
#include <string>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "support/gl_test_context.h"
#include "tex/tman.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "world/colr.h"

// False, with gl left unusable, when there is no X display with GLX.
inline bool editor_screen_open(std::unique_ptr<gl_test_context>& gl, int dx, int dy)
{
  gl = std::make_unique<gl_test_context>(dx, dy);
  if (!gl->ok()) return false;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  reno.num_tex_units = 4;
  glExt.tex_clamp_avail = 1;
  OGL_state_reset_for_tests();
  tman.slots.clear();
  TT_reset_font(tt_both);
  colr = colr_class{};
  MACIBM_load_interface_textures();
  wins = wins_class{};
  wins.draw_dx = dx;
  wins.draw_dy = dy;
  mnw = mnw_record{};
  mbar = mbar_class{};
  mbar.mbar_nuke_menus(1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, dx, dy);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, dx, 0, dy, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return true;
}

inline void editor_screen_close(std::unique_ptr<gl_test_context>& gl)
{
  BTN_unfocus_any();
  mbar = mbar_class{};
  mnw = mnw_record{};
  wins = wins_class{};
  gl.reset();
}
