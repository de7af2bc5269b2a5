// DATA records in and out through the channel, with an outside program's
// socket at the data receiver's entry, and the rows of "Data.txt".
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/dout.h"
#include "net/dout_catalogue.h"
#include "net/inet.h"
#include "shell/frame_data_output.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"
#include "utl/sockets_udp.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "windows/warn.h"

namespace {

constexpr std::uint32_t loopback = 0x7F000001u;
// In a received record this value means "leave the variable alone"; in a sent one it fills a spare
// column.
constexpr float none = -999.0f;

// Asks the system which port the socket got, since a socket opened on port 0 has its port chosen
// for it. The answer comes in network byte order, hence ntohs.
unsigned short port_of(const PCSBSocketUDP& s)
{
  sockaddr_in a{};
  socklen_t n = sizeof a;
  getsockname(s.descriptor(), reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

// Opens a socket on port 0 and reports the port the system chose. The socket lasts only for this
// call, so the number is free for the channel to bind but is not reserved.
unsigned short free_port()
{
  PCSBSocketUDP s;
  s.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, loopback);
  return port_of(s);
}

// Appends one record of 4 + 8 x 4 = 36 bytes. The start is kept as an index, because resize may
// move the bytes and leave a pointer dangling.
void put_record(std::vector<unsigned char>& d, int group, std::array<float, 8> v)
{
  const std::size_t at = d.size();
  d.resize(at + dout_record_bytes);
  UTL_put_le32(&d[at], static_cast<std::uint32_t>(group));
  for (int k = 0; k < 8; ++k) UTL_put_le32(&d[at + 4 + 4 * k], std::bit_cast<std::uint32_t>(v[k]));
}

float record_value(const std::vector<unsigned char>& d, int record, int column)
{
  // Skips the 5-byte header, the earlier records and the group number: record 1, column 1 starts
  // at 5 + 36 + 4 + 4 = 49.
  return std::bit_cast<float>(UTL_get_le32(&d[5 + record * dout_record_bytes + 4 + 4 * column]));
}

// Opens the channel on loopback with a second socket playing the outside program, and sends the
// log and data files to a temporary folder.
class DataIo : public ::testing::Test {
 protected:
  void SetUp() override
  {
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    dat.open(dir.path() / "Data.txt", std::ios::trunc);
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    // The link is set after both assign calls, since each one replaces the objects it connects.
    flt[0].veh_link = &veh[0];
    // The channel is closed before its address and ports change, and inet_init then opens it with
    // the new ones.
    inet.inet_close();
    inet.in_use.fill(0);
    std::strcpy(inet.rcv_bind_ip, "127.0.0.1");
    inet.rcv_port = free_port();
    inet.snd_port = free_port();
    inet.inet_init();
    ASSERT_EQ(inet.inet_on, 1);
    ASSERT_EQ(outside.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, loopback), 1);
    // Entry 64 is the data receiver; it takes the outside socket's real port as text and sends
    // only once in_use is set.
    std::strcpy(inet.snd_ip_str[64], "127.0.0.1");
    std::snprintf(inet.snd_pt_str[64], inet_port_text_size, "%u", static_cast<unsigned>(port_of(outside)));
    inet.in_use[64] = 1;
    // Clears the selections, so that only the groups a test picks go out.
    dout.data_to_internet.fill(0);
    dout.data_to_disk.fill(0);
    xtim.network_time_sec = 10.0f;
  }
  void TearDown() override
  {
    inet.inet_close();
    inet.in_use.fill(0);
    dout.data_to_internet.fill(0);
    dout.data_to_disk.fill(0);
    // Some tests close this stream themselves to read the file. Both streams must be closed before
    // the temporary folder goes.
    if (dat.is_open()) dat.close();
    if (xer.is_open()) xer.close();
  }

  void send_in(const std::vector<unsigned char>& d)
  {
    ASSERT_EQ(outside.udp_WriteData(d.data(), static_cast<long>(d.size()), loopback,
                                    static_cast<unsigned short>(inet.rcv_port)),
              static_cast<long>(d.size()));
  }

  temp_dir dir;
  PCSBSocketUDP outside;
};

TEST_F(DataIo, RecordsDriveTheControlsAndRaiseTheirOverrideFlags)
{
  flt[0].yoke_heading_ratio = 0.3f;
  // Four letters and one more byte make the 5-byte header; the records follow directly.
  std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 64};
  put_record(d, 8, {0.5f, -0.25f, none, 7.0f, none, none, none, none});  // column 3 is spare
  put_record(d, 14, {1.0f, 0.75f, none, none, none, none, none, none});  // gear handle is an integer
  put_record(d, 150, {1, 1, 1, 1, 1, 1, 1, 1});                          // no such group
  d.push_back(9);  // a stray byte that fills no record
  send_in(d);
  inet.inet_listen();
  EXPECT_FLOAT_EQ(flt[0].yoke_pitch_ratio, 0.5f);
  EXPECT_FLOAT_EQ(flt[0].yoke_roll_ratio, -0.25f);
  EXPECT_FLOAT_EQ(flt[0].yoke_heading_ratio, 0.3f);  // -999 leaves it alone
  // A real value in an 'x' column raises the group's flag, and columns 0 to 2 of group 8 are such
  // columns.
  EXPECT_EQ(inet.override_joystick, 1);
  EXPECT_EQ(flt[0].gear_handle_down, 1);
  EXPECT_FLOAT_EQ(flt[0].parkbrake, 0.75f);
  EXPECT_EQ(inet.override_gearbrake, 1);  // column 1 is an 'x' column

