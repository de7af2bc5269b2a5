// Debug marks: drawn in the world (pixels read back), temporary ones
// dropped at each plot, the kill switch, the reset command and adding from
// several threads.
#include "tiles/ren_debug.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/gl_test_context.h"

namespace {

// Exercises REN_debug in two ways: by plotting marks and reading the pixels back, and by looking
// straight at its arrays of floats. Adding a mark appends to a final or a temporary array; plot
// draws both kinds and empties the temporary ones. The plotting tests need a GL context and start
// from identity matrices and a black picture, so mark coordinates are screen positions from -1 to
// 1. The remaining tests need no GL and check the array layout, the reset command and adding from
// several threads.
class debug_plot : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // Without a context no GL call may be made.
    if (!gl) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    clear();
  }
  static void clear()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Whether any pixel of the three rows around height y (-1..1) has the
  // channel lit.
  bool row_lit(float y, int channel) const
  {
    // In a picture 200 high, y = 0.5 gives row 150, and rows 149 to 151 are read, which allows for
    // a line landing one pixel off. A y at the very edge would reach outside the picture.
    const int row = static_cast<int>((y + 1.0f) * 0.5f * gl->height());
    const auto px = gl->read_pixels(0, row - 1, gl->width(), 3);
    // Four values per pixel, so channel 0 is red and 1 is green.
    for (std::size_t i = 0; i < px.size(); i += 4)
      if (px[i + channel] > 127) return true;
    return false;
  }
  REN_debug marks;
};

TEST_F(debug_plot, temporary_marks_show_once_and_final_marks_stay)
{
  // Each end is a position followed by a colour. The final line is red in the lower half and the
  // temporary one green in the upper half, so each has its own row and channel.
  marks.line_final(-0.8f, -0.5f, 0, 1, 0, 0, 0.8f, -0.5f, 0, 1, 0, 0);
  marks.line_temp(-0.8f, 0.5f, 0, 0, 1, 0, 0.8f, 0.5f, 0, 0, 1, 0);
  marks.plot();
  EXPECT_TRUE(row_lit(-0.5f, 0));
  EXPECT_TRUE(row_lit(0.5f, 1));
  EXPECT_TRUE(marks.temp_lines.empty());

  // Wiping the first picture means that whatever is lit now came from the second plot.
  clear();
  marks.plot();
  EXPECT_TRUE(row_lit(-0.5f, 0));
  EXPECT_FALSE(row_lit(0.5f, 1));
}

TEST_F(debug_plot, the_kill_switch_draws_nothing_and_temporary_marks_do_not_pile_up)
{
  // Drawing is off, but plot must still drop temporary marks, or they would grow by a line and a
  // point each frame.
  kill_debug_lines.value = 1;
  for (int frame = 0; frame < 3; ++frame) {
    marks.line_temp(-0.8f, 0.5f, 0, 0, 1, 0, 0.8f, 0.5f, 0, 0, 1, 0);
    marks.point_temp(0, 0, 0, 1, 1, 1);
    marks.plot();
  }
  EXPECT_FALSE(row_lit(0.5f, 1));
  EXPECT_TRUE(marks.temp_lines.empty());
  EXPECT_TRUE(marks.temp_points.empty());
}

TEST_F(debug_plot, point_size_and_line_width_are_put_back)
{
  debug_point_size.value = 6;
  debug_line_width.value = 4;
  marks.point_final(0, 0, 0, 1, 1, 1);
  marks.line_final(-0.5f, 0, 0, 1, 1, 1, 0.5f, 0, 0, 1, 1, 1);
  marks.sphere_temp(0, 0, 0, 0.5f);
  marks.plot();
  float size = 0, width = 0;
  glGetFloatv(GL_POINT_SIZE, &size);
  glGetFloatv(GL_LINE_WIDTH, &width);
  // 1 is GL's default for both, set neither to the 6 nor the 4 asked for above.
  EXPECT_EQ(size, 1.0f);
  EXPECT_EQ(width, 1.0f);
  EXPECT_TRUE(marks.temp_spheres.empty());
}

TEST(ren_debug, a_circle_is_36_lines_even_of_radius_zero)
{
  REN_debug d;
  d.circle_final(1, 2, 3, 0, 1, 0, 0);
  // 36 lines, each with two ends of six floats: 432 in all. The position leads each group of six,
  // hence the stride below.
  ASSERT_EQ(d.final_lines.size(), 36u * 12u);
  for (std::size_t i = 0; i < d.final_lines.size(); i += 6) {
    EXPECT_FLOAT_EQ(d.final_lines[i], 1);
    EXPECT_FLOAT_EQ(d.final_lines[i + 1], 2);
    EXPECT_FLOAT_EQ(d.final_lines[i + 2], 3);
  }
  d.circle_temp(0, 0, 0, 10, 1, 1, 1);
  // Index 6 is the x of the first line's second end and 8 its z. The circle lies level and starts
  // on the z axis, so x is 10 * sin 10 = 1.74 and z is 10 * cos 10 = 9.85.
  EXPECT_NEAR(d.temp_lines[6], 10 * 0.17364818f, 1e-4f) << "the first line ends at 10 degrees";
  EXPECT_NEAR(d.temp_lines[8], 10 * 0.98480775f, 1e-4f);
}

TEST(ren_debug, the_reset_command_clears_only_the_global_final_marks)
{
  REN_debug_init();
  REN_debug tile_marks;
  g_ren_debug->line_final(0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  g_ren_debug->label_final(0, 0, 0, "tower");
  // A temporary point, six floats, which the reset must leave alone, like the final line of the
  // separate tile_marks.
  g_ren_debug->point_temp(0, 0, 0, 1, 1, 1);
  tile_marks.line_final(0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  reset_debug_marks();
  EXPECT_TRUE(g_ren_debug->final_lines.empty());
  EXPECT_TRUE(g_ren_debug->final_label_text.empty());
  EXPECT_EQ(g_ren_debug->temp_points.size(), 6u);
  EXPECT_EQ(tile_marks.final_lines.size(), 12u);
  delete g_ren_debug;
  g_ren_debug = nullptr;
}

TEST(ren_debug, marks_added_from_many_threads_are_all_kept)
{
  REN_debug d;
  std::vector<std::thread> workers;
  constexpr int threads = 4, each = 2000;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&d] {
      for (int i = 0; i < each; ++i) {
        d.line_final(0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
        d.label_temp(0, 0, 0, "x");
      }
    });
  // The sizes may be read only once the workers have ended. A lost append would show as fewer than
  // 4 * 2000 * 12 = 96000 floats or 8000 labels.
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(d.final_lines.size(), static_cast<std::size_t>(threads * each * 12));
  EXPECT_EQ(d.temp_label_text.size(), static_cast<std::size_t>(threads * each));
}

}  // namespace
