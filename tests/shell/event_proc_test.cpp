// Frames of the simulator under Xvfb, with console 0 open.
#include "shell/event_proc.h"

#include "shell/shell_globals.h"
#include "support/x_console_fixture.h"
#include "utl/runloop.h"

namespace {

// Counts its run and deletes itself, as run-loop tasks decide their own end.
struct counting_task : UTL_runloop_task {
  explicit counting_task(int& runs) : runs(runs) {}
  void do_runloop_work() override
  {
    ++runs;
    delete this;
  }
  const char* get_runloop_name() override { return "counting"; }
  int& runs;
};

class FramePump : public x_console_fixture {
 protected:
  void SetUp() override
  {
    x_console_fixture::SetUp();
    if (IsSkipped()) return;
    UTL_runloop_init();
  }
  void TearDown() override
  {
    UTL_runloop_drain();
    UTL_runloop_shutdown();
    wins.cur_win = 0;
    x_console_fixture::TearDown();
  }
};

TEST_F(FramePump, UnchosenWindowBecomesNoWindowAndInputFlagsClear)
{
  wins.cur_win = -1;
  escape_hit = 1;
  mnw.key_went_down = 1;
  mnw.cursor_kind = 3;
  MACIBM_event_proc();
  EXPECT_EQ(wins.cur_win, 0);
  EXPECT_EQ(escape_hit, 0);
  EXPECT_EQ(mnw.key_went_down, 0);
  EXPECT_EQ(mnw.cursor_kind, 0);
}

TEST_F(FramePump, MainThreadTasksWaitWhileTheAlertBoxIsUp)
{
  int runs = 0;
  for (int k = 0; k < 12; ++k) UTL_runloop_queue(new counting_task(runs));
  wins.cur_win = alert_box_window;
  MACIBM_event_proc();
  EXPECT_EQ(runs, 0);
  wins.cur_win = 0;
  MACIBM_event_proc();
  EXPECT_EQ(runs, 10);  // at most ten per frame
  MACIBM_event_proc();
  EXPECT_EQ(runs, 12);
}

}  // namespace
