// Two simulators on loopback, each the other's multiplayer peer: each one's
// aircraft slot 1 follows the other's user aircraft, and the first one's
// frame shows the second one's aircraft where it flies. Both send their
// positions to the test's socket as DATA, so the test reads where each
// thinks both aircraft are.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"
#include "utl/le_bytes.h"
#include "utl/sockets_udp.h"

namespace {

constexpr unsigned long loopback = 0x7F000001u;
constexpr int window_dx = 640, window_dy = 600;  // the smallest window the simulator opens
// The band along the horizon of the first one's chase view where the second
// aircraft, standing ahead and to the right, shows its fin and wings.
constexpr int ahead_x = 200, ahead_y = 230, ahead_w = 300, ahead_h = 70;

unsigned short port_of(const PCSBSocketUDP& s)
{
  sockaddr_in a{};
  socklen_t n = sizeof a;
  getsockname(s.descriptor(), reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

unsigned short free_port()
{
  PCSBSocketUDP s;
  s.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, loopback);
  return port_of(s);
}

// What one simulator last reported: its own position (group 20) and the
// positions of aircraft slots 0 to 7 (groups 22 and 23), degrees.
struct report {
  float lat = 0.0f, lon = 0.0f, ele_ft = 0.0f, heading = 0.0f;
  float slot_lat[8] = {}, slot_lon[8] = {};
  int count = 0;
};

struct simulator_ports {
  unsigned short rcv, snd;
};

// The options that give one simulator its ports, its peer and the data it
// sends to the test, and a small window, without touching the preference
// files the two runs share.
std::vector<std::string> options(const simulator_ports& own, const simulator_ports& peer, unsigned short test_port)
{
  const auto pref = [](const std::string& key, const std::string& value) { return "--pref:" + key + "=" + value; };
  std::vector<std::string> o = {"--num_workers=1",
                                pref("_rcv_port", std::to_string(own.rcv)),
                                pref("_snd_port", std::to_string(own.snd)),
                                pref("_rcv_bind_ip", "127.0.0.1"),
                                pref("_snd_use_ip0", "1"),
                                pref("_snd_ip_str0", "127.0.0.1"),
                                pref("_snd_pt_str0", std::to_string(peer.rcv)),
                                pref("_snd_use_ip64", "1"),
                                pref("_snd_ip_str64", "127.0.0.1"),
                                pref("_snd_pt_str64", std::to_string(test_port)),
                                pref("_udp_rate", "10"),
                                pref("_mp_xmts_per_sec", "20"),
                                pref("_x_res_wind_ALL", std::to_string(window_dx)),
                                pref("_y_res_wind_ALL", std::to_string(window_dy))};
  for (int g = 0; g < 200; ++g) o.push_back(pref("_Binet" + std::to_string(g), g == 17 || g == 20 || g == 22 || g == 23 ? "1" : "0"));
  for (const std::string& p : plain_scenery_options()) o.push_back(p);
  return o;
}

// Reads every waiting DATA message into the report of the simulator that
// sent it, known by the port it sends from.
void read_reports(PCSBSocketUDP& socket, std::map<unsigned short, report>& reports)
{
  std::vector<unsigned char> d(65536);
  unsigned long from = 0;
  unsigned short port = 0;
  long n = 0;
  while ((n = socket.ReadData(d.data(), static_cast<long>(d.size()), &from, &port)) > 0) {
    if (n < 5 || std::string(d.begin(), d.begin() + 4) != "DATA") continue;
    report& r = reports[port];
    for (long at = 5; at + 36 <= n; at += 36) {
      const int group = static_cast<int>(UTL_get_le32(&d[static_cast<std::size_t>(at)]));
      float v[8];
      for (int k = 0; k < 8; ++k) v[k] = std::bit_cast<float>(UTL_get_le32(&d[static_cast<std::size_t>(at + 4 + 4 * k)]));
      if (group == 17) r.heading = v[2];
      if (group == 20) {
        r.lat = v[0];
        r.lon = v[1];
        r.ele_ft = v[2];
      }
      for (int s = 0; s < 8; ++s) {
        if (group == 22) r.slot_lat[s] = v[s];
        if (group == 23) r.slot_lon[s] = v[s];
      }
    }
    ++r.count;
  }
}

// Slot 1 of `seen_by` is where `flier` says its own aircraft is, within what
// a few snapshots at the multiplayer rate let it move (about 100 m).
bool follows(const report& seen_by, const report& flier)
{
  return flier.count > 0 && seen_by.count > 0 && std::fabs(seen_by.slot_lat[1] - flier.lat) < 0.001f &&
         std::fabs(seen_by.slot_lon[1] - flier.lon) < 0.0015f;
}

int changed_pixels(const std::vector<rgb>& before, const std::vector<rgb>& now)
{
  int n = 0;
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
    n += std::abs(before[i].r - now[i].r) + std::abs(before[i].g - now[i].g) + std::abs(before[i].b - now[i].b) > 60;
  return n;
}

}  // namespace

TEST(multiplayer, two_simulators_on_loopback_fly_each_others_aircraft)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("two simulators", std::chrono::seconds(170));
  const saved_sim_prefs prefs;  // both runs write the shared files as they quit

