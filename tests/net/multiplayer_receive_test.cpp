// Two copies of the simulator on loopback, in one process: the peer's
// snapshots, sent through its own socket, fly aircraft slot 1 here; and an
// outside program places a slot with "VEH1".
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/snap_fixture.h"
#include "sim/snap_net.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "utl/sockets_udp.h"

namespace {

constexpr std::uint32_t multiplayer_receive_loopback = 0x7F000001u;

// Asks the system which port the socket was bound to, needed because the sockets here are opened
// with port 0. The answer comes in network byte order, hence ntohs.
unsigned short multiplayer_receive_port_of(const PCSBSocketUDP& s)
{
  sockaddr_in a{};
  socklen_t n = sizeof a;
  getsockname(s.descriptor(), reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

// Port 0 lets the system pick an unused port. Only the number outlives this function, for inet to
// open itself.
unsigned short multiplayer_receive_free_port()
{
  PCSBSocketUDP s;
  s.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, multiplayer_receive_loopback);
  return multiplayer_receive_port_of(s);
}

// The global inet plays this machine and the member peer the other copy, each with its own port.
// Nothing is received from the peer until a test enters it in the table with enable_peer.
class Multiplayer : public snap_fixture {
 protected:
  void SetUp() override
  {
    snap_fixture::SetUp();
    // Closed before the ports and the table change, so that inet_init starts from the new
    // settings.
    inet.inet_close();
    inet.in_use.fill(0);
    inet.iset = {};
    std::strcpy(inet.rcv_bind_ip, "127.0.0.1");
    inet.rcv_port = multiplayer_receive_free_port();
    inet.snd_port = multiplayer_receive_free_port();
    inet.inet_init();
    ASSERT_EQ(inet.inet_on, 1);
    ASSERT_EQ(peer.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, multiplayer_receive_loopback), 1);
    xtim.network_time_sec = 10.0f;
  }
  void TearDown() override
  {
    inet.inet_close();
    inet.in_use.fill(0);
  }

  // Enters the peer's address and actual port in the table. Entry 0 drives aircraft slot 1 and
  // entry 4 slot 5, while entry 64 is the one VEH1 is accepted from.
  void enable_peer(int entry)
  {
    std::strcpy(inet.snd_ip_str[entry], "127.0.0.1");
    std::snprintf(inet.snd_pt_str[entry], inet_port_text_size, "%u", static_cast<unsigned>(multiplayer_receive_port_of(peer)));
    inet.in_use[static_cast<std::size_t>(entry)] = 1;
  }

  // The peer sends its user aircraft as the snapshot sender packs it,
  // addressed under its own index for this machine.
  void peer_sends_snapshot(int index)
  {
    snap_net_message message;
    snap_net_build(0, index, message);
    ASSERT_STREQ(message.label, "SNAP");
    // The datagram is the four label bytes, one index byte, then only the first message.length
    // bytes of the buffer.
    std::vector<unsigned char> d(message.label, message.label + 4);
    d.push_back(static_cast<unsigned char>(index));
    d.insert(d.end(), message.bytes.begin(), message.bytes.begin() + static_cast<long>(message.length));
    // Sent through the peer's own socket, so the sender's port is the one enable_peer wrote in the
    // table.
    ASSERT_EQ(peer.udp_WriteData(d.data(), static_cast<long>(d.size()), multiplayer_receive_loopback,
                                 static_cast<unsigned short>(inet.rcv_port)),
              static_cast<long>(d.size()));
  }

  PCSBSocketUDP peer;
};

TEST_F(Multiplayer, APeersSnapshotFliesTheSlotOfItsEntry)
{
  enable_peer(0);
  place(0, 1200.0, 400.0, -3000.0, 90.0f);  // where the peer's user aircraft flies
  peer_sends_snapshot(0);
  // Both copies share flt[0], so it is moved away once the snapshot is sent; 1200, 400, -3000 in
  // slot 1 can then only come from the datagram.
  place(0, 0.0, 0.0, 0.0);
  inet.inet_listen();
  const flt_class& f = flt[1];
  EXPECT_EQ(f.update_type, flt_kind_network);
  EXPECT_NEAR(f.local_x, 1200.0, 1.0);
  EXPECT_NEAR(f.local_y, 400.0, 1.0);
  EXPECT_NEAR(f.local_z, -3000.0, 1.0);
  EXPECT_GE(stg.num_acf, 2);
  EXPECT_STREQ(inet.rcv_label[0], "SNAP");
}

TEST_F(Multiplayer, APeerInEntryFourDrivesSlotFiveAndAnUnknownPeerNothing)
{
  enable_peer(4);
  place(0, 500.0, 100.0, 500.0);
  // The index sent is 0, yet slot 5 must move: the slot follows from the receiver's table entry, 4
  // + 1, not from the byte in the message.
  peer_sends_snapshot(0);
  inet.inet_listen();
  EXPECT_EQ(flt[5].update_type, flt_kind_network);
  EXPECT_NEAR(flt[5].local_x, 500.0, 1.0);

  inet.in_use[4] = 0;  // removed from the table
  // Wiped so that the state left by the first snapshot cannot be taken for a second one.
  flt[5] = flt_class();
  peer_sends_snapshot(0);
  inet.inet_listen();
  EXPECT_NE(flt[5].update_type, flt_kind_network);
  EXPECT_EQ(flt[5].local_x, 0.0);
}

// Builds a VEH1 message of 57 bytes: a 5-byte header, then 52 bytes with the slot at 0, latitude
// at 4, longitude at 12, elevation at 20, psi at 28 and the gear at 40. Whatever is not written
// stays zero.
std::vector<unsigned char> veh1(int slot, double lat, double lon, double ele, float psi)
{
  std::vector<unsigned char> d = {'V', 'E', 'H', '1', 64};
  d.resize(5 + 52, 0);
  unsigned char* p = d.data() + 5;
  UTL_put_le32(p, static_cast<std::uint32_t>(slot));
  // Writes a double as two little-endian halves, the low one first, which gives the eight bytes in
  // little-endian order.
  auto put_d = [](unsigned char* at, double v) {
    const std::uint64_t u = std::bit_cast<std::uint64_t>(v);
    UTL_put_le32(at, static_cast<std::uint32_t>(u));
    UTL_put_le32(at + 4, static_cast<std::uint32_t>(u >> 32));
  };
  put_d(p + 4, lat);
  put_d(p + 12, lon);
  put_d(p + 20, ele);
  UTL_put_le32(p + 28, std::bit_cast<std::uint32_t>(psi));
  UTL_put_le32(p + 40, std::bit_cast<std::uint32_t>(1.0f));  // gear down
  return d;
}

TEST_F(Multiplayer, VehOnePlacesAFarAircraftOutrightAndOnlyFromTheDataProgram)
{
  std::vector<unsigned char> d = veh1(2, 47.01, 10.52, 1500.0, 350.0f);
  // Handed straight to the receiver without a socket, so only the address text and the bytes
  // matter.
  inet.inet_receive("127.0.0.1", d.data(), d.size());
  EXPECT_NE(flt[2].update_type, flt_kind_network);  // not in the table: dropped
  enable_peer(64);
  inet.inet_receive("127.0.0.1", d.data(), d.size());
  const flt_class& f = flt[2];
  EXPECT_EQ(f.update_type, flt_kind_network);
  float x = 0, y = 0, z = 0;
  // Longitude comes first in this call, whereas the message carries latitude first.
  geoid.lle_to_xyz(10.52, 47.01, 1500.0, x, y, z);
  EXPECT_NEAR(f.local_x, x, 2.0);
  EXPECT_NEAR(f.local_y, y, 2.0);
  EXPECT_NEAR(f.local_z, z, 2.0);
  EXPECT_FLOAT_EQ(f.psi, 350.0f);
  EXPECT_EQ(f.local_vx, 0.0f);
  EXPECT_EQ(veh[2].acf_gear_deploy[4], 1.0f);
  d.pop_back();  // one byte short: refused, nothing moves
  // Cleared so that any placement by the short message, 56 bytes instead of 57, would show as a
  // nonzero position.
  flt[2].local_x = 0.0;
  xtim.network_time_sec = 20.0f;
  inet.inet_receive("127.0.0.1", d.data(), d.size());
  EXPECT_EQ(flt[2].local_x, 0.0);
}

TEST_F(Multiplayer, TheDebugSwitchLogsVehOnesIncomingValuesAndTheOutrightPlacement)
{
  enable_peer(64);
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  // Switched on for this one call only, as the flag is global and would make later tests log too.
  mnw.debug_network = 1;
  std::vector<unsigned char> d = veh1(2, 47.01, 10.52, 1500.0, 350.0f);
  inet.inet_receive("127.0.0.1", d.data(), d.size());
  mnw.debug_network = 0;
  // Closed before reading, so that the whole text is in the file.
  xer.close();
  std::ifstream in(dir.path() / "Log.txt");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The log gives longitude before latitude, the reverse of their order in the message.
  EXPECT_NE(log.find("OK we got the VEH1 message so will now set the object location of aircraft #2 to:\n"
                     "\tINCOMING: lon=10.520000 deg\n\tINCOMING: lat=47.010000 deg\n\tINCOMING: ele=1500.000000 m\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("we will move to this terminal data:"), std::string::npos);
  EXPECT_NE(log.find("\tFINAL: psi=350.000000 deg\n"), std::string::npos);
}

}  // namespace
