// The UDP channel on loopback: the frame every datagram carries, the send
// path's refusals, the reader's budget per frame, who may send what, and a
// port already taken. The "outside program" is a plain socket of the test.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "input/joys.h"
#include "net/dout.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "utl/sockets_udp.h"

namespace {

constexpr std::uint32_t udp_channel_loopback = 0x7F000001u;

// Asks the kernel which port the socket got, the only way to learn it after binding to port 0. The
// port comes back in network byte order, hence ntohs; the address starts zeroed, so a failed call
// gives 0.
unsigned short udp_channel_port_of(const PCSBSocketUDP& s)
{
  sockaddr_in a{};
  socklen_t n = sizeof a;
  getsockname(s.descriptor(), reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

// A free port: bound by the kernel's choice, then released.
unsigned short udp_channel_free_port()
{
  PCSBSocketUDP s;
  s.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, udp_channel_loopback);
  return udp_channel_port_of(s);
}

// Builds a datagram as the channel expects it: four label bytes without a terminator, one index
// byte, then the payload. The label must have at least four characters. For example, frame("DSEL",
// 64, ints({3})) is nine bytes: D, S, E, L, 64, 3, 0, 0, 0.
std::vector<unsigned char> frame(const char* label, int index, const std::vector<unsigned char>& payload = {})
{
  std::vector<unsigned char> d(label, label + 4);
  d.push_back(static_cast<unsigned char>(index));
  d.insert(d.end(), payload.begin(), payload.end());
  return d;
}

// Packs the values as four little-endian bytes each, so {3, 150} becomes 03 00 00 00 96 00 00 00.
// A negative value keeps its bit pattern: -1 is four bytes of FF.
std::vector<unsigned char> ints(std::initializer_list<std::int32_t> values)
{
  std::vector<unsigned char> out(values.size() * 4);
  std::size_t at = 0;
  for (const std::int32_t v : values) UTL_put_le32(&out[4 * at++], static_cast<std::uint32_t>(v));
  return out;
}

// The channel, the selections, the clock and the log are globals shared by all tests, so each test
// starts by resetting them. SetUp configures the channel but leaves it closed: one test sends
// before opening it, one occupies its port first, and one hands datagrams straight to inet_receive
// with no socket at all.
class UdpChannel : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    // A channel left open by an earlier test would still hold its old port, so it is closed before
    // the new ports are chosen.
    inet.inet_close();
    inet.in_use.fill(0);
    inet.iset = {};
    inet.ignored = inet_ignored_log{};
    std::strcpy(inet.rcv_bind_ip, "127.0.0.1");
    inet.rcv_port = udp_channel_free_port();
    inet.snd_port = udp_channel_free_port();
    // Far above what these tests send in one go, so the budget matters only in the test that
    // lowers it to 10.
    inet.max_datagrams_per_frame = 2000;
    dout.data_to_internet.fill(0);
    // Late enough for the reader to work: at 4 seconds inet_listen still leaves datagrams in the
    // socket.
    xtim.network_time_sec = 10.0f;
    ASSERT_EQ(outside.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, udp_channel_loopback), 1);
  }
  // Runs before the members are destroyed, so the log file is closed while dir still exists.
  void TearDown() override
  {
    inet.inet_close();
    inet.in_use.fill(0);
    if (xer.is_open()) xer.close();
  }

  // Entry c sends to the test's outside socket.
  void enable(int c)
  {
    // The address does double duty: it is where entry c sends, and it is what incoming datagrams
    // are matched against. Enabling an entry therefore also lets the outside socket's messages in.
    std::strcpy(inet.snd_ip_str[c], "127.0.0.1");
    std::snprintf(inet.snd_pt_str[c], inet_port_text_size, "%u", static_cast<unsigned>(udp_channel_port_of(outside)));
    inet.in_use[static_cast<std::size_t>(c)] = 1;
  }

  // Reads one datagram and trims the buffer to its length. The socket does not block, so with
  // nothing waiting the result is zero or less and the buffer comes back empty.
  long read_outside(std::vector<unsigned char>& into)
  {
    into.assign(inet_buffer_bytes, 0);
    unsigned long from = 0;
    unsigned short port = 0;
    const long n = outside.ReadData(into.data(), static_cast<long>(into.size()), &from, &port);
    into.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (n > 0) {
      EXPECT_EQ(port, static_cast<unsigned short>(inet.snd_port));  // every message leaves from one port
    }
    return n;
  }

  // Sends from the outside socket to the channel's receive port, where the datagram waits until
  // inet_listen is called. A failed ASSERT leaves only this helper; the calling test carries on.
  void send_in(const std::vector<unsigned char>& d)
  {
    ASSERT_EQ(outside.udp_WriteData(d.data(), static_cast<long>(d.size()), udp_channel_loopback,
                                    static_cast<unsigned short>(inet.rcv_port)),
              static_cast<long>(d.size()));
  }

  std::string log_text()
  {
    // Text still in the stream's buffer is not in the file yet, so it is flushed before the file
    // is read back.
    xer.flush();
    std::ifstream in(dir.path() / "Log.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  temp_dir dir;
  alert_catcher alerts;
  PCSBSocketUDP outside;
};

TEST_F(UdpChannel, SendsTheLabelTheIndexByteAndThePayload)
{
  inet.inet_init();
  ASSERT_EQ(inet.inet_on, 1);
  enable(64);
  const unsigned char payload[] = {1, 2, 3};
  // The return value counts the whole datagram: 4 label bytes, 1 index byte and 3 of payload make
  // 8.
  EXPECT_EQ(inet.inet_send("DATA", payload, sizeof payload, 64), 8);
  std::vector<unsigned char> got;
  ASSERT_EQ(read_outside(got), 8);
  EXPECT_EQ(got, (std::vector<unsigned char>{'D', 'A', 'T', 'A', 64, 1, 2, 3}));

  EXPECT_EQ(inet.inet_send("QUIT", nullptr, 0, 64), 5);  // label and index alone
  ASSERT_EQ(read_outside(got), 5);

  // 199 DATA records, the most a message carries.
  const std::vector<unsigned char> records(199 * dout_record_bytes, 7);
  // 199 records of 36 bytes are 7,164 bytes, and the 5 bytes of label and index bring the message
  // to 7,169.
  EXPECT_EQ(inet.inet_send("DATA", records.data(), records.size(), 64), 7169);
  ASSERT_EQ(read_outside(got), 7169);
  // One byte past the limit is a fatal alert, which the catcher turns into an exception; the
  // message is not cut short.
  const std::vector<unsigned char> too_large(inet_max_payload + 1, 'x');
  EXPECT_THROW(inet.inet_send("DATA", too_large.data(), too_large.size(), 64), alert_catcher::fatal);
}

TEST_F(UdpChannel, SendsNothingDisabledUnopenedOrToItself)
{
  enable(64);
  EXPECT_EQ(inet.inet_send("DATA", nullptr, 0, 64), 0);  // before the channel opens
  inet.inet_init();
  // The channel is open now, so the 0 that follows comes from the disabled entry alone.
  inet.in_use[64] = 0;
  EXPECT_EQ(inet.inet_send("DATA", nullptr, 0, 64), 0);
  // An entry naming this machine's own receive port would loop back.
  std::strcpy(inet.snd_ip_str[3], "127.0.0.1");
  std::snprintf(inet.snd_pt_str[3], inet_port_text_size, "%d", inet.rcv_port);
  inet.in_use[3] = 1;
  EXPECT_EQ(inet.inet_send("SNAP", nullptr, 0, 3), 0);
  std::vector<unsigned char> got;
  // Entry 64 points at the outside socket, so either of its two refused sends would turn up here
  // had it gone out.
  EXPECT_LE(read_outside(got), 0);
  // The earlier refusals quietly return 0; entry number 76 is a fatal alert instead.
  EXPECT_THROW(inet.inet_send("DATA", nullptr, 0, 76), alert_catcher::fatal);
}

TEST_F(UdpChannel, APortInUseIsAWarningAndTheRunGoesOnWithoutTheNetwork)
{
  // Must be bound before inet_init and stay alive to the end of the test, so that the channel
  // finds its receive port taken.
  PCSBSocketUDP holder;
  ASSERT_EQ(holder.udp_init(static_cast<unsigned short>(inet.rcv_port), PCSBSocketUDP::udp_mode_nonblocking, udp_channel_loopback),
            1);
  inet.inet_init();
  EXPECT_EQ(inet.inet_on, 0);
  // An ASSERT, because the next line indexes the first alert.
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "udp_socket_read udp_init failed!");
  // The entry is fully enabled, so the refusal below can only come from the channel being off.
  enable(64);
  EXPECT_EQ(inet.inet_send("DATA", nullptr, 0, 64), 0);
  inet.inet_listen();  // reads nothing, and does not crash
}

