/*
 * Carries the link's datagrams to and from the display units over nonblocking UDP.
 * g1000_open_sockets has to run first: until it has opened a socket, sending or reading through it
 * returns -1. All functions share one record of sockets and open flags, created on first access.
 */
#include "hardware/g1000_sockets.h"

#include "hardware/g1000_state.h"
#include "shell/alerts.h"
#include "utl/sockets_udp.h"

namespace {

struct link_sockets {
  PCSBSocketUDP pfd_read, mfd_read, pfd_write, mfd_write;
  bool inited = false;
  // Indexed in the order of the entries table below: 0 and 1 read, 2 is the PFD write socket that
  // sending uses.
  bool open[4] = {};
};

link_sockets& sockets()
{
  static auto* s = new link_sockets;
  return *s;
}

}  // namespace

void g1000_open_sockets()
{
  link_sockets& s = sockets();
  if (s.inited) return;
  // Set before the attempts, so a port that fails is alerted once and not retried.
  s.inited = true;
  struct entry {
    PCSBSocketUDP* socket;
    unsigned short port;
    int line;
  } entries[] = {{&s.pfd_read, g1000_ports.pfd_read, 518},
                 {&s.mfd_read, g1000_ports.mfd_read, 519},
                 {&s.pfd_write, g1000_ports.pfd_write, 520},
                 {&s.mfd_write, g1000_ports.mfd_write, 521}};
  for (int k = 0; k < 4; ++k) {
    s.open[k] = entries[k].socket->udp_init(entries[k].port, PCSBSocketUDP::udp_mode_nonblocking) != 0;
    if (!s.open[k])
      __MACIBM_alert(0, "Can not init send socket for g1000!",
                     "There will be no G1000 support even though you have the G1000 option turned on in the joystick and equipment screen.",
                     "", "", t_warn, "RozIvoVuzo/g1000", entries[k].line);
  }
}

long g1000_send_to_unit(const void* bytes, int length)
{
  link_sockets& s = sockets();
  const unsigned long unit = g1000_unit_address();
  if (!s.open[2] || unit == 0) return -1;
  return s.pfd_write.udp_WriteData(bytes, length, unit, g1000_ports.unit);
}

long g1000_read_from_unit(int which, unsigned char* buffer, long size)
{
  link_sockets& s = sockets();
  if (!s.open[which]) return -1;
  PCSBSocketUDP& socket = which == 0 ? s.pfd_read : s.mfd_read;
  const unsigned long unit = g1000_unit_address();
  // A foreign datagram is consumed and the next one tried; with no unit address set, the queue is
  // drained and nothing is returned as data.
  for (;;) {
    unsigned long from = 0;
    unsigned short port = 0;
    const long n = socket.ReadData(buffer, size, &from, &port);
    if (n <= 0) return n;
    // Only the configured display units may tune the aircraft.
    if (unit != 0 && from == unit) return n;
  }
}
