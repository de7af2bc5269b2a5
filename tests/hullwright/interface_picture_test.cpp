// A missing interface picture leaves the editor drawing in grey after a
// warning, so unsaved edits are never lost to a fatal end.
#include <gtest/gtest.h>

#include <memory>

#include "editor_screen_setup.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

TEST(EditorInterfacePicture, AMissingPictureIsAWarningWithAGreyPlaceholder)
{
  std::unique_ptr<gl_test_context> gl;
  if (!editor_screen_open(gl, 64, 64)) GTEST_SKIP() << "no X display with GLX";
  temp_dir dir;
  app_path = dir.str();
  alert_catcher alerts;
  MACIBM_load_interface_textures();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I cannot open the graphics interface file!");
  EXPECT_EQ(tman.tex_dx_vis(tex_slot_interface), 8.0f);
  editor_screen_close(gl);
}

}  // namespace
