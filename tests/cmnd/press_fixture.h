#pragma once
// The registry's press actions run through the real dispatch, with the
// plug-in hook's calls and the network messages recorded and the state the
// actions touch started afresh.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "plugins/zvpm_command_hook.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "veh/veh.h"

class press_test : public ::testing::Test {
 protected:
  struct sent_message {
    std::string label;
    std::string payload;
    int connection;
  };
  static inline std::vector<sent_message> sent;
  static inline std::vector<std::array<int, 4>> hook_calls;  // command, down, up, before

  void SetUp() override
  {
    sent.clear();
    hook_calls.clear();
    inet.in_use.fill(0);
    inet.send_tap = [](const char* label, const void* payload, std::size_t length, int connection) {
      sent.push_back({label, length ? std::string(static_cast<const char*>(payload), length) : std::string(), connection});
    };
    zvpmCommandHook = [](std::intptr_t cmd, int down, int up, int before) {
      hook_calls.push_back({static_cast<int>(cmd), down, up, before});
      return 1;
    };
    set_plane_focus(0);
    flt.assign(flt_slots, flt_class{});
    veh.assign(veh_slots, veh_class{});
    mnw = mnw_record{};
    xtim = xtim_class{};
    for (snap_class& s : snap) s.marks.clear();
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    inet.in_use.fill(0);
    zvpmCommandHook = nullptr;
    set_plane_focus(0);
    mnw = mnw_record{};
  }

  static int32_t index_of(const std::string& path)
  {
    const int32_t cmd = cmnd.get_cmnd_by_name(path);
    EXPECT_NE(cmd, 0) << path;
    return cmd;
  }
  // A press as a key gives it, with no release.
  static void press(const std::string& path) { cmnd.begin_cmnd(index_of(path)); }
  static void press(int32_t cmd) { cmnd.begin_cmnd(cmd); }

  // Whether the hook was told after the press of cmd.
  static bool told_after(int32_t cmd)
  {
    for (const auto& c : hook_calls)
      if (c[0] == cmd && c[1] == 1 && c[3] == 0) return true;
    return false;
  }
  static std::vector<int> connections_of(const std::string& label)
  {
    std::vector<int> out;
    for (const sent_message& m : sent)
      if (m.label == label) out.push_back(m.connection);
    return out;
  }
};

// The indices a..b, in order.
inline std::vector<int> range(int a, int b)
{
  std::vector<int> out;
  for (int i = a; i <= b; ++i) out.push_back(i);
  return out;
}