TEST_F(UdpChannel, ControlMessagesComeOnlyFromAnEnabledConnectionOfTheirRole)
{
  inet.inet_init();
  inet.inet_listen();
  // The outside program is not in the table yet: its selection is dropped
  // and counted, with one log line however often it tries.
  for (int i = 0; i < 5; ++i) send_in(frame("DSEL", 64, ints({3})));
  inet.inet_listen();
  EXPECT_EQ(dout.data_to_internet[3], 0);
  EXPECT_EQ(inet.ignored.dropped, 5);
  const std::string log = log_text();
  EXPECT_NE(log.find("Ignored a DSEL message from 127.0.0.1"), std::string::npos);
  EXPECT_EQ(log.find("Ignored a DSEL", log.find("Ignored a DSEL") + 1), std::string::npos);

  enable(64);
  // 150 is skipped without ending the list: 17 and 132 after it are still selected.
  send_in(frame("DSEL", 64, ints({3, 150, 17, 132})));
  // A negative value ends the list, so 5 is selected and 6 is never reached.
  send_in(frame("DSEL", 64, ints({5, -1, 6})));
  inet.inet_listen();
  for (const int g : {3, 17, 132, 5}) EXPECT_EQ(dout.data_to_internet[static_cast<std::size_t>(g)], 1) << g;
  for (const int g : {150, 6}) EXPECT_EQ(dout.data_to_internet[static_cast<std::size_t>(g)], 0) << g;
  EXPECT_EQ(inet.rcv_label[64], std::string("DSEL"));
  EXPECT_EQ(inet.rcv_ip_str[64], std::string("127.0.0.1"));
}

