// The livery list of an aircraft and the modal livery window recording the
// user's choice.
#include <gtest/gtest.h>

#include "modal_dialog_fixture.h"
#include "ui/btn_livery.h"
#include "veh/veh.h"

namespace {

class LiveryPicker : public ModalDialog {
 protected:
  void SetUp() override
  {
    ModalDialog::SetUp();
    if (IsSkipped()) return;
    veh.assign(veh_slots, veh_class{});
    veh[0].acf_path_rel = "Aircraft/Test/plane.acf";
  }
  void TearDown() override
  {
    veh.clear();
    ModalDialog::TearDown();
  }
};

TEST_F(LiveryPicker, LiveriesAreTheFoldersBesideTheAircraft)
{
  EXPECT_EQ(veh[0].grab_liveries(), 0);  // no "liveries" folder
  for (const char* f : {"Aircraft/Test/liveries/red-stripe/a.png", "Aircraft/Test/liveries/Blue/a.png",
                        "Aircraft/Test/liveries/readme.txt", "Aircraft/Test/liveries/.hidden/a.png"})
    install.write(f, "x");
  EXPECT_EQ(veh[0].grab_liveries(), 2);
  EXPECT_EQ(veh[0].livery_file_names, (std::vector<std::string>{"Blue", "red-stripe"}));
  EXPECT_EQ(veh[0].livery_file_types, (std::vector<int>{1, 1}));
}

TEST_F(LiveryPicker, ClickingALiveryRecordsItUntilTheWindowCloses)
{
  for (const char* f : {"Aircraft/Test/liveries/Blue/a.png", "Aircraft/Test/liveries/Green/a.png"})
    install.write(f, "x");
  // Rows from (30, 610) down by 20: default paint, Blue, Green.
  play({click(30.0f, 572.0f), click(30.0f, 572.0f), keys({XK_Escape})});
  BTN_select_livery();
  EXPECT_EQ(veh[0].acf_livery_req, 2);
  EXPECT_EQ(veh[0].acf_livery_index, 0);  // loading it is the aircraft's next update
  EXPECT_EQ(wins.cur_win, 0);
  EXPECT_EQ(frames, 4);

  // Without liveries only the default paint is offered: a click where the
  // first livery would be changes nothing.
  veh[0].acf_path_rel = "Aircraft/Other/plane.acf";
  play({click(30.0f, 610.0f), click(30.0f, 592.0f), keys({XK_Escape})});
  BTN_select_livery();
  EXPECT_EQ(veh[0].acf_livery_req, 0);
}

}  // namespace
