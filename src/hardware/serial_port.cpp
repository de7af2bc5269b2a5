/*
 * Keeps one serial line per hardware kind and moves bytes over it, booking times and byte counts
 * in `hard`. open_com_port must succeed for a kind before its sends and reads do anything; until
 * then they return quietly. Each call holds that kind's lock from start to end, so a send waiting
 * for a slow line also holds up reads and closing on the same kind, but not other kinds.
 */
#include "hardware/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "hardware/hard.h"
#include "shell/alerts.h"
#include "sim/xtim.h"

namespace {

constexpr int builtin_ports = 8;
constexpr int write_wait_ms = 50;   // a full line buffer gets this long to drain per chunk
constexpr int nmea_baud_kind = hard_kind_nmea;

// One kind's line: its descriptor and its outgoing staging slot, under one
// lock so that two threads sending on the same kind never mix their bytes.
struct com_line {
  std::mutex lock;
  int fd = -1;
  unsigned char xbyt_out[hard_com_msg_max] = {};
};

std::array<com_line, hard_device_kinds>& lines()
{
  // Allocated once and not freed, so the lines still exist while static objects are destroyed at
  // exit.
  static auto* l = new std::array<com_line, hard_device_kinds>;
  return *l;
}

std::array<std::string, hard_com_ports>& device_overrides()
{
  static auto* d = new std::array<std::string, hard_com_ports>;
  return *d;
}

bool valid_kind(int kind) { return kind >= 0 && kind < hard_device_kinds; }
bool valid_port(int port) { return port >= 0 && port < hard_com_ports; }

void set_raw(int fd, int kind)
{
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  // NMEA listeners run at 4800 baud; the consoles and 430-class units at 9600.
  const speed_t speed = kind == nmea_baud_kind ? B4800 : B9600;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  // CLOCAL ignores the modem control lines, so a cable without carrier detect works; CREAD turns
  // the receiver on.
  t.c_cflag |= CLOCAL | CREAD;
  // With both at 0 a read returns at once with whatever has arrived, even nothing.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

// Writes all bytes, waiting briefly for a full line buffer; a line that
// does not drain loses the rest of this message rather than the frame.
int write_all(int fd, const unsigned char* bytes, int count)
{
  int done = 0;
  while (done < count) {
    const ssize_t n = write(fd, bytes + done, static_cast<size_t>(count - done));
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Each wait that finds room starts the loop again, so a slow line can take several waits.
      // One timeout ends the message, and the count returned is then short.
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, write_wait_ms) > 0) continue;
    }
    break;
  }
  return done;
}

// Called with the kind's lock held. A send that wrote nothing leaves the time unchanged.
void note_sent(int kind, int count)
{
  if (count <= 0) return;
  hard.time_sent[kind] = xtim.real_elapsed_time;
  const int port = hard.cur_com_port[kind];
  if (valid_port(port)) hard.bytes_sent[port] += count;
}

}  // namespace

std::string com_port_device(int port)
{
  if (!valid_port(port)) return {};
  if (!device_overrides()[port].empty()) return device_overrides()[port];
  if (port < builtin_ports) return "/dev/ttyS" + std::to_string(port);
  return "/dev/ttyUSB" + std::to_string(port - builtin_ports);
}

// An empty path removes the override, and com_port_device falls back to the built-in name.
void set_com_port_device(int port, const std::string& path)
{
  if (valid_port(port)) device_overrides()[port] = path;
}

bool open_com_port(int kind)
{
  if (!valid_kind(kind)) return false;
  com_line& l = lines()[kind];
  std::lock_guard<std::mutex> guard(l.lock);
  // A line already open stays on its port even if another is now requested; close it first to move
  // it.
  if (l.fd >= 0) return true;
  const int port = hard.req_com_port[kind];
  if (!valid_port(port)) return false;
  const std::string path = com_port_device(port);
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // The path may name something that is not a terminal, which can't take the settings below.
  if (fd < 0 || !isatty(fd)) {
    if (fd >= 0) close(fd);
    hard.port_can_open[port] = 0;
    return false;
  }
  set_raw(fd, kind);
  l.fd = fd;
  hard.port_can_open[port] = 1;
  hard.cur_com_port[kind] = port;
  hard.port_open[kind] = 1;
  return true;
}

void close_com_port(int kind)
{
  if (!valid_kind(kind)) return;
  com_line& l = lines()[kind];
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.fd >= 0) close(l.fd);
  l.fd = -1;
  hard.port_open[kind] = 0;
}

void send_byt_to_com(unsigned char* bytes, int count, int kind)
{
  if (!valid_kind(kind) || count <= 0) return;
  com_line& l = lines()[kind];
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.fd < 0) return;
  note_sent(kind, write_all(l.fd, bytes, count));
}

int read_from_com(unsigned char* buffer, int kind)
{
  if (!valid_kind(kind)) return 0;
  com_line& l = lines()[kind];
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.fd < 0) return 0;
  ssize_t n;
  do n = read(l.fd, buffer, hard_com_msg_max);
  while (n < 0 && errno == EINTR);
  // End of file and errors count as nothing received, the same as an idle line.
  if (n <= 0) return 0;
  hard.time_heard[kind] = xtim.real_elapsed_time;
  const int port = hard.cur_com_port[kind];
  if (valid_port(port)) hard.bytes_got[port] += static_cast<int>(n);
  return static_cast<int>(n);
}

void send_str_to_com(std::string message, int kind)
{
  // Must come before the copy below, since the staging slot holds only hard_com_msg_max bytes.
  if (message.size() > static_cast<size_t>(hard_com_msg_max)) {
    __MACIBM_alert(0, "Trying to send too big a com port message to the com-port!", "", "", "", t_crash,
                   "RozIvoVuzo/hardware", 100);
    return;
  }
  if (!valid_kind(kind) || message.empty()) return;
  com_line& l = lines()[kind];
  std::lock_guard<std::mutex> guard(l.lock);
  std::memcpy(l.xbyt_out, message.data(), message.size());
  if (l.fd < 0) return;
  note_sent(kind, write_all(l.fd, l.xbyt_out, static_cast<int>(message.size())));
}