TEST_F(UdpChannel, AcceptanceByRoleForEachKindOfSender)
{
  // The data program at 64, a multiplayer peer at 2, an instructor
  // console at 62; known addresses that are not enabled count for nothing.
  const struct {
    int entry;
    const char* ip;
  } table[] = {{64, "10.0.0.64"}, {2, "10.0.0.2"}, {62, "10.0.0.62"}};
  for (const auto& e : table) {
    std::strcpy(inet.snd_ip_str[e.entry], e.ip);
    inet.in_use[static_cast<std::size_t>(e.entry)] = 1;
  }
  // Entry 5 has an address but SetUp left its in_use at 0, which makes it known but not enabled.
  std::strcpy(inet.snd_ip_str[5], "10.0.0.5");
  const struct {
    const char* from;
    const char* label;
    bool taken;
  } cases[] = {
      {"10.0.0.64", "DSEL", true},  {"10.0.0.62", "DSEL", true},  {"10.0.0.2", "DSEL", false},
      {"10.0.0.5", "DSEL", false},  {"10.0.0.99", "DSEL", false}, {"10.0.0.64", "ISET", false},
      {"10.0.0.62", "ISET", true},  {"10.0.0.2", "ISET", false},  {"10.0.0.2", "MESS", true},
      {"10.0.0.64", "MESS", false}, {"10.0.0.99", "QUIT", false}, {"10.0.0.99", "quit", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " from " + c.from);
    // The count grows from case to case, so each case looks at the difference.
    const long long before = inet.ignored.dropped;
    // The index byte is 0 in each case, though no sender sits at entry 0: the role comes from the
    // sender's address, not from what the message says about itself.
    std::vector<unsigned char> d = frame(c.label, 0);
    inet.inet_receive(c.from, d.data(), d.size());
    // A label the channel does not know is not counted as a refusal.
    const bool known = std::string(c.label) != "quit";
    EXPECT_EQ(inet.ignored.dropped - before, (c.taken || !known) ? 0 : 1);
  }
}

TEST_F(UdpChannel, TheReaderTakesABoundedNumberOfDatagramsPerFrame)
{
  inet.inet_init();
  enable(64);
  inet.max_datagrams_per_frame = 10;
  // Each datagram selects a different index, so the number of selections equals the number of
  // datagrams handled.
  for (int g = 0; g < 25; ++g) send_in(frame("DSEL", 64, ints({g})));
  auto selected = [] {
    int n = 0;
    for (const int v : dout.data_to_internet) n += v;
    return n;
  };
  inet.inet_listen();
  EXPECT_EQ(selected(), 10);
  inet.inet_listen();
  inet.inet_listen();
  // The three calls take 10, 10 and the remaining 5.
  EXPECT_EQ(selected(), 25);
}

