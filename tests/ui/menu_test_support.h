#pragma once
// A menu model read from a small menu file of the test's own, with the
// interface font loaded from the built install folder.
#include <string>

#include "ogl/ogl_text_measure.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "ui/mbar.h"
#include "ui/wins.h"

// Two menus of the bar and a submenu hanging from item 1 of menu 0.
inline constexpr const char* kTestMenus =
    "I\n1 Version\n"
    "0 File\n302 Open Situation\n0 -\n312 Quit\n1 Recent\n-\n"
    "0 View\n1800 Forward\n1801 Chase\n-\n"
    "2 Sub\n777 Deep item\n-\n";

// Reads text as the English menu file into a fresh model laid out for a
// screen of width by height pixels.
inline void read_test_menus(const std::string& text, int width = 1024, int height = 768)
{
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  OGL_measure_string("W");  // loads the font while the install folder is the program's
  temp_dir dir;
  dir.write("Resources/menus/English/Test.txt", text);
  app_path = dir.str();
  mnw.language = 0;
  wins.draw_dx = width;
  wins.draw_dy = height;
  wins.x_center_off = 0.0f;
  mbar = mbar_class{};
  mbar.mbar_nuke_menus(1);
  mbar.mbar_read_menus("Resources/", "Test.txt");
  app_path = saved;
}
