#include "utl/sockets_udp.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

#include "shell/alerts.h"
#include "utl/sockets_common.h"

PCSBSocketUDP::~PCSBSocketUDP() { Cleanup(); }

int PCSBSocketUDP::udp_init(unsigned short port, int mode) { return udp_init(port, mode, INADDR_ANY); }

int PCSBSocketUDP::udp_init(unsigned short port, int mode, unsigned long address)
{
  bound_address = sockaddr_in{};
  bound_address.sin_family = AF_INET;
  bound_address.sin_port = htons(port);
  bound_address.sin_addr.s_addr = htonl(static_cast<std::uint32_t>(address));

  socket_fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  if (socket_fd == -1) return 0;
  if (bind(socket_fd, reinterpret_cast<const sockaddr*>(&bound_address), sizeof bound_address) != 0) {
    Cleanup();
    return 0;
  }
  if (mode == udp_mode_nonblocking && !UTL_socket_set_nonblocking(socket_fd)) {
    MACIBM_alert(0, "Could not set net to non-blocking!", "", "", "", t_warn);
    Cleanup();
    return 0;
  }
  size_buffer();
  return 1;
}

void PCSBSocketUDP::size_buffer()
{
  int snd = udp_buffer_size_snd;
  int rcv = udp_buffer_size_rcv;
  bool ok = setsockopt(socket_fd, SOL_SOCKET, SO_SNDBUF, &snd, sizeof snd) == 0;
  ok = ok && setsockopt(socket_fd, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv) == 0;
  socklen_t length = sizeof snd;
  ok = ok && getsockopt(socket_fd, SOL_SOCKET, SO_SNDBUF, &snd, &length) == 0;
  length = sizeof rcv;
  ok = ok && getsockopt(socket_fd, SOL_SOCKET, SO_RCVBUF, &rcv, &length) == 0;
  if (!ok) MACIBM_alert(0, "Could not set socket size!", "", "", "", t_crash);
}

long PCSBSocketUDP::ReadData(void* buffer, long size, unsigned long* address, unsigned short* port)
{
  if (socket_fd == -1) MACIBM_alert(0, "Bad mWinSocket!", "", "", "", t_crash);
  sockaddr_in sender{};
  socklen_t length = sizeof sender;
  const ssize_t count = recvfrom(socket_fd, buffer, static_cast<size_t>(size < 0 ? 0 : size), 0,
                                 reinterpret_cast<sockaddr*>(&sender), &length);
  if (count < 0) {
    *address = 0;
    *port = 0;
    return -1;
  }
  *address = ntohl(sender.sin_addr.s_addr);
  *port = ntohs(sender.sin_port);
  return count;
}

long PCSBSocketUDP::udp_WriteData(const void* buffer, long length, unsigned long address, unsigned short port)
{
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = htonl(static_cast<std::uint32_t>(address));
  const ssize_t count = sendto(socket_fd, buffer, static_cast<size_t>(length < 0 ? 0 : length), 0,
                               reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
  return count < 0 ? -1 : count;
}

void PCSBSocketUDP::Cleanup()
{
  if (socket_fd == -1) return;
  close(socket_fd);
  socket_fd = -1;
}