TEST_F(UdpChannel, NothingIsReadEarlyWhileKilledOrShort)
{
  inet.inet_init();
  enable(64);
  xtim.network_time_sec = 4.0f;
  send_in(frame("DSEL", 64, ints({7})));
  inet.inet_listen();
  EXPECT_EQ(dout.data_to_internet[7], 0);
  xtim.network_time_sec = 10.0f;
  // A label with no index byte. The payload length is the datagram less its 5 leading bytes, 4 - 5
  // = -1, which is the figure looked for in the log.
  const unsigned char four[] = {'D', 'S', 'E', 'L'};
  ASSERT_EQ(outside.udp_WriteData(four, 4, udp_channel_loopback, static_cast<unsigned short>(inet.rcv_port)), 4);
  inet.inet_listen();
  EXPECT_EQ(dout.data_to_internet[7], 1);  // the early datagram waited in the socket
  EXPECT_NE(log_text().find("This length is -1"), std::string::npos);
}

}  // namespace

namespace {

TEST(RemoteInput, ButtonsFromTheDataProgramOnlyAndNeverPastThePayload)
{
  // There is no fixture here, so the test clears the shared table itself, and again at the end to
  // leave no sender enabled for later tests. Datagrams go straight to inet_receive, which lets the
  // sender's address be made up.
  inet.in_use.fill(0);
  std::strcpy(inet.snd_ip_str[64], "10.0.0.64");
  inet.in_use[64] = 1;
  joys.remote_button_press[5] = joys.remote_button_press[0] = 0;
  const struct {
    const char* from;
    std::vector<unsigned char> payload;
    // The payload byte is read as signed, so 200 is -56 and falls back to button 0. An empty
    // payload also presses button 0.
    int button;  // pressed, or -1 for none
  } cases[] = {
      {"10.0.0.64", {5}, 5},
      {"10.0.0.64", {200}, 0},  // a negative byte presses button 0
      {"10.0.0.64", {}, 0},
      {"10.0.0.65", {5}, -1},   // not the data program
  };
  for (const auto& c : cases) {
    joys.remote_button_press[5] = joys.remote_button_press[0] = 0;
    std::vector<unsigned char> d = frame("BUTT", 64, c.payload);
    inet.inet_receive(c.from, d.data(), d.size());
    EXPECT_EQ(joys.remote_button_press[5], c.button == 5 ? 1 : 0);
    EXPECT_EQ(joys.remote_button_press[0], c.button == 0 ? 1 : 0);
  }
  // A short click or a name nothing publishes is dropped quietly.
  std::vector<unsigned char> mous = frame("MOUS", 64, {'1', '0'});
  // No expectation follows this call or the DREF one: they pass by returning without a fatal
  // alert.
  inet.inet_receive("10.0.0.64", mous.data(), mous.size());
  std::vector<unsigned char> dref = frame("DREF", 64, std::vector<unsigned char>(504, 0));
  // Index 9 is 5 bytes of label and index plus the first 4 of the payload. The name is 15
  // characters, and the zero fill behind it serves as its terminator.
  std::memcpy(&dref[9], "sim/no/such/ref", 15);
  inet.inet_receive("10.0.0.64", dref.data(), dref.size());
  inet.in_use.fill(0);
}

}  // namespace

namespace {

TEST(InstructorFailures, TheConsoleFailsAndRepairsTheUsersAircraft)
{
  flt.assign(flt_slots, flt_class());
  inet.in_use.fill(0);
  std::strcpy(inet.snd_ip_str[62], "10.0.0.62");
  inet.in_use[62] = 1;
  // The digits travel without a terminating zero, so the receiver has to stop at the payload's
  // length.
  const auto text = [](const char* t) { return std::vector<unsigned char>(t, t + std::strlen(t)); };
  // The order of the rows matters: RECO shows a repair only because the first row failed 12, and
  // the 497 failed by the second row is left for the reset further down. A number too high is held
  // to 497, as 600 shows.
  const struct {
    const char* from;
    const char* label;
    const char* payload;
    int failure;
    int state;
  } cases[] = {
      {"10.0.0.62", "FAIL", "12", 12, fail_state_failed},
      {"10.0.0.62", "FAIL", "600", 497, fail_state_failed},
      {"10.0.0.62", "RECO", "12", 12, fail_state_working},
      {"10.0.0.99", "FAIL", "30", 30, fail_state_working},  // not the console
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> d = frame(c.label, 62, text(c.payload));
    inet.inet_receive(c.from, d.data(), d.size());
    EXPECT_EQ(flt[0].fail.state[static_cast<std::size_t>(c.failure)], c.state) << c.label << " " << c.payload;
  }
  // A reset that arrived repairs here and is not sent on to this
  // machine's own visuals.
  std::strcpy(inet.snd_ip_str[19], "10.0.0.19");
  // Enabled so that a reset passed on would have somewhere to go, and the tap would see it.
  inet.in_use[19] = 1;
  // The tap is a lambda without captures, so it can count only in a static; setting it to 0
  // separately keeps a repeated run from starting with an old count.
  static int resets_sent = 0;
  resets_sent = 0;
  inet.send_tap = [](const char* label, const void*, std::size_t, int) {
    if (std::strncmp(label, "RESE", 4) == 0) ++resets_sent;
  };
  std::vector<unsigned char> reset = frame("RESE", 62);
  inet.inet_receive("10.0.0.62", reset.data(), reset.size());
  inet.send_tap = nullptr;
  EXPECT_EQ(flt[0].fail.state[497], fail_state_working);
  EXPECT_EQ(resets_sent, 0);
  inet.in_use.fill(0);
}

}  // namespace

