#pragma once
// A pseudo-terminal pair standing in for a serial cable: the simulator
// opens the slave as its port, the test plays the device on the master.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>

struct pty_pair {
  int master = -1;
  std::string slave;

  pty_pair()
  {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    slave = ptsname(master);
    termios t{};
    tcgetattr(master, &t);
    cfmakeraw(&t);
    tcsetattr(master, TCSANOW, &t);
  }
  ~pty_pair()
  {
    if (master >= 0) close(master);
  }
  pty_pair(const pty_pair&) = delete;
  pty_pair& operator=(const pty_pair&) = delete;

  void send(const std::string& bytes) const
  {
    if (write(master, bytes.data(), bytes.size()) < 0) return;
    tcdrain(master);
  }
  // What the simulator wrote, waiting up to `ms` for the first byte.
  std::string take(int ms = 200) const
  {
    std::string out;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return out;
    char buf[4096];
    for (;;) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
      pollfd q{master, POLLIN, 0};
      if (poll(&q, 1, 20) <= 0) break;
    }
    return out;
  }
};

// Waits until the bytes sent on the master can be read from the slave side.
inline void let_bytes_arrive() { usleep(20000); }
