// Every window and tab of the second set on an install aircraft: each frame
// draws its screen, and showing them all leaves the design as it was read,
// byte for byte in the file it saves.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "param_screens_fixture.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"

namespace {

std::string file_bytes(const std::filesystem::path& p)
{
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct screen {
  int window, tabs;
};
// The stability window (906) is the tuning pages' own screen, drawn for
// this set by the window code, and is tested with it.
constexpr screen screens[] = {{614, 2}, {618, 5}, {620, 3}, {622, 2}, {900, 8},  {902, 1},
                              {903, 1}, {904, 1}, {908, 2}, {909, 2}, {911, 10}, {912, 1}};

TEST_F(ParamScreens, EveryScreenDrawsAndShowingThemLeavesTheDesignAsRead)
{
  temp_dir root;
  put_install_aircraft(root.path(), "Aircraft/Test/Test.acf");
  std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources",
                                            root.path() / "Resources");
  app_path = root.path().string() + "/";
  design().acf_path_rel = "Aircraft/Test/Test.acf";
  ASSERT_EQ(read_acf(0), 1);
  design().acf_path_rel = "Aircraft/Test/Before.acf";
  design().IO_veh(1);

  for (const screen& s : screens)
    for (int tab = 0; tab < s.tabs; ++tab) {
      SCOPED_TRACE(::testing::Message() << "window " << s.window << " tab " << tab);
      open(s.window, s.tabs > 1);
      if (int* t = HWR_cur_tab(s.window)) *t = tab;
      // The speedbrake tab (618, 3) is drawn by the first set's door editor.
      if (s.window == 618 && tab == 3) continue;
      frame();
      EXPECT_GT(bright(0, 0, 1024, 700, 450), 200);
    }

  design().acf_path_rel = "Aircraft/Test/After.acf";
  design().IO_veh(1);
  EXPECT_EQ(design().needs_save, 0);
  const std::string before = file_bytes(root.path() / "Aircraft/Test/Before.acf");
  ASSERT_FALSE(before.empty());
  // The lines that differ, if any, rather than the whole file.
  std::istringstream a(before), b(file_bytes(root.path() / "Aircraft/Test/After.acf"));
  std::string la, lb;
  int differ = 0;
  while (std::getline(a, la) && std::getline(b, lb))
    if (la != lb && ++differ <= 10) ADD_FAILURE() << la << " became " << lb;
  EXPECT_EQ(differ, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
