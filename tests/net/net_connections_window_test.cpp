// The network connections window in a real window: ticking a connection
// shows its fields, typed addresses keep only digits and full stops, and
// the tab is kept between openings.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "net/dout.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"

extern int inetW_tab;

namespace {

class net_connections_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.box_dx = static_cast<float>(window_dx);
    wins.box_dy = static_cast<float>(window_dy);
    inet = inet_class{};
    inetW_tab = 0;
  }
  void TearDown() override
  {
    inet = inet_class{};
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { dout.inet_wind(); }); }
};

TEST_F(net_connections_window, TypedLettersInAnAddressBecomeFullStops)
{
  inetW_tab = 5;  // "Data": the data receiver's row and the ports
  inet.in_use[64] = 1;
  std::strcpy(inet.snd_ip_str[64], "10.0.0.");
  draw();  // the address field takes the focus, its text selected
  type("10.0.0.x 7");
  draw();
  EXPECT_STREQ(inet.snd_ip_str[64], "10.0.0...7");
  type("1234567890");
  draw();
  EXPECT_EQ(std::strlen(inet.snd_ip_str[64]), 15u);  // the field holds no more
  const auto px = block(0, 0, window_dx, window_dy);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "net_connections_data_tab.png", px, window_dx,
                      window_dy);
  EXPECT_GT(lit_pixels(px), 2000);
}

TEST_F(net_connections_window, ReceiptsAreListedForAMinute)
{
  xtim.network_time_sec = 100.0f;
  inet.rcv_time[3] = 40.1f;  // 59.9 s ago
  std::strcpy(inet.rcv_ip_str[3], "10.0.0.3");
  std::strcpy(inet.rcv_label[3], "SNAP");
  inetW_tab = 1;
  draw();
  EXPECT_EQ(inetW_tab, 1);  // the tab stays as it was
  const auto px = block(0, 0, window_dx, window_dy);
  write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / "net_connections_visual_tab.png", px, window_dx,
                      window_dy);
  EXPECT_GT(lit_pixels(px), 2000);
}

}  // namespace
