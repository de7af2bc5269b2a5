/*
 * Checks which network senders may press buttons and type keys, and what their input does.
 * INPUT_remote_sender_allowed accepts an address only when a connection that holds it is in use.
 * Accepted input then reaches the global joys and keys objects, where a character runs the command
 * bound to its key.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cmnd/cmnd.h"
#include "input/joys.h"
#include "input/keys.h"
#include "input/remote_input.h"
#include "net/inet.h"
#include "ui/wins.h"

namespace {

class remote_input : public ::testing::Test {
 protected:
  void SetUp() override
  {
    std::strcpy(net.snd_ip_str[3], "10.0.0.7");
    net.in_use[3] = 1;
    std::strcpy(net.snd_ip_str[4], "10.0.0.8");  // configured but not enabled
    wins.cur_win = 0;
  }
  inet_class net;
};

TEST_F(remote_input, OnlyEnabledConnectionsMaySend)
{
  EXPECT_TRUE(INPUT_remote_sender_allowed(net, "10.0.0.7"));
  EXPECT_FALSE(INPUT_remote_sender_allowed(net, "10.0.0.8"));
  EXPECT_FALSE(INPUT_remote_sender_allowed(net, "10.0.0.9"));
  EXPECT_FALSE(INPUT_remote_sender_allowed(net, ""));
}

TEST_F(remote_input, ButtonFromAllowedSenderOnly)
{
  INPUT_remote_button(net, "10.0.0.9", 5);
  EXPECT_EQ(joys.remote_button_press[5], 0);
  INPUT_remote_button(net, "10.0.0.7", 5);
  EXPECT_EQ(joys.remote_button_press[5], 1);
  // A button number below the range is moved to the nearest valid one, so -3 presses button 0.
  INPUT_remote_button(net, "10.0.0.7", -3);
  EXPECT_EQ(joys.remote_button_press[0], 1);
}

TEST_F(remote_input, CharacterRunsItsKeyBinding)
{
  int presses = 0, releases = 0;
  const int cmd = cmnd.add_cmd("test/remote/key", "");
  cmnd.set_actions(cmd, {[&] { ++presses; }, {}, [&] { ++releases; }});
  keys.bindings = {{65, 1, cmd, 0}};  // Shift+A
  INPUT_remote_char(net, "10.0.0.8", 'A');
  EXPECT_EQ(presses, 0);
  // One character stands for a whole keystroke, so the press and the release both run within this
  // call.
  INPUT_remote_char(net, "10.0.0.7", 'A');
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

}  // namespace
