// The open dialog over data references previews the selected one: its
// array size, its description and its units, one below the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor_screen_setup.h"
#include "hwr_name_tables.h"
#include "support/test_images.h"
#include "ui/btn_opensave.h"
#include "ui/opensave_preview.h"

namespace {

constexpr int dx = 561, dy = 474;
constexpr int dataref_type = 22;

class DatarefPreview : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The skip leaves gl non-null, so TearDown still closes the screen.
    if (!editor_screen_open(gl, dx, dy)) GTEST_SKIP() << "no X display with GLX";
    // Must follow editor_screen_open, which resets wins to a fresh record.
    wins.cur_win = opensave_open;
    wins.box_dx = dx;
    wins.box_dy = dy;
    // The leading 2 matches the two entries below it. In each, the units come before the
    // description, the reverse of the order the preview shows them in.
    HWR_read_datarefs("2\n"
                      "sim/test/angles float[8] y degrees The angle of each thing\n"
                      "sim/test/speed float y knots How fast it goes\n");
  }
  void TearDown() override
  {
    g_dataref_names.clear();
    if (gl) editor_screen_close(gl);
  }
  std::vector<unsigned char> draw(int open_save, const std::string& path)
  {
    // Clearing to the same black each time means two frames differ only by what the dialog draws
    // for its mode and path.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    stand_io_dialog(open_save, dataref_type, path);
    glFinish();
    return gl->read_pixels(0, 0, dx, dy);
  }
  // Pixels of rows y0 to y1 of the preview panel's text column that differ
  // between two frames.
  static int changed_rows(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int y0, int y1)
  {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 338; x < 545; ++x) {
        // Four bytes a pixel, rows counted from the bottom as the projection has them: x 338, y
        // 270 starts at 4 * (270 * 561 + 338) = 607232. The fourth byte is not compared.
        const std::size_t i = 4 * (static_cast<std::size_t>(y) * dx + x);
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
      }
    return n;
  }

  std::unique_ptr<gl_test_context> gl;
};

TEST_F(DatarefPreview, AnArrayShowsItsSizeAboveItsTexts)
{
  const auto blank = draw(opensave_open, "");
  const auto array = draw(opensave_open, "sim/test/angles");
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "hullwright_dataref_preview.png", array, dx, dy);
  EXPECT_GT(changed_rows(blank, array, 270, 279), 20);  // "Array: 8"
  EXPECT_GT(changed_rows(blank, array, 240, 269), 40);  // description, then units
  const auto scalar = draw(opensave_open, "sim/test/speed");
  // A scalar has no size, so the rows that held the array's size must match the blank frame
  // exactly.
  EXPECT_EQ(changed_rows(blank, scalar, 270, 285), 0);
  EXPECT_GT(changed_rows(blank, scalar, 250, 269), 20);
}

TEST_F(DatarefPreview, FoldersUnknownNamesAndTheSaveDialogShowNothing)
{
  const auto blank = draw(opensave_open, "");
  EXPECT_EQ(changed_rows(blank, draw(opensave_open, "sim/test/"), 70, 290), 0);
  EXPECT_EQ(changed_rows(blank, draw(opensave_open, "sim/test/missing"), 70, 290), 0);
  // The save dialog gets its own blank frame, so differences between the two dialogs are not
  // counted as a preview.
  const auto save_blank = draw(opensave_save, "");
  EXPECT_EQ(changed_rows(save_blank, draw(opensave_save, "sim/test/angles"), 70, 290), 0);
}

}  // namespace
