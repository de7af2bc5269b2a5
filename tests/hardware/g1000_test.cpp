/*
 * Runs the network link to the cockpit displays over real UDP sockets on the local machine, with
 * the test playing the display unit. Frames sent to the link are applied by the next
 * ASSIGN_G1000_VARS, which also rebuilds the outgoing records; SEND_G1000_VARS then sends the
 * blocks that are due. The replies are collected from the unit's socket and checked byte by byte.
 * Order matters: the ports and the unit's address must be set before the first ASSIGN_G1000_VARS
 * opens the sockets, and the socket must be emptied before a later call's frames are counted.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "hardware/g1000_link.h"
#include "hardware/g1000_send.h"
#include "hardware/g1000_state.h"
#include "hardware/hard.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/sockets_udp.h"

namespace {

constexpr unsigned long loopback = 0x7F000001;

// The wire order is low byte first: 539, or 0x21B, goes out as 1B 02.
void put16(std::string& s, unsigned v)
{
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v)
{
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}
// The cast to unsigned char is needed because a signed char of 0x80 or more would spread its sign
// over the higher bytes. Nothing checks the length, so the string must hold four bytes from at
// onward.
std::uint32_t get32(const std::string& s, size_t at)
{
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(k)]);
  return v;
}

// A frame as a display unit sends it: one sub-message.
std::string unit_frame(std::uint32_t source, unsigned char flags, unsigned seq, unsigned id, const std::string& payload)
{
  // A 16-byte header comes first: source, destination, flags with three zero bytes, sequence
  // number and length. An 8-byte sub-message header and the payload follow, which is why the outer
  // length is the payload plus 8: with 4 bytes it is 12, and the whole frame is 28.
  std::string f;
  put32(f, source);
  put32(f, 0x1);
  f.push_back(static_cast<char>(flags));
  f.append(3, '\0');
  put16(f, seq);
  put16(f, static_cast<unsigned>(payload.size() + 8));
  put16(f, id);
  put16(f, static_cast<unsigned>(payload.size()));
  // The explicit length of 4 keeps the two zero bytes, which a plain C string would drop.
  f += std::string("\x01\x01\0\0", 4);
  return f + payload;
}

class glass_cockpit : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Ports of this process alone, so parallel runs do not meet.
    const unsigned short base = static_cast<unsigned short>(30000 + (getpid() % 5000) * 5);
    // Five consecutive ports per process: a process id of 12345 gives base 30000 + 2345 * 5 =
    // 41725. The highest possible port is 54999, within the 16-bit range.
    g1000_ports = {base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2),
                   static_cast<unsigned short>(base + 3), static_cast<unsigned short>(base + 4)};
    hard = hard_class{};
    std::strcpy(hard.g1000_unit_ip, "127.0.0.1");
    std::strcpy(hard.g1000_gdu_vers, "701");
    hard.eq_G1000 = 1;
    flt.assign(1, flt_class{});
    xtim.total_running_time = 5.0f;
    // The socket is non-blocking so that the loop in unit_reads ends when the queue is empty
    // instead of waiting.
    ASSERT_TRUE(unit.udp_init(g1000_ports.unit, PCSBSocketUDP::udp_mode_nonblocking));
    // Room for the whole burst of the schedule's first call.
    const int room = 4 << 20;
    setsockopt(unit.descriptor(), SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    ASSIGN_G1000_VARS();  // opens the link's sockets
  }
  // The socket passed in decides the sender's address, which lets a test speak as the unit or as a
  // stranger. The short wait lets the datagram arrive before the next ASSIGN_G1000_VARS looks for
  // it.
  void send_from_unit(const std::string& frame, PCSBSocketUDP& from)
  {
    from.udp_WriteData(frame.data(), static_cast<long>(frame.size()), loopback, g1000_ports.pfd_read);
    usleep(10000);
  }
  // Empties the socket and returns one string per datagram, in order of arrival. Frames returned
  // once are gone, so a second call counts only what was sent since.
  std::vector<std::string> unit_reads()
  {
    usleep(10000);
    std::vector<std::string> got;
    char buf[4096];
    unsigned long a;
    unsigned short p;
    long n;
    while ((n = unit.ReadData(buf, sizeof buf, &a, &p)) > 0) got.emplace_back(buf, static_cast<size_t>(n));
    return got;
  }
  PCSBSocketUDP unit;
};

// 121500 kHz is stored as 12150 in 10 kHz units. The source 0x300 combines the two display units
// 0x100 and 0x200, so its frame brings two acknowledgements.
TEST_F(glass_cockpit, TheUnitTunesARadioAndPressesAKeyAndIsAcknowledged)
{
  flt[0].com_freq[0] = 11800;
  otto.autopilot_mode = 0;
  std::string khz;
  put32(khz, 121500);
  std::string keys;
  put32(keys, 1);  // the AP key
  send_from_unit(unit_frame(0x100, 0x21, 77, 539, khz), unit);
  send_from_unit(unit_frame(0x300, 0x21, 78, 6, keys), unit);
  ASSIGN_G1000_VARS();
  EXPECT_EQ(flt[0].com_freq[0], 12150);
  EXPECT_EQ(otto.autopilot_mode, 2);
  const std::vector<std::string> acks = unit_reads();
  ASSERT_EQ(acks.size(), 3u);  // one for the PFD frame, one per display unit for the other
  // An acknowledgement is a bare header: the addresses change places, flag 0x80 is set and the
  // sequence number 77 comes back.
  EXPECT_EQ(acks[0].size(), 16u);
  EXPECT_EQ(get32(acks[0], 0), 0x1u);
  EXPECT_EQ(get32(acks[0], 4), 0x100u);
  EXPECT_EQ(static_cast<unsigned char>(acks[0][8]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(acks[0][12]), 77);
  EXPECT_EQ(get32(acks[2], 4), 0x200u);

  // A frame whose discard marker is set is neither applied nor acknowledged.
  std::string dropped = unit_frame(0x100, 0x21, 79, 539, khz);
  // Byte 10 is one of the three after the flags that unit_frame leaves at zero.
  dropped[10] = 1;
  // Back to the old frequency, so that a wrongly applied frame would show.
  flt[0].com_freq[0] = 11800;
  send_from_unit(dropped, unit);
  ASSIGN_G1000_VARS();
  EXPECT_EQ(flt[0].com_freq[0], 11800);
  EXPECT_TRUE(unit_reads().empty());
}

TEST_F(glass_cockpit, OneFrameCarriesSeveralMessagesAppliedInTurn)
{
  navi.hsi_selector[0] = 0;
  auto sub = [](unsigned id, const std::string& payload) {
    std::string m;
    put16(m, id);
    put16(m, static_cast<unsigned>(payload.size()));
    m += std::string("\x01\x01\0\0", 4);
    return m + payload;
  };
  std::string steer;
  put32(steer, 0x3F000000u);  // 0.5 rad
  // The first message takes 8 + 2 bytes and the second 8 + 4, 22 in all. Nothing pads the
  // odd-sized payload, so the second header begins right at offset 10.
  const std::string body = sub(26, std::string("\0\0", 2)) + sub(32, steer);
  // A class-1 frame from the PFD: the header, then both messages.
  std::string f;
  put32(f, 0x100);
  put32(f, 0x1);
  f.push_back(static_cast<char>(0x21));
  f.append(3, '\0');
  put16(f, 9);
  put16(f, static_cast<unsigned>(body.size()));
  // The four extra bytes lie beyond the stated length of 22 and announce a 16-byte payload that
  // does not follow. They must not disturb the two complete messages or the acknowledgement.
  send_from_unit(f + body + std::string("\x1A\0\x10\0", 4), unit);  // a last message cut short
  ASSIGN_G1000_VARS();
  EXPECT_EQ(navi.hsi_selector[0], 4);  // GPS 1
  EXPECT_NEAR(otto.link_roll_steer_deg, 28.647888f, 1e-4f);
  EXPECT_EQ(unit_reads().size(), 1u);  // acknowledged once, to the PFD
}

TEST_F(glass_cockpit, FramesFromAnyOtherAddressAreIgnored)
{
  PCSBSocketUDP stranger;
  // Bound to a second loopback address and any free port, so the frame is of the kind accepted
  // from the unit and only its sender is foreign.
  ASSERT_TRUE(stranger.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, 0x7F000002));
  flt[0].com_freq[0] = 11800;
  std::string khz;
  put32(khz, 121500);
  send_from_unit(unit_frame(0x100, 0x21, 5, 539, khz), stranger);
  ASSIGN_G1000_VARS();
  EXPECT_EQ(flt[0].com_freq[0], 11800);
  EXPECT_TRUE(unit_reads().empty());
}

// The first call sends every block, more than 100 frames, and the second only the fast ones.
// Frames are recognised by size and id: 24 bytes of headers come before the payload, and the id
// sits at bytes 16 and 17.
TEST_F(glass_cockpit, TheSendScheduleRunsEveryBlockOnItsFirstCallAndFewOnTheNext)
{
  flt[0].com_freq[0] = 12157;
  flt[0].lat_deg = 47.5f;
  ASSIGN_G1000_VARS();  // rebuilds the unit records
  SEND_G1000_VARS();
  const std::vector<std::string> first = unit_reads();
  bool heartbeat = false, com = false, ident = false, afcs = false, position = false;
  auto id_of = [](const std::string& f) {
    return static_cast<unsigned>(static_cast<unsigned char>(f[16]) | static_cast<unsigned char>(f[17]) << 8);
  };
  for (const std::string& f : first) {
    if (f.size() == 24 + 36 && id_of(f) == 0x32) afcs = f[24 + 6] == 1 && get32(f, 24 + 24) == 0x0E38E38Eu;
    if (f.size() == 24 + 156 && id_of(f) == 0xDB) {
      double lat = 0.0;
      // Latitude travels as a double in radians. It is copied out because its offset in the string
      // need not be aligned for a double.
      std::memcpy(&lat, f.data() + 24 + 108, 8);
      position = std::fabs(lat - 47.5 * 0.017453294) < 1e-6;
    }
    if (f.size() == 21 && static_cast<unsigned char>(f[8]) == 0x10) heartbeat = true;
    if (f.size() == 32 && static_cast<unsigned char>(f[16]) == 0x1A && static_cast<unsigned char>(f[17]) == 0x02) {
      com = true;
      EXPECT_EQ(get32(f, 28), 121575u);  // a last digit of 7 is the 75 kHz step
      EXPECT_EQ(static_cast<unsigned char>(f[8]), 0x21);
    }
    if (f.size() == 24 + 116) ident = std::string(f.data() + 24 + 24) == "GIASIM";
  }
  EXPECT_TRUE(heartbeat);
  EXPECT_TRUE(com);
  EXPECT_TRUE(ident);
  EXPECT_TRUE(afcs);      // the long AFCS record of version 701
  EXPECT_TRUE(position);  // the GPS navigation block, once a second
  EXPECT_GT(first.size(), 100u);
  indi.attitude[0][0] = 270.0f;  // the pilot's AHRS heading
  ASSIGN_G1000_VARS();
  SEND_G1000_VARS();  // an odd call: the fast air data and attitude, and the GPS health words
  const std::vector<std::string> odd = unit_reads();
  EXPECT_EQ(odd.size(), 15u + 2u);
  bool heading = false;
  // 270 degrees is three quarters of a turn, and three quarters of 2^32 is 0xC0000000.
  for (const std::string& f : odd)
    if (f.size() == 28 && static_cast<unsigned char>(f[16]) == 0x60 && static_cast<unsigned char>(f[8]) == 0x20)
      heading = get32(f, 24) == 0xC0000000u;  // 270 degrees as a binary angle
  EXPECT_TRUE(heading);
}

// A binary angle maps a full turn to 2^32, so -90 wraps to 270 and 725 to 5 degrees. Integers are
// cut toward zero, -3.9 to -3. An unknown type, here 7, is refused with false, and a 2024-byte
// payload raises a fatal alert.
TEST(glass_cockpit_frame, VariablesEncodeAsBinaryAnglesIntegersOrFloats)
{
  unsigned char b[4];
  auto u = [&] { return static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24); };
  ASSERT_TRUE(g1000_encode_var(1, -90.0f, b));
  EXPECT_EQ(u(), 0xC0000000u);
  ASSERT_TRUE(g1000_encode_var(1, 725.0f, b));
  EXPECT_EQ(u(), static_cast<std::uint32_t>(5.0 * 2147483648.0 / 180.0));
  ASSERT_TRUE(g1000_encode_var(2, -3.9f, b));
  EXPECT_EQ(static_cast<std::int32_t>(u()), -3);
  EXPECT_FALSE(g1000_encode_var(7, 1.0f, b));
  alert_catcher alerts;
  static unsigned char big[2024] = {};
  EXPECT_THROW(send_iop(0x100, 1, 0, big, 2024), alert_catcher::fatal);
}

}  // namespace
