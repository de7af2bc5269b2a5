/*
 * Drains the receive socket once per call and passes each datagram on to inet_receive. inet_listen
 * reads until the socket is empty, or the count or time budget is spent, and drops datagrams too
 * short for a label and index byte. inet_receive_from then books sender, label and time under a
 * table index before dispatching. Both share one static receive buffer, so a payload is valid only
 * until the next read.
 */
#include <arpa/inet.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "net/inet.h"
#include "net/inet_peer_log.h"
#include "net/inet_sockets.h"
#include "net/net_handlers.h"
#include "shell/event_proc.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/stats.h"

UTL_stat gKillUDP("perf/kill_udp_read", stat_control, 0.0f);

namespace {

// Datagrams wait in the socket until the rest of the start-up has settled.
constexpr float first_read_time_sec = 5.0f;
constexpr int last_peer_index = 18;

// The extra byte leaves room for the zero that inet_listen writes behind a datagram of full size.
unsigned char receive_buffer[inet_buffer_bytes + 1];

std::string dotted(std::uint32_t host_order)
{
  in_addr a{};
  a.s_addr = htonl(host_order);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

void warn_short(long n, const unsigned char* d)
{
  char line[200];
  // The datagram has fewer than five bytes here and no ending zero, so the precision n stops the
  // print at its last byte.
  std::snprintf(line, sizeof line,
                "Warning! Bad UDP data! Remember, the length must be the size of your data structure or message, plus 5 "
                "for packaging. This length is %ld, label[0->3]=%.*s",
                n - static_cast<long>(inet_head_bytes), static_cast<int>(n), reinterpret_cast<const char*>(d));
  inet_peer_log(line);
}

void report_rates(inet_class& net)
{
  if (!mnw.debug_network || !xtim.real_tick[tick_1s]) return;
  char line[200];
  std::snprintf(line, sizeof line,
                "WE ARE SENDING   %6.2g kilo-bytes per second (1,200 kilo-bytes per second is a low-end LAN)\n"
                "WE ARE RECEIVING %6.2g kilo-bytes per second (1,200 kilo-bytes per second is a low-end LAN)\n",
                static_cast<double>(net.sent_bytes) / 1000.0, static_cast<double>(net.received_bytes) / 1000.0);
  xer_write(line);
  net.sent_bytes = 0;
  net.received_bytes = 0;
}

}  // namespace

void inet_class::inet_receive_from(std::uint32_t from_ip, std::uint16_t from_port, const unsigned char* datagram,
                                   std::size_t length)
{
  // Guards the reads of the four label bytes and the index byte below for callers other than
  // inet_listen.
  if (length < inet_head_bytes) return;
  received_bytes += static_cast<long long>(length);
  const std::string ip = dotted(from_ip);
  // The byte is read as signed: 200 becomes -56, which fails the range test below and is booked
  // nowhere.
  const int index = static_cast<std::int8_t>(datagram[inet_label_bytes]);
  if (mnw.debug_network) {
    char line[160];
    std::snprintf(line, sizeof line, "time=%8.1g, RECV label=%.4s fr IP %s-%u. Length after packaging removal=%zu\n",
                  static_cast<double>(xtim.network_time_sec), reinterpret_cast<const char*>(datagram), ip.c_str(),
                  static_cast<unsigned>(from_port), length - inet_head_bytes);
    xer_write(line);
  }
  int s = index;
  if (index >= 0 && index <= last_peer_index) {
    const int p = transmitting_p_on_this_machine(index, from_ip, 0);
    // The result is one above the booking index: 3 books under 2, while 0 gives -1 and books
    // nothing. A negative result keeps the sender's own index.
    if (p >= 0) s = p - 1;
  }
  if (s >= 0 && s < inet_connections) {
    rcv_time[static_cast<std::size_t>(s)] = xtim.network_time_sec;
    std::snprintf(rcv_ip_str[s], inet_ip_text_size, "%s", ip.c_str());
    std::memcpy(rcv_label[s], datagram, inet_label_bytes);
    rcv_label[s][inet_label_bytes] = '\0';
  }
  // Dispatched even when no index was booked; the handler gets the address and the whole datagram,
  // head included.
  inet_receive(ip, datagram, length);
}

void inet_class::inet_listen()
{
  // While any of these holds, nothing is read and waiting datagrams stay in the socket.
  if (gKillUDP.value != 0.0f || wins.cur_win == alert_box_window || !inet_on ||
      xtim.network_time_sec < first_read_time_sec)
    return;
  const auto start = std::chrono::steady_clock::now();
  const auto budget = std::chrono::duration<float, std::milli>(max_read_ms_per_frame);
  for (int read = 0; read < max_datagrams_per_frame; ++read) {
    // A budget spent leaves the rest in the socket for the next frame.
    if ((read & 31) == 31 && std::chrono::steady_clock::now() - start > budget) break;
    unsigned long from = 0;
    unsigned short port = 0;
    const long n = inet_udp_rcv().ReadData(receive_buffer, static_cast<long>(inet_buffer_bytes), &from, &port);
    // The socket was opened non-blocking, so the read does not wait for traffic; any result of
    // zero or less ends this frame's reading.
    if (n <= 0) break;
    if (n < static_cast<long>(inet_head_bytes)) {
      warn_short(n, receive_buffer);
      // A short datagram still uses up one pass of the budget, so a stream of them cannot hold the
      // frame.
      continue;
    }
    receive_buffer[n] = 0;  // every payload also reads as a zero-terminated text
    inet_receive_from(static_cast<std::uint32_t>(from), port, receive_buffer, static_cast<std::size_t>(n));
    // Tested after every dispatch, since the next pass would otherwise read from a socket already
    // cleaned up.
    if (!inet_on) break;  // a handler closed the channel
  }
  report_rates(*this);
}
