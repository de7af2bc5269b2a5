// Aircraft paths from peers and plug-ins may only name files inside the
// install folder; the "ACFN" notice carries the path in a fixed field.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "load_fixture.h"
#include "net/net_acfn.h"
#include "placement/veh_load_notice.h"
#include "placement/veh_load_path.h"
#include "plugins/zvpm_plane_calls.h"
#include "shell/shared_constants.h"

namespace {

// Follows an aircraft path from the raw check, through the fixed-size record and the notice to
// peers, to the two ways in: a datagram and a plug-in call. One table of paths drives both the
// check itself and the datagram test, so a case added there is tried at each. The tests share the
// global inet and veh, so they set the connections and paths they rely on first. A refused request
// must leave the slot's path as it was.
const std::string long_path = "Aircraft/" + std::string(150, 'a') + ".acf";

// The table holds the verdict, not the reason, so a new refusal needs no message text here.
struct path_case {
  std::string path;
  bool accepted;
};

// A double dot is refused as a whole path component, not as text: "x..y" is an ordinary folder
// name, while "Aircraft/.." is refused even though it climbs no higher than the install folder.
// Backslashes count as separators, and a control character such as a newline is refused too.
const path_case path_cases[] = {
    {"Aircraft/General Aviation/Pipit 4/Pipit 4.acf", true},
    {"Aircraft/x..y/plane.acf", true},
    {"", false},
    {"/etc/passwd", false},
    {"\\server\\share\\plane.acf", false},
    {"C:/planes/plane.acf", false},
    {"../outside.acf", false},
    {"Aircraft/../../outside.acf", false},
    {"Aircraft\\..\\..\\outside.acf", false},
    {"Aircraft/..", false},
    {std::string("Aircraft/\n/plane.acf"), false},
    {long_path, false},
};

// An empty answer from acf_path_refusal means the path is accepted. The last two checks pin the
// length limit exactly: acfn_path_chars characters pass and one more does not.
TEST(AcfPathRefusal, ConfinesToInstallFolderAndField)
{
  for (const path_case& c : path_cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(acf_path_refusal(c.path, acfn_path_chars).empty(), c.accepted);
  }
  EXPECT_TRUE(acf_path_refusal(std::string(acfn_path_chars, 'a'), acfn_path_chars).empty());
  EXPECT_FALSE(acf_path_refusal(std::string(acfn_path_chars + 1, 'a'), acfn_path_chars).empty());
}

TEST(AcfnRecord, PathFieldEndsInZeroAndIsReadNoFurther)
{
  // The path is 20 characters too long on purpose, so to_bytes has to cut it and still leave the
  // last byte of the record zero.
  net_acfn_record r{7, std::string(acfn_path_chars + 20, 'p')};
  const auto bytes = r.to_bytes();
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(bytes[acfn_bytes - 1], 0);
  std::array<unsigned char, acfn_bytes> full{};
  // The path field begins at offset 4, after the slot number. With no zero in it, from_bytes must
  // stop at the field's end instead of running on.
  std::memset(full.data() + 4, 'q', acfn_path_bytes);  // no terminating zero at all
  EXPECT_EQ(net_acfn_record::from_bytes(full.data()).path.size(), acfn_path_bytes);
}

// Filled by tap_connection, a plain function that can carry no state of its own, so each test
// clears it before sending.
std::vector<int> sent_to;
void tap_connection(const char*, const void*, std::size_t, int connection) { sent_to.push_back(connection); }

TEST(AcfnNotice, SentOnlyToEnabledPeersAndNeverCut)
{
  load_fixture fx;
  sent_to.clear();
  inet.send_tap = tap_connection;
  inet.in_use.fill(0);
  inet.in_use[10] = 1;  // a player, not a peer
  send_acfn_notice(1, pipit_path);
  EXPECT_TRUE(sent_to.empty());

  // Connections 42 and 61 are told and 10 is not; the comparison also fixes the order as
  // ascending.
  inet.in_use[42] = inet.in_use[61] = 1;
  send_acfn_notice(1, pipit_path);
  EXPECT_EQ(sent_to, (std::vector<int>{42, 61}));

  sent_to.clear();
  // A path too long for the field is not sent at all, since a cut path would name a different
  // file; the log says so instead.
  send_acfn_notice(1, long_path);
  EXPECT_TRUE(sent_to.empty());
  EXPECT_NE(fx.streams.log().find("The peers were not told of the aircraft in slot 1"), std::string::npos);
}

// A datagram as a peer console sends it: the label, the index under which
// it knows this machine (a peer connection), the payload.
std::vector<unsigned char> acfn_datagram(int slot, const std::string& path, std::size_t path_room = acfn_path_bytes)
{
  std::vector<unsigned char> d{'A', 'C', 'F', 'N', 42};
  net_acfn_record r{slot, ""};
  const auto payload = r.to_bytes();
  d.insert(d.end(), payload.begin(), payload.end());
  // The path is written straight over the field at offset 9 (label 4, index 1, slot 4), bypassing
  // the cut that to_bytes makes. That lets a test send a field without a terminating zero, and the
  // min keeps the copy inside the field.
  std::memcpy(d.data() + 9, path.data(), std::min(path.size(), path_room));
  return d;
}

constexpr const char* console_ip = "10.0.0.7";

void enable_console()
{
  inet.in_use[62] = 1;
  std::strcpy(inet.snd_ip_str[62], console_ip);
}

TEST(AcfnReceive, RefusesPathsOutsideTheInstallFolder)
{
  load_fixture fx;
  enable_console();
  for (const path_case& c : path_cases) {
    if (c.accepted) continue;
    SCOPED_TRACE(c.path);
    // A marker no datagram here carries, so any load or overwrite shows up as a changed path.
    veh[2].acf_path_rel = "kept";
    inet.ignored = inet_ignored_log{};  // a sender's refusals are logged once: each case afresh
    const auto d = acfn_datagram(2, c.path);
    inet.inet_receive(console_ip, d.data(), d.size());
    EXPECT_EQ(veh[2].acf_path_rel, "kept");
  }
  EXPECT_NE(fx.streams.log().find("Ignored a ACFN message from 10.0.0.7: the path is absolute."), std::string::npos);
  EXPECT_NE(fx.streams.log().find("steps out"), std::string::npos);
  // A path that fills the field without its terminating zero is too long.
  const auto d = acfn_datagram(2, std::string(acfn_path_bytes, 'a'));
  inet.inet_receive(console_ip, d.data(), d.size());
  EXPECT_EQ(veh[2].acf_path_rel, "kept");
  // The log covers the whole test, so this rules out a load attempt by any of the datagrams above,
  // not just the last one.
  EXPECT_EQ(fx.streams.log().find("Loading airplane"), std::string::npos);
}

TEST(AcfnReceive, RefusesUnknownSendersSlotsAndLengths)
{
  load_fixture fx;
  enable_console();
  veh[2].acf_path_rel = "kept";
  const auto good = acfn_datagram(2, pipit_path);
  inet.inet_receive("10.9.9.9", good.data(), good.size());  // not a console of ours
  auto short_one = good;
  // One byte less than a full datagram is enough to be refused; the length must match before the
  // slot or path matters.
  short_one.pop_back();
  inet.inet_receive(console_ip, short_one.data(), short_one.size());
  const auto bad_slot = acfn_datagram(20, pipit_path);
  inet.ignored = inet_ignored_log{};  // the short one was this sender's logged ACFN refusal
  inet.inet_receive(console_ip, bad_slot.data(), bad_slot.size());
  EXPECT_EQ(veh[2].acf_path_rel, "kept");
  EXPECT_NE(fx.streams.log().find("slot 20 does not exist"), std::string::npos);
}

TEST(AcfnReceive, LoadsANewPathOnceAndIgnoresItsEcho)
{
  load_fixture fx;
  enable_console();
  const auto d = acfn_datagram(2, pipit_path);
  inet.inet_receive(console_ip, d.data(), d.size());
  EXPECT_EQ(veh[2].acf_path_rel, pipit_path);
  EXPECT_EQ(veh[2].acf_num_engn, 1);
  inet.inet_receive(console_ip, d.data(), d.size());
  const std::string log = fx.streams.log();
  // Equal first and last positions mean the line appears no more than once; the engine count above
  // shows that the load itself took place.
  EXPECT_EQ(log.find("Loading airplane number 2"), log.rfind("Loading airplane number 2"));
  EXPECT_TRUE(fx.alerts.alerts().empty());
}

TEST(ZVLoadPlane, NormalisesSeparatorsAndRefusesEscapes)
{
  load_fixture fx;
  veh[3].acf_path_rel = "kept";
  EXPECT_EQ(ZVLoadPlane(3, "Aircraft\\..\\..\\outside.acf"), 0);
  EXPECT_EQ(ZVLoadPlane(3, "/etc/passwd"), 0);
  EXPECT_EQ(ZVLoadPlane(20, pipit_path), 0);
  EXPECT_EQ(veh[3].acf_path_rel, "kept");
  // The logged path has forward slashes although the plug-in passed backslashes, so separators are
  // converted before the path is checked and reported.
  EXPECT_NE(fx.streams.log().find("A plug-in asked to load the aircraft \"Aircraft/../../outside.acf\""),
            std::string::npos);

  EXPECT_EQ(ZVLoadPlane(3, "Aircraft\\General Aviation\\Pipit 4\\Pipit 4.acf"), 1);
  EXPECT_EQ(veh[3].acf_path_rel, pipit_path);
  EXPECT_EQ(veh[3].acf_num_engn, 1);
  EXPECT_TRUE(fx.alerts.alerts().empty());
}

}  // namespace
