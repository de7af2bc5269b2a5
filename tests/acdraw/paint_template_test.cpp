// The aircraft editor's paint templates never replace an existing paint.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fm/flt.h"
#include "support/temp_dir.h"
#include "tex/image_load.h"
#include "tex/png_write.h"
#include "veh/veh.h"

namespace {

// Checks that build_veh_geo writes its template images beside the aircraft file and leaves a paint
// already there untouched. Each test points veh[0] at a fresh temporary folder, builds, then reads
// the written PNG files back for their size. The existing paint is compared byte by byte, so even
// a rewrite with the same picture would show.
std::string bytes_of(const std::filesystem::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEX_image_desc size_of(const std::filesystem::path& p)
{
  // Starts null so that the free below is harmless if the load allocates nothing.
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  TEX_load_any(p.string(), pixels, GL_RGB, 0, png_alpha_keep, 0, desc);
  std::free(pixels);
  return desc;
}

class paint_templates : public testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    veh[0].veh_clear(0);
    // The templates are named from this path, so it must lead into the temporary folder.
    veh[0].acf_path_rel = (dir.path() / "plane.acf").string();
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
  }
  temp_dir dir;
};

TEST_F(paint_templates, WithoutAPaintBothTemplatesAreWrittenUnderThePaintsNames)
{
  veh[0].build_veh_geo(0, 1, 0);
  const TEX_image_desc first = size_of(dir.path() / "plane_paint.png");
  const TEX_image_desc second = size_of(dir.path() / "plane_paint2.png");
  EXPECT_EQ(first.width, 1024);
  EXPECT_EQ(first.height, 1024);
  EXPECT_EQ(second.width, 1024);
  EXPECT_EQ(second.height, 256);
}

TEST_F(paint_templates, OutlineAndTouchUpGoBesideAnExistingPaint)
{
  // 8 x 4 pixels of three bytes each, 96 in all. The odd size tells a template sized after this
  // paint from the 1024-wide default.
  const std::vector<unsigned char> blue(8 * 4 * 3, 200);
  TEX_image_desc desc;
  desc.format = GL_RGB;
  desc.width = 8;
  desc.height = 4;
  const std::filesystem::path paint = dir.path() / "plane_paint.png";
  ASSERT_EQ(TEX_save_png(paint.string(), desc, blue.data()), 1);
  const std::string before = bytes_of(paint);
  for (const int outline : {1, 0}) {
    // Without this, the second pass could measure the file left by the first.
    std::filesystem::remove(dir.path() / "plane_paint_new.png");
    veh[0].build_veh_geo(0, outline, outline ? 0 : 1);
    EXPECT_EQ(bytes_of(paint), before) << "outline " << outline;
    const TEX_image_desc made = size_of(dir.path() / "plane_paint_new.png");
    EXPECT_EQ(made.width, 8) << "outline " << outline;
    EXPECT_EQ(made.height, 4) << "outline " << outline;
  }
}

}  // namespace
