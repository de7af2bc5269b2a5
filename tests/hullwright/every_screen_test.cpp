// Every window and tab of the first screen set on the airliner: each draws
// its labelled fields, and showing them leaves the design as it was read;
// edits made through the fields are what the aircraft file then holds.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "param_screen_fixture.h"
#include "support/temp_dir.h"

namespace {

std::string slurp(const std::filesystem::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EveryScreen : public ParamScreen {
 protected:
  // The design as the aircraft file would hold it.
  std::string saved(const std::string& name)
  {
    const std::string path = design().acf_path_rel;
    std::filesystem::create_directories(out.path() / "Aircraft");
    const std::string saved_app = app_path;
    app_path = out.str();
    design().acf_path_rel = "Aircraft/" + name + ".acf";
    design().IO_veh(1);
    app_path = saved_app;
    design().acf_path_rel = path;
    return slurp(out.path() / "Aircraft" / (name + ".acf"));
  }
  temp_dir out;
};

TEST_F(EveryScreen, ShowingEachTabDrawsItAndChangesNothing)
{
  const struct {
    int window, tabs;
  } windows[] = {{600, 4}, {601, 4}, {605, 6}, {606, 11}, {608, 8}, {609, 20}, {610, 2}};
  const std::string before = saved("before");
  for (const auto& w : windows)
    for (int tab = 0; tab < w.tabs; ++tab) {
      open(w.window, tab);
      frame();
      frame();
      // Labels and digits below the tab strip; a jet has no blades to show.
      const bool blades_of_a_jet = w.window == 605 && tab == 4;
      if (!blades_of_a_jet) {
        EXPECT_GT(bright(0, 0, screen_dx, screen_dy - 100), 300) << w.window << " tab " << tab;
      }
    }
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_TRUE(saved("after") == before);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(EveryScreen, APowerAndASpanTypedInTheFieldsAreWhatTheFileHolds)
{
  open(605, 0);
  const float power = design().acf_power_max_limit;
  click(410.0f + 5.0f + 10.0f * 1.0f, 565.0f + 18.0f);  // "maximum allowable power": the thousands
  open(608, 0);
  const float span = design().wing[9].semilen_SEG;
  click(100.0f + 5.0f + 10.0f * 1.0f, 615.0f + 18.0f);  // "semi-length": the tens
  saved("edited");

  veh_class read_back;
  read_back.veh_clear(0);
  const std::string saved_app = app_path;
  app_path = out.str();
  read_back.acf_path_rel = "Aircraft/edited.acf";
  ASSERT_EQ(read_back.IO_veh(0), 1);
  app_path = saved_app;
  EXPECT_FLOAT_EQ(read_back.acf_power_max_limit, power + 1000.0f);
  EXPECT_FLOAT_EQ(read_back.wing[9].semilen_SEG, span + 10.0f);
}

}  // namespace
