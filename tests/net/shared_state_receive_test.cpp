// Received "STAT" and "ZOOM" datagrams: taken only at their exact length
// and only from an enabled connection of the role they claim, otherwise
// ignored with one line in the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/stat.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "views/zoom.h"

namespace {

constexpr const char* master_ip = "10.0.0.1";
constexpr const char* player_ip = "10.0.0.2";
constexpr const char* visual_ip = "10.0.0.3";
constexpr const char* console_ip = "10.0.0.4";

void set_entry(int c, const char* ip, int in_use = 1)
{
  std::strcpy(inet.snd_ip_str[c], ip);
  inet.in_use[static_cast<std::size_t>(c)] = in_use;
}

std::vector<unsigned char> datagram(const char* label, int index, std::size_t payload_bytes)
{
  std::vector<unsigned char> d(5 + payload_bytes, 0);
  std::memcpy(d.data(), label, 4);
  d[4] = static_cast<unsigned char>(index);
  return d;
}

// A STAT whose time word says 777 and whose counts are sane.
std::vector<unsigned char> stat_datagram(int index, std::size_t payload_bytes = stat_bytes)
{
  std::vector<unsigned char> d = datagram("STAT", index, payload_bytes);
  if (payload_bytes >= stat_bytes) {
    const float t = 777.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &t, 4);
    UTL_put_le32(&d[5], bits);
    UTL_put_le32(&d[5 + 364], 4u);
  }
  return d;
}

std::vector<unsigned char> zoom_datagram(int index, std::size_t payload_bytes = zoom_bytes)
{
  std::vector<unsigned char> d = datagram("ZOOM", index, payload_bytes);
  if (payload_bytes >= zoom_bytes) {
    const float dist = 250.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &dist, 4);
    UTL_put_le32(&d[5], bits);
  }
  return d;
}

class SharedStateReceive : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    flt.assign(flt_slots, flt_class());
    inet.in_use.fill(0);
    std::memset(inet.snd_ip_str, 0, sizeof inet.snd_ip_str);
    set_entry(40, master_ip);    // this machine is the master's extra cockpit
    set_entry(3, player_ip);     // a multiplayer player
    set_entry(21, visual_ip);    // an extra visual of this machine
    set_entry(63, console_ip);   // an instructor console of this machine
    set_entry(4, "10.0.0.9", 0);  // known, but not enabled
    xtim.zulu_time_sec = 1.0f;
    zoom = zoom_class{};
  }
  void TearDown() override
  {
    if (xer.is_open()) xer.close();
    inet.in_use.fill(0);
    std::memset(inet.snd_ip_str, 0, sizeof inet.snd_ip_str);
    zoom = zoom_class{};
  }

  int log_lines()
  {
    xer.close();
    std::ifstream in(dir.path() / "Log.txt");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.rfind("Ignored a ", 0) == 0 ? 1 : 0;
    return n;
  }

  temp_dir dir;
};

struct receive_case {
  const char* name;
  const char* from;
  std::vector<unsigned char> bytes;
  bool taken;
};

TEST_F(SharedStateReceive, StatOnlyFromTheRoleItClaimsAtItsLength)
{
  const std::vector<receive_case> cases = {
      {"from the master to its visual", master_ip, stat_datagram(20), true},
      {"from a player", player_ip, stat_datagram(7), true},
      {"from an instructor console", console_ip, stat_datagram(45), true},
      {"a player claiming to be the master", player_ip, stat_datagram(20), false},
      {"an unknown machine claiming to be the master", "10.9.9.9", stat_datagram(20), false},
      {"an entry that is not enabled", "10.0.0.9", stat_datagram(7), false},
      {"an extra visual claiming to be a console", visual_ip, stat_datagram(45), false},
      {"a cockpit's index for its master", visual_ip, stat_datagram(40), false},
      {"an index no machine sends it under", master_ip, stat_datagram(200), false},
      {"one byte short", master_ip, stat_datagram(20, stat_bytes - 1), false},
      {"one byte long", master_ip, stat_datagram(20, stat_bytes + 1), false},
      {"only the label", master_ip, {'S', 'T', 'A', 'T'}, false},
  };
  int refused = 0;
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    xtim.zulu_time_sec = 1.0f;
    std::vector<unsigned char> bytes = c.bytes;
    inet.inet_receive(c.from, bytes.data(), bytes.size());
    EXPECT_EQ(xtim.zulu_time_sec, c.taken ? 777.0f : 1.0f);
    if (!c.taken) ++refused;
  }
  EXPECT_EQ(log_lines(), refused);
}

TEST_F(SharedStateReceive, ZoomOnlyFromThisMachinesMaster)
{
  const std::vector<receive_case> cases = {
      {"from the master", master_ip, zoom_datagram(25), true},
      {"from an extra visual of this machine", visual_ip, zoom_datagram(25), false},
      {"from a player", player_ip, zoom_datagram(25), false},
      {"an index a master does not send it under", master_ip, zoom_datagram(45), false},
      {"short", master_ip, zoom_datagram(25, zoom_bytes - 4), false},
  };
  int refused = 0;
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    zoom.cmd_dist = 0.0;
    std::vector<unsigned char> bytes = c.bytes;
    inet.inet_receive(c.from, bytes.data(), bytes.size());
    EXPECT_EQ(zoom.cmd_dist, c.taken ? 250.0 : 0.0);
    if (!c.taken) ++refused;
  }
  EXPECT_EQ(log_lines(), refused);
}

TEST_F(SharedStateReceive, OtherMessagesAreLeftToTheirOwnReceivers)
{
  std::vector<unsigned char> d = datagram("DATA", 0, 12);
  inet.inet_receive(master_ip, d.data(), d.size());
  inet.inet_receive(master_ip, d.data(), 2);
  EXPECT_EQ(log_lines(), 0);
}

}  // namespace
