#pragma once
// An IPv4 UDP datagram socket bound to a local port. Owners open it
// non-blocking (mode udp_mode_nonblocking) and service it from the frame.
// One object belongs to one thread at a time.
#include <netinet/in.h>

// Buffer sizes requested for every UDP socket, so a burst of datagrams can
// wait between two frames.
inline constexpr int udp_buffer_size_snd = 65536;
inline constexpr int udp_buffer_size_rcv = 65536;

class PCSBSocketUDP {
 public:
  static constexpr int udp_mode_nonblocking = 2;

  PCSBSocketUDP() = default;
  virtual ~PCSBSocketUDP();
  PCSBSocketUDP(const PCSBSocketUDP&) = delete;
  PCSBSocketUDP& operator=(const PCSBSocketUDP&) = delete;

  // Bound to the port on all interfaces (0: any free port). Returns 1, or 0
  // when the socket cannot be opened (the object then holds none).
  int udp_init(unsigned short port, int mode);
  // The same bound to one local IPv4 address (host byte order).
  int udp_init(unsigned short port, int mode, unsigned long address);
  // Requests the buffer sizes; a refusal is fatal.
  void size_buffer();
  // One datagram, cut to size; -1 when none is waiting or the receive
  // failed. The sender is given in host byte order, 0 and 0 after a failure.
  long ReadData(void* buffer, long size, unsigned long* address, unsigned short* port);
  // address and port in host byte order. Bytes sent or -1.
  long udp_WriteData(const void* buffer, long length, unsigned long address, unsigned short port);
  void Cleanup();

  int descriptor() const { return socket_fd; }

 private:
  int socket_fd = -1;
  sockaddr_in bound_address{};
};