  // A record of the group with no value in its 'x' columns hands control back.
  std::vector<unsigned char> back = {'D', 'A', 'T', 'A', 64};
  put_record(back, 8, {none, none, none, none, none, none, none, none});
  send_in(back);
  inet.inet_listen();
  EXPECT_EQ(inet.override_joystick, 0);
  // Handing control back drops only the flag; the last value received stays in place.
  EXPECT_FLOAT_EQ(flt[0].yoke_pitch_ratio, 0.5f);
}

TEST_F(DataIo, ThrottleRecordsReachOnlyTheEnginesTheAircraftHas)
{
  veh[0].acf_num_engn = 2;
  std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 64};
  // Columns 2 and 3 hold real values for engines that a two-engine aircraft lacks, so they must
  // not be stored.
  put_record(d, 25, {0.8f, none, 0.6f, 0.6f, none, none, none, none});
  put_record(d, 37, {2000.0f, none, none, none, none, none, none, none});  // rpm in, rad/s kept
  send_in(d);
  inet.inet_listen();
  EXPECT_FLOAT_EQ(flt[0].engn[0].thro, 0.8f);
  EXPECT_FLOAT_EQ(flt[0].engn[1].thro, 0.0f);
  EXPECT_FLOAT_EQ(flt[0].engn[2].thro, 0.0f);  // no third engine
  // The variable is kept in radians per second: 2000 / 9.549 is about 209.4.
  EXPECT_NEAR(flt[0].engn[0].tacrad, 2000.0f / 9.54929543f, 1e-3);
}

TEST_F(DataIo, TooManyRecordsOrValuesThatAreNotNumbersChangeNothing)
{
  std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 64};
  // The 200 records make 5 + 200 x 36 = 7205 bytes. The message is refused whole: even its first
  // record must not move the yoke.
  for (int r = 0; r < 200; ++r) put_record(d, 8, {0.9f, 0.9f, 0.9f, none, none, none, none, none});
  send_in(d);
  std::vector<unsigned char> nan = {'D', 'A', 'T', 'A', 64};
  // Only the value that is not a number is skipped; the roll beside it is still taken.
  put_record(nan, 17, {std::nanf(""), 5.0f, none, none, none, none, none, none});
  send_in(nan);
  inet.inet_listen();
  EXPECT_EQ(flt[0].yoke_pitch_ratio, 0.0f);
  EXPECT_EQ(flt[0].theta, 0.0f);
  EXPECT_FLOAT_EQ(flt[0].phi, 5.0f);
}

