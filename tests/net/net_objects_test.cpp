// Objects an outside program places: the first update places exactly, a
// near one glides and a far one jumps, turns take the short way, and
// object files must lie inside the install folder.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/inet.h"
#include "net/net_objects.h"
#include "shell/shell_globals.h"
#include "sim/snap_fixture.h"
#include "support/temp_dir.h"
#include "utl/le_bytes.h"

namespace {

// Lays out one placing message: a four-byte label, the sender's index 64 as the fifth byte, then
// 48 bytes of payload. Inside the payload the object number sits at 0, the three doubles at 4, 12
// and 20, and the heading at 28; the last 16 bytes stay zero.
std::vector<unsigned char> objl(int n, double lat, double lon, double ele, float psi)
{
  std::vector<unsigned char> d = {'O', 'B', 'J', 'L', 64};
  d.resize(5 + 48, 0);
  unsigned char* p = d.data() + 5;
  UTL_put_le32(p, static_cast<std::uint32_t>(n));
  const auto put_d = [](unsigned char* at, double v) {
    // A double goes out as two little-endian words, low half first, so the bytes are the same
    // whatever the byte order of the host.
    const std::uint64_t u = std::bit_cast<std::uint64_t>(v);
    UTL_put_le32(at, static_cast<std::uint32_t>(u));
    UTL_put_le32(at + 4, static_cast<std::uint32_t>(u >> 32));
  };
  put_d(p + 4, lat);
  put_d(p + 12, lon);
  put_d(p + 20, ele);
  UTL_put_le32(p + 28, std::bit_cast<std::uint32_t>(psi));
  return d;
}

class NetObjects : public snap_fixture {
 protected:
  // Entry 64 has to agree with both the index byte in the messages and the address send() passes,
  // or the updates would not count as coming from an enabled connection.
  void SetUp() override
  {
    snap_fixture::SetUp();
    inet.in_use.fill(0);
    std::strcpy(inet.snd_ip_str[64], "10.0.0.64");
    inet.in_use[64] = 1;
    arr_objc = {};
    xtim.network_time_sec = 10.0f;
  }
  void TearDown() override { inet.in_use.fill(0); }
  void send(std::vector<unsigned char> d) { inet.inet_receive("10.0.0.64", d.data(), d.size()); }
};

TEST_F(NetObjects, FirstUpdatePlacesNearGlidesFarJumps)
{
  send(objl(7, 47.0, 10.5, 500.0, 350.0f));
  const net_object& o = arr_objc[7];
  ASSERT_EQ(o.placed, 1);
  const float x0 = o.x;
  EXPECT_EQ(o.vx, 0.0f);
  EXPECT_FLOAT_EQ(o.psi, 350.0f);

  xtim.network_time_sec = 11.0f;
  const double m_per_deg_lon = 111320.0 * std::cos(47.0 * 3.14159265 / 180.0);
  // 900 m east is still inside the 1000 m limit, so the object keeps its place and gets a speed of
  // 1.5 * 900 = 1350 m/s towards the new one.
  send(objl(7, 47.0, 10.5 + 900.0 / m_per_deg_lon, 500.0, 10.0f));
  EXPECT_FLOAT_EQ(o.x, x0);  // not moved yet: it glides there
  EXPECT_NEAR(o.vx, 1.5f * 900.0f, 20.0f);
  EXPECT_NEAR(o.yaw_rate, 1.5f * 20.0f, 0.1f);  // 350 to 10 is a 20-degree turn

  xtim.network_time_sec = 12.0f;
  // No frame has run since the first message, so the object still stands at x0 and the jump is
  // measured from there.
  send(objl(7, 47.0, 10.5 + 2100.0 / m_per_deg_lon, 500.0, 10.0f));
  EXPECT_NEAR(o.x - x0, 2100.0f, 20.0f);  // more than 1000 m off: placed outright
  EXPECT_EQ(o.vx, 0.0f);

  for (const int n : {200, -1}) send(objl(n, 47.0, 10.5, 0.0, 0.0f));  // no such numbers, no crash
}

TEST_F(NetObjects, ObjectFilesOutsideTheInstallFolderAreRefused)
{
  std::vector<unsigned char> d = {'O', 'B', 'J', 'N', 64};
  d.resize(5 + 504, 0);
  UTL_put_le32(&d[5], 3u);
  // The 16 characters are copied without their NUL; the zeros from the resize end the path.
  std::memcpy(&d[9], "../../etc/passwd", 16);
  // The counter may already hold refusals from earlier tests, so only its growth is compared.
  const long long before = inet.ignored.dropped;
  send(d);
  EXPECT_EQ(arr_objc[3].object, nullptr);
  EXPECT_EQ(inet.ignored.dropped, before + 1);
}

TEST_F(NetObjects, TheDebugSwitchLogsWhatThePlacingMessagesDid)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  mnw.debug_network = 1;
  send(objl(7, 47.0, 10.5, 500.0, 350.0f));
  send(objl(200, 47.0, 10.5, 0.0, 0.0f));
  mnw.debug_network = 0;
  send(objl(201, 47.0, 10.5, 0.0, 0.0f));  // the switch off: nothing written
  // Closing writes out what is still buffered before the file is read back.
  xer.close();
  std::ifstream in(dir.path() / "Log.txt");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("OK we will now set the object location of object #7 to:\n\treceive lat=47.000000 deg\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\tplot psi=350.000000 deg\n"), std::string::npos);
  EXPECT_NE(log.find("the index sent in is 200, which is at or above the maximum of 200!"), std::string::npos);
  EXPECT_EQ(log.find("201"), std::string::npos);
}

}  // namespace
