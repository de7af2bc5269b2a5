// Received "STAT" and "ZOOM" datagrams: taken only at their exact length
// and only from an enabled connection of the role they claim, otherwise
// ignored; each sender's refused kind of message gets one line in the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "net/inet_view.h"
#include "net/net_acfn.h"
#include "placement/reset_flt.h"
#include "shell/shell_globals.h"
#include "sim/stat.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "views/zoom.h"
#include "weapons/anim.h"

namespace {

constexpr const char* master_ip = "10.0.0.1";
constexpr const char* player_ip = "10.0.0.2";
constexpr const char* visual_ip = "10.0.0.3";
constexpr const char* console_ip = "10.0.0.4";

// Fills one connection entry. With in_use 0 the address is known but the connection is not
// enabled, which the receiver must treat as a refusal.
void set_entry(int c, const char* ip, int in_use = 1)
{
  std::strcpy(inet.snd_ip_str[c], ip);
  inet.in_use[static_cast<std::size_t>(c)] = in_use;
}

// The label goes in without its NUL and the index follows as the fifth byte, so a payload starts
// at offset 5 and is all zeros until a caller fills it.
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
  // A payload that is too short stays all zeros, because the count at payload offset 364 could lie
  // past its end. The one-byte-long case does get the sane values, so its length is the only
  // reason left to refuse it.
  if (payload_bytes >= stat_bytes) {
    const float t = 777.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &t, 4);
    UTL_put_le32(&d[5], bits);
    UTL_put_le32(&d[5 + 364], 4u);
  }
  return d;
}

// Puts a distance of 250 in the first payload word, which the tests look for in zoom.orb_dis; a
// short payload is left at zero, as in stat_datagram.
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
  // Sets up one sender for each role, since the receiver judges a message by the entry its address
  // matches as well as by the index it carries. The log is truncated and the memory of refused
  // senders reset, so the line counts start from nothing in each test.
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
    inet.ignored = inet_ignored_log{};
    // Any value other than 777 would do: it shows whether a STAT was applied.
    xtim.zulu_time_sec = 1.0f;
    zoom = zoom_class{};
  }
  void TearDown() override
  {
    // log_lines() closes the log itself, so it may be shut already when a test ends.
    if (xer.is_open()) xer.close();
    inet.in_use.fill(0);
    std::memset(inet.snd_ip_str, 0, sizeof inet.snd_ip_str);
    zoom = zoom_class{};
  }

  // Counts the refusal lines in the log. It closes the log first so that buffered lines reach the
  // disk, and does not open it again, so call it only after the last message has been sent.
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

// One datagram, the address it comes from and whether the receiver should apply it. The name
// appears in the failure output through SCOPED_TRACE.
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
  // A set, because a sender refused several times for the same kind gets one line. Here nine
  // refusals come from five addresses, so five lines are expected.
  std::set<std::string> refused_senders;
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back before each case, or a value taken in an earlier case would hide a refusal or fake
    // an acceptance.
    xtim.zulu_time_sec = 1.0f;
    std::vector<unsigned char> bytes = c.bytes;
    inet.inet_receive(c.from, bytes.data(), bytes.size());
    EXPECT_EQ(xtim.zulu_time_sec, c.taken ? 777.0f : 1.0f);
    if (!c.taken) refused_senders.insert(c.from);
  }
  EXPECT_EQ(log_lines(), static_cast<int>(refused_senders.size()));
}

// A STAT may come from a player or a console, but a ZOOM is taken only from the master. The four
// refusals come from three senders, the master itself being one of them through its wrong index
// and its short message, so the log holds three lines.
TEST_F(SharedStateReceive, ZoomOnlyFromThisMachinesMaster)
{
  const std::vector<receive_case> cases = {
      {"from the master", master_ip, zoom_datagram(25), true},
      {"from an extra visual of this machine", visual_ip, zoom_datagram(25), false},
      {"from a player", player_ip, zoom_datagram(25), false},
      {"an index a master does not send it under", master_ip, zoom_datagram(45), false},
      {"short", master_ip, zoom_datagram(25, zoom_bytes - 4), false},
  };
  std::set<std::string> refused_senders;
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    zoom.orb_dis = 0.0;
    std::vector<unsigned char> bytes = c.bytes;
    inet.inet_receive(c.from, bytes.data(), bytes.size());
    EXPECT_EQ(zoom.orb_dis, c.taken ? 250.0 : 0.0);
    if (!c.taken) refused_senders.insert(c.from);
  }
  EXPECT_EQ(log_lines(), static_cast<int>(refused_senders.size()));
}