namespace {

TEST(CockpitSettings, DecimalTextSetsTheNamedSettingFromACockpitDevice)
{
  flt.assign(flt_slots, flt_class());
  inet.in_use.fill(0);
  std::strcpy(inet.snd_ip_str[69], "10.0.0.69");
  inet.in_use[69] = 1;
  const auto send = [](const char* from, const char* label, const char* text) {
    // The + 1 sends the terminating zero along with the text.
    std::vector<unsigned char> d = frame(label, 69, std::vector<unsigned char>(text, text + std::strlen(text) + 1));
    inet.inet_receive(from, d.data(), d.size());
  };
  // The comma, the space and the letters are passed over, leaving the digits 12500.
  send("10.0.0.69", "SALT", "12,500 ft");
  EXPECT_FLOAT_EQ(otto.altitude, 12500.0f);
  send("10.0.0.69", "Nfa0", "11030");
  EXPECT_EQ(navi.nav_freq[0], 11030);
  send("10.0.0.69", "xpdr", "1e3");  // no exponents: the digits 1 and 3
  EXPECT_EQ(flt[0].transponder_code, 13);
  send("10.0.0.69", "SBA0", "29.-92");  // a sign anywhere
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, -29.92f);
  send("10.0.0.99", "SALT", "99");  // not a known device
  EXPECT_FLOAT_EQ(otto.altitude, 12500.0f);
  // The switch words: the trim inhibit holds the trims where they are.
  send("10.0.0.69", "altr", "1");
  // Without the inhibit set just before, this would move the elevator trim away from 0.
  send("10.0.0.69", "tele", "0.5");
  EXPECT_FLOAT_EQ(flt[0].elv_trim, 0.0f);
  send("10.0.0.69", "intr", "3");
  send("10.0.0.69", "fan0", "2");
  // Whole-number settings drop the fraction and do not round: 4.9 gives 4.
  send("10.0.0.69", "fan1", "4.9");
  EXPECT_EQ(flt[0].remote_trim_inhibit, 1);
  EXPECT_EQ(flt[0].sw_intr, 3);
  EXPECT_EQ(flt[0].fan_fore_switch, 2);
  EXPECT_EQ(flt[0].fan_aft_switch, 4);
  send("10.0.0.69", "airc", "7");
  send("10.0.0.69", "aprA", "-2");
  send("10.0.0.69", "g430", "1");
  EXPECT_EQ(flt[0].sw_airc, 7);
  EXPECT_EQ(flt[0].sw_aprA, -2);
  EXPECT_EQ(navi.g430_input_unit, 1);
  inet.in_use.fill(0);
}

}  // namespace