  PCSBSocketUDP test_socket;
  ASSERT_EQ(test_socket.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, loopback), 1);
  const unsigned short test_port = port_of(test_socket);
  const simulator_ports pa{free_port(), free_port()}, pb{free_port(), free_port()};
  std::map<unsigned short, report> reports;

  // The first simulator looks at its aircraft from behind.
  temp_dir scripts;
  const std::string chase = scripts.write("chase.txt", "WAIT 1\nCMND sim/view/chase\nWAIT 900\n").string();
  std::vector<std::string> args_a = options(pa, pb, test_port);
  args_a.push_back("--qa_script=" + chase);
  std::set<Window> before = top_level_windows(display);
  running_program sim_a("Zarvex", args_a);
  const Window window_a = wait_for_program_window(display, before);
  ASSERT_NE(window_a, 0u) << "the first simulator's window did not come up";
  ASSERT_TRUE(wait_until([&] {
    read_reports(test_socket, reports);
    return reports[pa.snd].count > 3;
  })) << "no data from the first simulator";
  const report first = reports[pa.snd];

  // The second starts ahead of the first one and off to its right, where
  // the first one's own aircraft does not hide it.
  const float ahead_m = 80.0f, right_m = 30.0f;
  const float h = first.heading * 3.14159265f / 180.0f;
  const double north_m = ahead_m * std::cos(h) - right_m * std::sin(h);
  const double east_m = ahead_m * std::sin(h) + right_m * std::cos(h);
  const double lat_b = first.lat + north_m / 111120.0;
  const double lon_b = first.lon + east_m / (111120.0 * std::cos(first.lat * 3.14159265 / 180.0));
  XWarpPointer(display, None, window_a, 0, 0, 0, 0, window_dx / 2, window_dy - 20);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const std::vector<rgb> alone = pixels(display, window_a, ahead_x, ahead_y, ahead_w, ahead_h);
  save_shot(display, window_a, "multiplayer_alone");

  std::vector<std::string> args_b = options(pb, pa, test_port);
  args_b.push_back("--start_lat_lon_ele=" + std::to_string(lat_b) + "," + std::to_string(lon_b) + "," +
                   std::to_string(first.ele_ft / 3.28083992f) + "," + std::to_string(first.heading));
  args_b.push_back("--monitor_offset_x=" + std::to_string(window_dx));  // beside the first window
  before = top_level_windows(display);
  running_program sim_b("Zarvex", args_b);
  const Window window_b = wait_for_program_window(display, before);
  ASSERT_NE(window_b, 0u) << "the second simulator's window did not come up";

  // Each one's slot 1 is the other's user aircraft, away from its own.
  EXPECT_TRUE(wait_until([&] {
    read_reports(test_socket, reports);
    return follows(reports[pa.snd], reports[pb.snd]) && follows(reports[pb.snd], reports[pa.snd]);
  })) << "first: own " << reports[pa.snd].lat << "," << reports[pa.snd].lon << " slot 1 "
      << reports[pa.snd].slot_lat[1] << "," << reports[pa.snd].slot_lon[1] << "; second: own " << reports[pb.snd].lat
      << "," << reports[pb.snd].lon << " slot 1 " << reports[pb.snd].slot_lat[1] << "," << reports[pb.snd].slot_lon[1];

  // The second faces the way it was started, down the same runway.
  const float turned = std::remainder(reports[pb.snd].heading - first.heading, 360.0f);
  EXPECT_LT(std::fabs(turned), 5.0f) << "the first heads " << first.heading << ", the second "
                                     << reports[pb.snd].heading;

  // The first one's frame: the second aircraft shows ahead of its own.
  int changed = 0;
  EXPECT_TRUE(wait_until([&] {
    changed = changed_pixels(alone, pixels(display, window_a, ahead_x, ahead_y, ahead_w, ahead_h));
    return changed > 1000;
  }, std::chrono::seconds(20))) << "only " << changed << " pixels changed";
  save_shot(display, window_a, "multiplayer_peer");

  const std::pair<running_program*, Window> both[] = {{&sim_b, window_b}, {&sim_a, window_a}};
  for (const auto& [each, window] : both) {
    running_program* const program = each;  // a lambda cannot capture a structured binding
    send_close_request(display, window);
    int status = -1;
    EXPECT_TRUE(wait_until([&] { return program->poll_exit(status); })) << "still running after the close request";
    EXPECT_EQ(status, 0);
  }
  XCloseDisplay(display);
}