// The index and the code vary on their own, so a case can be wrong in just one of them.
std::vector<unsigned char> view_datagram(int index, int code)
{
  std::vector<unsigned char> d = datagram("VIEW", index, view_bytes);
  INET_view_pack(code, &d[5]);
  return d;
}

TEST(ViewMessage, CodesTravelAsTwoSignedBytes)
{
  std::uint8_t b[view_bytes];
  // The split is by 128, not 256: 300 = 2 * 128 + 44. Each part then fits a signed byte, and
  // negative codes survive the round trip too.
  INET_view_pack(300, b);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[1], 44);
  for (const int code : {0, 275, 305, 843, 866, -5, -300}) {
    INET_view_pack(code, b);
    EXPECT_EQ(INET_view_unpack(b), code);
  }
}

// Code 286 selects the chase view, so a mode that is still forward with panel means the message
// was refused. Apart from the first case, each one spoils a single thing: the sender, the index,
// the length or the code.
TEST_F(SharedStateReceive, ViewOnlyFromThisMachinesMasterAndOnlyViewCodes)
{
  struct view_case {
    const char* name;
    const char* from;
    std::vector<unsigned char> bytes;
    int mode_after;
  };
  const std::vector<view_case> cases = {
      {"chase from the master", master_ip, view_datagram(25, 286), view_chase},
      {"chase from a player", player_ip, view_datagram(25, 286), view_forward_with_panel},
      {"chase from an extra visual of this machine", visual_ip, view_datagram(25, 286), view_forward_with_panel},
      {"under an index a master does not send it", master_ip, view_datagram(45, 286), view_forward_with_panel},
      {"one byte long", master_ip, [] {
         // Built in a lambda that is called on the spot, since the extra byte has to be appended
         // to an otherwise valid message.
         std::vector<unsigned char> d = view_datagram(25, 286);
         d.push_back(0);
         return d;
       }(), view_forward_with_panel},
      {"code 0", master_ip, view_datagram(25, 0), view_forward_with_panel},
      {"a negative code", master_ip, view_datagram(25, -12), view_forward_with_panel},
      {"a command that is no view command", master_ip, view_datagram(25, 563), view_forward_with_panel},
  };
  for (const view_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the starting mode for each case. Further down, view_keep leaves the mode alone and only
    // returns it.
    manage_zoom(view_forward_with_panel);
    std::vector<unsigned char> bytes = c.bytes;
    inet.inet_receive(c.from, bytes.data(), bytes.size());
    EXPECT_EQ(manage_zoom(view_keep), c.mode_after);
  }
  EXPECT_EQ(log_lines(), 3);  // one line per refused sender
}

TEST_F(SharedStateReceive, RepeatedRefusalsLogOneLinePerSenderAndKind)
{
  // Refused at the door (an index nobody sends under) and deeper down,
  // from an enabled console: a start kind or an aircraft slot that does
  // not exist.
  unsigned char bad_kind[papt_bytes];
  // The message has the right length and comes from an enabled console, so only the start kind 99
  // is left to refuse.
  papt_pack("KSEA", 99, 0, 0, bad_kind);
  std::vector<unsigned char> papt_deep = datagram("PAPT", 45, 0);
  papt_deep.insert(papt_deep.end(), bad_kind, bad_kind + papt_bytes);
  std::vector<unsigned char> acfn_deep = datagram("ACFN", 45, 0);
  // Slot -1 makes the record invalid although its length, sender and index are fine.
  const auto no_slot = net_acfn_record{-1, "Aircraft/a.acf"}.to_bytes();
  acfn_deep.insert(acfn_deep.end(), no_slot.begin(), no_slot.end());
  const struct {
    const char* kind;
    const char* from;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"STAT", "10.9.9.9", stat_datagram(200)},
      {"ZOOM", "10.9.9.9", zoom_datagram(200)},
      {"PAPT", "10.9.9.9", datagram("PAPT", 200, papt_bytes)},
      {"ACFN", "10.9.9.9", datagram("ACFN", 200, acfn_bytes)},
      {"STAT", "10.9.9.8", stat_datagram(200)},
      {"PAPT", console_ip, papt_deep},
      {"ACFN", console_ip, acfn_deep},
  };
  // 50 rounds of seven messages make 350 refusals, yet only the first round may add lines. Repeats
  // are spread between other senders and kinds, so remembering just the last refusal would not be
  // enough.
  for (int round = 0; round < 50; ++round)
    for (const auto& c : cases) {
      std::vector<unsigned char> bytes = c.bytes;
      inet.inet_receive(c.from, bytes.data(), bytes.size());
    }
  xer.close();
  std::ifstream in(dir.path() / "Log.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Ignored a ", 0) == 0) lines.push_back(line);
  // Checked with ASSERT because the loop below uses the line number as an index into cases. Lines
  // come in the order of first refusal, which is the order of the table.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind(std::string("Ignored a ") + cases[i].kind + " message from " + cases[i].from + ": ", 0),
              0u)
        << lines[i];
}

