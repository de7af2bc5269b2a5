// Airport starts tell the peers with a "PAPT" notice; a notice from a peer
// re-places this machine's aircraft without telling anyone again, so two
// linked copies never re-place each other in a loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/net_papt.h"
#include "place_world.h"
#include "sent_messages.h"

namespace {

class Papt : public ::testing::Test {
 protected:
  Papt()
  {
    sent.clear();
    inet.send_tap = tap;
    inet.in_use.fill(0);
    veh[0].acf_h_eqlbm = 2.0f;
    sea = place_world::apt_index("KSEA");
  }

  // A datagram as a peer sends it: label, the index byte, the payload.
  static std::vector<unsigned char> datagram(const char* id, int kind, int rwy, int backwards, int index)
  {
    std::vector<unsigned char> d = {'P', 'A', 'P', 'T', static_cast<unsigned char>(index)};
    unsigned char payload[papt_bytes];
    papt_pack(id, kind, rwy, backwards, payload);
    d.insert(d.end(), payload, payload + papt_bytes);
    return d;
  }

  place_world world;
  int sea = -1;
};

TEST_F(Papt, AnAirportStartTellsEveryPeerConnectionInOrder)
{
  reset_flt.init_flt_p_apt(0, start_takeoff, sea, 2, 1, false);
  std::erase_if(sent, [](const sent_message& m) { return m.label != "PAPT"; });
  ASSERT_EQ(sent.size(), 40u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].label, "PAPT");
    EXPECT_EQ(sent[i].connection, i < 20 ? 42 + static_cast<int>(i) : 19 + static_cast<int>(i) - 20);
  }
  char id[papt_id_bytes];
  int kind = 0, rwy = 0, backwards = 0;
  ASSERT_EQ(sent[0].payload.size(), static_cast<std::size_t>(papt_bytes));
  ASSERT_TRUE(papt_unpack(sent[0].payload.data(), id, kind, rwy, backwards));
  EXPECT_STREQ(id, "KSEA");
  EXPECT_EQ(kind, start_takeoff);
  EXPECT_EQ(rwy, 2);
  EXPECT_EQ(backwards, 1);
}

TEST_F(Papt, LongIdentifiersStayInsideTheirField)
{
  unsigned char payload[papt_bytes + 4];
  std::memset(payload, 0xAB, sizeof payload);
  papt_pack("ABCDEFGHIJKLMNOP", 9, 1, 0, payload);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload)), "ABCDEFG");
  EXPECT_EQ(payload[papt_bytes], 0xAB);
  // A received ID without its NUL is refused.
  std::memset(payload, 'X', papt_id_bytes);
  char id[papt_id_bytes];
  int k, r, b;
  EXPECT_FALSE(papt_unpack(payload, id, k, r, b));
}

TEST_F(Papt, AReceivedNoticePlacesTheUserAndIsNotPassedOn)
{
  // This machine is a master driven by a console at entry 62.
  std::strcpy(inet.snd_ip_str[62], "10.0.0.7");
  inet.in_use[62] = 1;
  inet.in_use[45] = 1;
  const std::vector<unsigned char> d = datagram("KSEA", start_takeoff, 1, 0, 45);
  inet.inet_receive("10.0.0.7", d.data(), d.size());
  EXPECT_EQ(reset_flt.apt, sea);
  EXPECT_EQ(reset_flt.rwy, 1);
  EXPECT_EQ(flt[0].start_type, start_takeoff);
  std::erase_if(sent, [](const sent_message& m) { return m.label != "PAPT"; });
  EXPECT_TRUE(sent.empty()) << sent.size() << " notices sent on";
}

TEST_F(Papt, BadNoticesAreLoggedAndChangeNothing)
{
  std::strcpy(inet.snd_ip_str[62], "10.0.0.7");
  inet.in_use[62] = 1;
  reset_flt.apt = 3;
  flt[0].start_type = -1;
  const struct {
    std::vector<unsigned char> d;
    const char* from;
  } cases[] = {
      {datagram("ZZZZ", start_takeoff, 0, 0, 45), "10.0.0.7"},  // unknown airport
      {datagram("KSEA", 99, 0, 0, 45), "10.0.0.7"},             // unknown start kind
      {datagram("KSEA", start_takeoff, 0, 0, 45), "10.9.9.9"},  // not the console
      {datagram("KSEA", start_takeoff, 0, 0, 5), "10.0.0.7"},   // an index no console sends under
  };
  for (const auto& c : cases) inet.inet_receive(c.from, c.d.data(), c.d.size());
  std::vector<unsigned char> shorter = datagram("KSEA", start_takeoff, 0, 0, 45);
  shorter.resize(shorter.size() - 1);
  inet.inet_receive("10.0.0.7", shorter.data(), shorter.size());
  EXPECT_EQ(reset_flt.apt, 3);
  EXPECT_EQ(flt[0].start_type, -1);
  EXPECT_NE(world.streams.log().find("no airport ZZZZ"), std::string::npos);
}

}  // namespace
