// Window 21 drawn in a real window: the wait screen, the terms that hold
// the list back until agreed, a product row with its pictures the right
// way up, and buying that moves the product out of the buy tab.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "net/stor.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"

namespace {

constexpr float row_y = 480.0f - 298.0f;  // the first row's height in a 480-point window

class store_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.box_dx = static_cast<float>(window_dx);
    wins.box_dy = static_cast<float>(window_dy);
    stor = stor_class{};
    stor.download_done = 1;
    product_class plane;
    plane.vend_num = 1, plane.prod_num = 1, plane.prod_vers = 1, plane.price = 20.0f, plane.rating = 3.0f;
    std::strcpy(plane.company_name, "Northwind Models");
    std::strcpy(plane.product_name, "Skylark");
    // Screenshot 1: its top rows red, the rest blue; stored bottom row first.
    for (int j = 0; j < product_shot_edge; ++j)
      for (int i = 0; i < product_shot_edge; ++i) {
        unsigned char* c = plane.shot_rgb[0] + 3 * (j * product_shot_edge + i);
        if (j >= 112) c[0] = 230;
        else c[2] = 230;
      }
    product_class scenery = plane;
    scenery.prod_num = 2, scenery.addon_kind = 1;
    stor.catalog = {plane, scenery};
  }
  void TearDown() override
  {
    stor = stor_class{};
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { stor.stor_wind(); }); }
  std::vector<unsigned char> pixel(float x, float y) const { return block(static_cast<int>(x), static_cast<int>(y), 1, 1); }
};

TEST_F(store_window, TermsThenTheRowThenBuyingMovesIt)
{
  draw();
  EXPECT_LT(pixel(60, row_y + 60)[2], 100);  // no rows before "I agree!"
  press(window_dx / 2.0f - 100.0f, window_dy - 135.0f);
  draw();
  const auto bottom = pixel(60, row_y + 20), top = pixel(60, row_y + 5 + 125);
  EXPECT_GT(bottom[2], 200);  // blue below
  EXPECT_LT(bottom[0], 60);
  EXPECT_GT(top[0], 200);     // red along the top
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "store_buy_planes.png", block(0, 0, window_dx, window_dy),
                      window_dx, window_dy);
  press(765.0f, row_y + 120.0f);  // "Buy for $20.00"
  draw();
  ASSERT_EQ(stor.owned.size(), 1u);
  EXPECT_EQ(stor.owned[0].prod_num, 1);
  draw();
  EXPECT_LT(pixel(60, row_y + 20)[2], 100);  // owned: no longer offered
}

TEST_F(store_window, TheWaitScreenShowsUntilTheCatalogIsIn)
{
  stor.download_done = 0;
  draw();
  EXPECT_GT(lit_pixels(block(window_dx / 2 - 150, window_dy - 65, 300, 25)), 20);  // the progress lines
  EXPECT_LT(pixel(60, row_y + 60)[2], 100);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "store_wait.png", block(0, 0, window_dx, window_dy),
                      window_dx, window_dy);
}

TEST_F(store_window, TheSellersFormSavesOnlyWithEveryBoxChecked)
{
  temp_dir dir;
  const std::string old_app_path = app_path;
  alert_catcher alerts;
  press(120.0f, window_dy - 38.0f);  // the "Upload" tab
  draw();
  draw();  // the form as the seller sees it before clicking
  app_path = dir.str();  // the install folder the form saves into, once the fonts are in
  int* boxes = stor_upload_boxes();
  for (int k = 0; k < 7; ++k) boxes[k] = 1;
  press(window_dx / 2.0f, 50.0f);  // save
  draw();
  const std::string name = dir.str() + "vend_000001_prod_000001_vers_000001.pro";
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "You have not checked all the boxes at right!");
  EXPECT_FALSE(std::filesystem::exists(name));
  boxes[7] = 1;
  press(window_dx / 2.0f, 50.0f);
  draw();
  EXPECT_EQ(alerts.alerts().size(), 1u);
  ASSERT_TRUE(std::filesystem::exists(name));  // a fresh form saves the lowest numbers
  product_class saved;
  ASSERT_EQ(saved.io_product(name, 0), 1);
  EXPECT_FLOAT_EQ(saved.price, 1.0f);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "store_upload.png", block(0, 0, window_dx, window_dy),
                      window_dx, window_dy);
  for (int k = 0; k < 8; ++k) boxes[k] = 0;
  app_path = old_app_path;
}

}  // namespace