TEST_F(SharedStateReceive, ManySendersEndInOneClosingLine)
{
  // Forged sender addresses must not grow the log or the memory of who
  // was logged without bound.
  std::vector<unsigned char> d = stat_datagram(200);
  for (int i = 0; i < 3000; ++i) {
    const std::string ip = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250);
    inet.inet_receive(ip, d.data(), d.size());
  }
  // The closing line starts with "Ignored messages", so the count of "Ignored a " lines leaves it
  // out. The bounds are loose on purpose: the test asks for some limit, not for an exact one.
  const int logged = log_lines();
  EXPECT_GT(logged, 100);
  EXPECT_LT(logged, 3000);
  std::ifstream in(dir.path() / "Log.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Ignored messages from further senders are not logged.\n"), std::string::npos);
}

// A label with a receiver of its own must not be logged as a refusal, and neither must a datagram
// of two bytes, which is too short to hold a label.
TEST_F(SharedStateReceive, OtherMessagesAreLeftToTheirOwnReceivers)
{
  std::vector<unsigned char> d = datagram("DATA", 0, 12);
  inet.inet_receive(master_ip, d.data(), d.size());
  inet.inet_receive(master_ip, d.data(), 2);
  EXPECT_EQ(log_lines(), 0);
}

}  // namespace

// A hit is a bare label and index, so even a single byte of body makes it invalid. Taking one
// marks this machine's own aircraft, flt[0], as destroyed by a weapon.
TEST_F(SharedStateReceive, AHitIsTakenOnlyFromAnEnabledPlayer)
{
  const std::vector<receive_case> cases = {
      {"a visual's index", master_ip, datagram("HACF", 20, 0), false},
      {"an entry that is not enabled", "10.0.0.9", datagram("HACF", 4, 0), false},
      {"with a body", player_ip, datagram("HACF", 3, 1), false},
      {"from a player", player_ip, datagram("HACF", 3, 0), true},
  };
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the mark can only come from the message just sent.
    flt[0].destroyed_by_weapon = 0;
    inet.inet_receive(c.from, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(flt[0].destroyed_by_weapon, c.taken ? 1 : 0);
  }
}

TEST_F(SharedStateReceive, AFlockIsPlacedOnlyFromAnEnabledPeer)
{
  unsigned char placed[anim_floc_size];
  // The position is packed from the live anim state, so it has to be set before packing. Each case
  // then zeroes it, and 0.002 can only come back through the message.
  anim.flock_lat[anim_birds] = 0.002;
  anim_pack_floc(anim_birds, 1, 5, 1, placed);
  const auto floc = [&](int index) {
    std::vector<unsigned char> d = datagram("FLOC", index, anim_floc_size);
    std::memcpy(&d[5], placed, anim_floc_size);
    return d;
  };
  const std::vector<receive_case> cases = {
      {"an entry that is not enabled", "10.0.0.9", floc(4), false},
      {"from a player", player_ip, floc(3), true},
  };
  for (const receive_case& c : cases) {
    SCOPED_TRACE(c.name);
    anim.flock_lat[anim_birds] = 0.0;
    inet.inet_receive(c.from, c.bytes.data(), c.bytes.size());
    EXPECT_NEAR(anim.flock_lat[anim_birds], c.taken ? 0.002 : 0.0, 1e-7);
  }
}