namespace {

// At namespace scope because tap is a plain function and has nowhere else to leave what it saw.
std::vector<std::string> tapped;
void tap(const char* label, const void*, std::size_t, int connection)
{
  // Takes exactly four label bytes, so it does not rely on a terminator; MARK for connection 19
  // becomes "MARK19".
  tapped.push_back(std::string(label, 4) + std::to_string(connection));
}

TEST(InstallationMessages, SoundsMarksAndReplayFromThisMachinesMaster)
{
  inet.in_use.fill(0);
  std::strcpy(inet.snd_ip_str[39], "10.0.0.39");  // this machine's master
  inet.in_use[39] = 1;
  std::strcpy(inet.snd_ip_str[19], "10.0.0.19");  // and its own extra visual
  inet.in_use[19] = 1;
  soun.sound_on = 1;
  const auto soun_msg = [](const char* path) {
    // The path starts 8 bytes into the payload, and the zeros after it end the string.
    std::vector<unsigned char> payload(508, 0);
    std::memcpy(&payload[8], path, std::strlen(path));
    return frame("SOUN", 20, payload);
  };
  const struct {
    const char* path;
    bool played;
  } sounds[] = {{"Resources/sounds/alert/bird.wav", true}, {"../../etc/passwd", false}, {"/etc/passwd", false}};
  for (const auto& c : sounds) {
    // Cleared each time, or the path accepted in the first case would still be there when the
    // refused ones are checked.
    soun.last_loaded_file.clear();
    std::vector<unsigned char> d = soun_msg(c.path);
    inet.inet_receive("10.0.0.39", d.data(), d.size());
    EXPECT_EQ(soun.last_loaded_file, c.played ? c.path : "") << c.path;
  }

  snap[0].marks.clear();
  tapped.clear();
  inet.send_tap = tap;
  std::vector<unsigned char> mark = frame("MARK", 20, {'g', 'o', 0});
  inet.inet_receive("10.0.0.39", mark.data(), mark.size());
  inet.send_tap = nullptr;
  ASSERT_EQ(snap[0].marks.size(), 1u);
  EXPECT_EQ(snap[0].marks[0].text, "go");
  // 37 - 19 + 1 = 19 calls. The tap sees each offer before the in_use check, since 19 is the only
  // enabled entry in that range.
  EXPECT_EQ(tapped.size(), 19u);  // offered to 19 to 37; only enabled ones go out
  EXPECT_EQ(tapped.front(), "MARK19");
  soun.sound_on = 0;
  inet.in_use.fill(0);
}

}  // namespace

namespace {

// Packs 17 floats as their bit patterns, 4 bytes each, into the 68-byte payload the receiver
// insists on.
std::vector<unsigned char> ipho(std::array<float, 17> v)
{
  std::vector<unsigned char> p(68);
  for (int k = 0; k < 17; ++k) UTL_put_le32(&p[4 * k], std::bit_cast<std::uint32_t>(v[k]));
  return frame("IPHO", 69, p);
}

TEST(PhoneApp, TheRecordFliesTheYokeSetsRadiosAndSwitchesModesOnce)
{
  flt.assign(flt_slots, flt_class());
  otto = otto_class{};
  inet.in_use.fill(0);
  std::strcpy(inet.snd_ip_str[69], "10.0.0.69");
  inet.in_use[69] = 1;
  std::array<float, 17> v{};
  v[0] = 0.4f;       // yoke pitch
  v[3] = 0.5f;       // flaps
  v[8] = 1.0f;       // gear down
  v[11] = 11030.9f;  // NAV1
  v[14] = 1.0f;      // heading hold
  v[15] = -1.0f;     // negative: no change
  // Any value but 0 would do: it makes the change to 0 visible when heading hold comes on.
  otto.heading_mag = 270.0f;
  std::vector<unsigned char> d = ipho(v);
  inet.inet_receive("10.0.0.69", d.data(), d.size());
  EXPECT_FLOAT_EQ(flt[0].yoke_pitch_ratio, 0.4f);
  EXPECT_FLOAT_EQ(flt[0].flaprqst, 0.5f);
  EXPECT_EQ(flt[0].gear_handle_down, 1);
  // The fraction of 11030.9 is cut off; rounding would have given 11031.
  EXPECT_EQ(navi.nav_freq[0], 11030);
  EXPECT_EQ(otto.heading_mode, 1);
  EXPECT_FLOAT_EQ(otto.heading_mag, 0.0f);
  otto.heading_mag = 90.0f;
  // The same record again. Heading hold is set only when it is not already on, so a phone that
  // keeps repeating its state does not overwrite the 90 chosen since.
  inet.inet_receive("10.0.0.69", d.data(), d.size());
  EXPECT_FLOAT_EQ(otto.heading_mag, 90.0f);  // already holding: nothing more

  d.pop_back();  // 67 bytes: no effect
  // Set away from the record's 0.5, so that a short record wrongly applied would show.
  flt[0].flaprqst = 0.0f;
  inet.inet_receive("10.0.0.69", d.data(), d.size());
  EXPECT_FLOAT_EQ(flt[0].flaprqst, 0.0f);
  inet.in_use.fill(0);
  otto = otto_class{};
}

}  // namespace
