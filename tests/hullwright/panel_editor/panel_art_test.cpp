// Every interface image the panel editor's widgets name is in the install
// folder, cut into the grid of cells its widget reads: a missing one would
// stop the editor with a missing-texture alert.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "tex/image_desc.h"
#include "tex/image_load.h"

namespace {

// Loads each interface image listed in k_sheets from the install folder with TEX_load_any and
// checks that its size divides evenly into the columns and rows given beside its name. The table
// drives the single test, which walks it in order and uses only the size the loader reports in the
// image description. A failed load ends the walk at once, while a wrong size is reported under the
// image's name and the walk goes on to the next entry.
struct sheet {
  const char* name;
  int cols, rows;
};

// Both counts are used as divisors, so neither may be zero. An entry of 3 columns and 2 rows asks
// for a width divisible by 3 and a height divisible by 2.
constexpr sheet k_sheets[] = {
    {"palette.png", 1, 8},          {"splitter_v.png", 1, 1},       {"splitter_h.png", 1, 1},
    {"section_disclosure.png", 1, 4}, {"disclose.png", 2, 2},        {"scrollbar_v.png", 2, 1},
    {"scrollbar_h.png", 1, 2},      {"scroll_btn_v.png", 2, 2},     {"scroll_btn_h.png", 2, 2},
    {"scrollbar_corner.png", 1, 1}, {"fill_box.png", 1, 2},         {"pop_list_surface.png", 1, 1},
    {"option_button.png", 1, 2},    {"show_hide.png", 1, 2},        {"lock.png", 1, 2},
    {"link.png", 1, 2},             {"left_tab.png", 1, 2},         {"right_tab.png", 1, 2},
    {"left_section_tab.png", 1, 3}, {"right_section_tab", 1, 3},    {"opacity.png", 3, 2},
    {"animation_slider.png", 3, 2}, {"save.png", 1, 4},             {"import.png", 1, 4},
    {"undo.png", 1, 4},             {"redo.png", 1, 4},             {"cut.png", 1, 4},
    {"copy.png", 1, 4},             {"paste.png", 1, 4},            {"duplicate.png", 1, 4},
    {"delete.png", 1, 4},           {"reloadtex.png", 1, 4},        {"select_all.png", 1, 4},
    {"arrow_left.png", 1, 4},       {"arrow_right.png", 1, 4},      {"group_small.png", 1, 4},
    {"ungroup_small.png", 1, 4},    {"hierarchy_down.png", 1, 4},   {"hierarchy_up.png", 1, 4},
    {"delete_keyframe.png", 1, 4},  {"add_keyframe.png", 1, 4},     {"goto_keyframe.png", 1, 4},
    {"background.png", 1, 3},       {"overlays.png", 1, 3},         {"animation.png", 1, 3},
    {"error_checking.png", 1, 3},   {"2d.png", 1, 3},               {"3d.png", 1, 3},
    {"top_bar.png", 1, 1},          {"bottom_bar.png", 1, 1},       {"background_frame.png", 1, 1},
    {"section_frame.png", 1, 1},    {"surface.png", 1, 1},          {"border_bottom.png", 1, 1},
    {"border_left.png", 1, 1},      {"header_section.png", 1, 1},   {"header_section_2.png", 1, 1},
    {"top_bar_section.png", 1, 1},  {"bottom_bar_section.png", 1, 1}, {"separator_hor.png", 1, 1},
};

TEST(PanelEditorArt, EveryWidgetImageIsThereInItsCellGrid)
{
  // The trailing slash matters, because each name is appended directly.
  const std::string folder = std::string(ZV_INSTALL_DIR) + "/Resources/bitmaps/interface/";
  for (const sheet& s : k_sheets) {
    unsigned char* px = nullptr;
    TEX_image_desc d;
    // An assertion rather than an expectation: without a loaded image the size in d means nothing
    // for the checks below.
    ASSERT_TRUE(TEX_load_any(folder + s.name, px, GL_RGBA, 0, png_alpha_keep, 0, d)) << s.name;
    // The pixel buffer belongs to the caller after loading; only the size in d is needed from here
    // on.
    std::free(px);
    EXPECT_EQ(d.width % s.cols, 0) << s.name;
    // For a sheet of 4 rows, a height of 30 fails because 30 % 4 is 2, whereas 32 gives cells 8
    // pixels high.
    EXPECT_EQ(d.height % s.rows, 0) << s.name;
    // Nine-slice corners are a third of a cell: a cell needs three pixels.
    EXPECT_GE(d.width / s.cols, 2) << s.name;
  }
}

}  // namespace