TEST_F(DataIo, SelectedGroupsGoOutInOrderAndToDataTxt)
{
  flt[0].true_airspeed = 100.0f;  // m/s
  flt[0].theta = 4.5f;
  flt[0].lat_deg = 47.25f;
  flt[0].lon_deg = -122.5f;
  for (const int g : {3, 17, 20}) dout.data_to_internet[static_cast<std::size_t>(g)] = 1;
  dout.data_to_disk[17] = 1;
  // The choices come first, then the reset, then one frame, so that Data.txt ends up with one
  // header above one row.
  dout.reset_data();
  frame_data_output(1);

  std::vector<unsigned char> got(inet_buffer_bytes);
  unsigned long from = 0;
  unsigned short port = 0;
  const long n = outside.ReadData(got.data(), static_cast<long>(got.size()), &from, &port);
  // Three groups make three records of 36 bytes, 108 in all, after the header.
  ASSERT_EQ(n, 5 + 108);
  got.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(std::string(got.begin(), got.begin() + 5), std::string("DATA\x40", 5));
  const int groups[] = {3, 17, 20};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(UTL_get_le32(&got[5 + r * 36]), static_cast<std::uint32_t>(groups[r]));
  // 100 m/s x 1.94384 = 194.384 knots.
  EXPECT_NEAR(record_value(got, 0, 2), 194.384444f, 1e-3);  // true airspeed in knots
  EXPECT_EQ(record_value(got, 0, 4), none);                 // a spare column
  EXPECT_FLOAT_EQ(record_value(got, 1, 0), 4.5f);
  EXPECT_FLOAT_EQ(record_value(got, 2, 1), -122.5f);

  // Closing writes out any text still buffered, so the file is complete before it is read.
  dat.close();
  std::ifstream in(dir.path() / "Data.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Data.txt shows only the four columns in use, while the network record always carries eight
  // values.
  EXPECT_EQ(text,
            "\n  pitch,__deg |   _roll,__deg |   hding,_true |   hding,__mag | \n"
            "          4.5 |             0 |             0 |             0 | \n");
}

TEST_F(DataIo, AnnunciatorWeaponAndCameraGroupsGoOutAndCameraInputOnlyTakesTheView)
{
  warn.items[61 + 1] = 1;  // engine 2 on fire
  // All three flags are needed before the weapon group shows slot 3 in place of slot 0.
  veh[0].wpn[3].exists = veh[0].wpn[3].free_flyer = veh[0].wpn[3].fired = 1;
  veh[0].wpn[3].del_the = -4.5f;
  zoom.cam_lat = 47.5;
  for (const int g : {115, 119, 130}) dout.data_to_internet[static_cast<std::size_t>(g)] = 1;
  dout.reset_data();
  frame_data_output(1);
  std::vector<unsigned char> got(inet_buffer_bytes);
  unsigned long from = 0;
  unsigned short port = 0;
  ASSERT_EQ(outside.ReadData(got.data(), static_cast<long>(got.size()), &from, &port), 5 + 108);
  // Engine 2 is bit 1, so the fire column reads 2.
  EXPECT_FLOAT_EQ(record_value(got, 0, 6), 2.0f);
  EXPECT_FLOAT_EQ(record_value(got, 1, 1), -4.5f);
  EXPECT_FLOAT_EQ(record_value(got, 2, 1), 47.5f);

  // The outside program takes the camera: the flag rises, the view's own
  // position is left for the view to place.
  std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 64};
  put_record(d, 130, {10.0f, 20.0f, none, none, none, none, none, none});
  send_in(d);
  inet.inet_listen();
  EXPECT_EQ(inet.override_camera, 1);
  EXPECT_EQ(zoom.cam_lat, 47.5);
  // SetUp does not reset these globals, so they are put back here for the tests that follow.
  inet.override_camera = 0;
  warn.items[61 + 1] = 0;
  zoom.cam_lat = 0.0;
}

TEST_F(DataIo, TheCatalogueHoldsEveryGroupWithItsMask)
{
  EXPECT_STREQ(dout_catalogue[0].name, "frame rate");
  EXPECT_STREQ(dout_catalogue[132].name, "travel stats");
  // The mask has one character per column, and a value received in an 'x' column raises the flag.
  EXPECT_STREQ(dout_catalogue[8].mask, "xxx.....");
  // The flag is a pointer to a member of inet_class; a group that overrides nothing, such as 3,
  // has a null one.
  EXPECT_EQ(dout_catalogue[8].flag, &inet_class::override_joystick);
  EXPECT_EQ(dout_catalogue[3].flag, nullptr);
}

}  // namespace

namespace {

TEST_F(DataIo, LeavingTheWindowAfterADiskChoiceWritesOneHeader)
{
  // Makes window 2 the current one, so that start_win(0) counts as leaving it.
  wins.cur_win = 2;
  wins.last_win = 2;
  dout.data_to_disk[17] = 1;
  dout.disk_sel_changed = 1;
  // Leaving with the change flag set writes the header and clears the flag, so the second visit
  // below adds nothing.
  wins.start_win(0);
  EXPECT_EQ(dout.disk_sel_changed, 0);
  wins.start_win(2);
  wins.start_win(0);  // nothing changed this time: no second header
  dat.close();
  std::ifstream in(dir.path() / "Data.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // No frame has run, so the header stands alone with no row of values below it.
  EXPECT_EQ(text, "\n  pitch,__deg |   _roll,__deg |   hding,_true |   hding,__mag | \n");
}

}  // namespace
