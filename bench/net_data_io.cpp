// The data channel under load: a flood of DATA datagrams read by the
// per-frame reader, and the output of all 133 groups to UDP and Data.txt.
#include <benchmark/benchmark.h>

#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <fstream>
#include <vector>

#include "fm/flt.h"
#include "net/dout.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/le_bytes.h"
#include "utl/sockets_udp.h"
#include "veh/veh.h"

namespace {

constexpr std::uint32_t loopback = 0x7F000001u;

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

void open_channel(PCSBSocketUDP& outside)
{
  flt.assign(flt_slots, flt_class());
  veh.assign(veh_slots, veh_class());
  flt[0].veh_link = &veh[0];
  inet.inet_close();
  std::strcpy(inet.rcv_bind_ip, "127.0.0.1");
  inet.rcv_port = free_port();
  inet.snd_port = free_port();
  inet.inet_init();
  outside.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking, loopback);
  std::strcpy(inet.snd_ip_str[64], "127.0.0.1");
  std::snprintf(inet.snd_pt_str[64], inet_port_text_size, "%u", static_cast<unsigned>(port_of(outside)));
  inet.in_use[64] = 1;
  xtim.network_time_sec = 10.0f;
}

// 20,000 DATA datagrams a second at 50 frames a second: 400 per frame, each
// one record of throttle-and-controls input. Reports the longest frame.
void BM_data_flood_frame(benchmark::State& state)
{
  PCSBSocketUDP outside;
  open_channel(outside);
  std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 64};
  d.resize(5 + dout_record_bytes);
  UTL_put_le32(&d[5], 8u);
  for (int k = 0; k < 8; ++k) UTL_put_le32(&d[9 + 4 * k], std::bit_cast<std::uint32_t>(k < 3 ? 0.25f : -999.0f));
  const int per_frame = static_cast<int>(state.range(0));
  double longest_ms = 0.0;
  long applied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < per_frame; ++i)
      outside.udp_WriteData(d.data(), static_cast<long>(d.size()), loopback, static_cast<unsigned short>(inet.rcv_port));
    const long before = inet.received_bytes;
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    inet.inet_listen();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    longest_ms = std::max(longest_ms, ms);
    applied += (inet.received_bytes - before) / static_cast<long>(d.size());
  }
  state.counters["longest_frame_ms"] = longest_ms;
  state.counters["applied_per_frame"] = static_cast<double>(applied) / static_cast<double>(state.iterations());
  inet.inet_close();
}
BENCHMARK(BM_data_flood_frame)->Arg(400)->Unit(benchmark::kMillisecond);

// Every group selected for UDP and Data.txt, one output frame.
void BM_all_groups_output(benchmark::State& state)
{
  PCSBSocketUDP outside;
  open_channel(outside);
  dat.open("/tmp/bench_net_Data.txt", std::ios::trunc);
  for (int g = 0; g < dout_catalogue_groups; ++g) {
    dout.data_to_internet[static_cast<std::size_t>(g)] = 1;
    dout.data_to_disk[static_cast<std::size_t>(g)] = 1;
  }
  std::vector<unsigned char> sink(inet_buffer_bytes);
  for (auto _ : state) {
    // One frame in which both outputs are due: every group's record and
    // its Data.txt cells, then the one message.
    int rows = 0;
    for (int g = 0; g < dout_catalogue_groups; ++g) {
      dout.io_data(dout_mode_udp, g, rows++);
      dout.io_data(dout_mode_disk, g, g);
    }
    dat << "\n";
    inet.inet_send("DATA", dout.send_buffer.data(), static_cast<std::size_t>(rows) * dout_record_bytes, 64);
    state.PauseTiming();
    unsigned long from = 0;
    unsigned short port = 0;
    while (outside.ReadData(sink.data(), static_cast<long>(sink.size()), &from, &port) > 0) {
    }
    state.ResumeTiming();
  }
  dat.close();
  inet.inet_close();
}
BENCHMARK(BM_all_groups_output)->Unit(benchmark::kMillisecond);

}  // namespace
