#include "utl/sockets_tcp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "utl/sockets_common.h"

namespace {

// Errors that mean the connection is simply gone; the owner sees
// status_closed without a message.
bool is_lost_connection(int error)
{
  switch (error) {
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ECONNREFUSED:
    case EHOSTUNREACH:
      return true;
    default:
      return false;
  }
}

bool is_would_block(int error) { return error == EWOULDBLOCK || error == EAGAIN; }

}  // namespace

bool PCSBSocket::StartupNetworking() { return true; }

void PCSBSocket::ShutdownNetworking() {}

PCSBSocket::PCSBSocket(unsigned short port, bool listen)
{
  socket_fd = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket_fd == -1) {
    std::fprintf(stderr, "LINUX: NET: I could not even create the socket! Uh-oh!\n");
    fail(errno);
    return;
  }
  // Short requests must leave at once rather than wait to be coalesced.
  const int one = 1;
  if (setsockopt(socket_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0)
    std::printf("-----------------------Could not set TCP_NODELAY on port %d-------------\n", port);

  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    std::fprintf(stderr, "LINUX: NET: I could not even bind the socket! Uh-oh!\n");
    fail(errno);
    return;
  }
  if (!UTL_socket_set_nonblocking(socket_fd)) {
    fail(errno);
    return;
  }
  if (listen) {
    listening = true;
    if (::listen(socket_fd, listen_backlog) != 0) {
      std::fprintf(stderr, "LINUX: NET: I could not start listening! Uh-oh!\n");
      fail(errno);
    }
  }
}

PCSBSocket::PCSBSocket(int descriptor) : socket_fd(descriptor), status(status_connected)
{
  if (!UTL_socket_set_nonblocking(socket_fd)) fail(errno);
}

PCSBSocket::~PCSBSocket()
{
  if (socket_fd == -1) return;
  shutdown(socket_fd, SHUT_RDWR);
  close(socket_fd);
}

void PCSBSocket::fail(int error)
{
  os_error = error;
  status = status_error;
}

void PCSBSocket::Connect(unsigned long address, unsigned short port)
{
  status = status_connecting;
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = static_cast<in_addr_t>(address);
  if (connect(socket_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
    status = status_connected;
    return;
  }
  const int error = errno;
  if (is_would_block(error) || error == EINPROGRESS) return;
  std::fprintf(stderr, "LINUX: NET: Some sort of connect error! %d\n", error);
  fail(error);
}

// poll rather than select: select cannot watch a descriptor numbered
// FD_SETSIZE or higher, which a busy process can reach.
int PCSBSocket::poll_listening()
{
  pollfd p{socket_fd, POLLIN, 0};
  const int result = poll(&p, 1, 0);
  if (result > 0) {
    status = (p.revents & POLLIN) ? status_connecting : status_closed;
  } else if (result < 0 && errno != EINTR) {
    const int error = errno;
    std::fprintf(stderr, "LINUX: NET: Some sort of socket error! %d\n", result);
    fail(error);
  }
  return status;
}

int PCSBSocket::poll_connecting()
{
  pollfd p{socket_fd, POLLOUT | POLLPRI, 0};
  const int result = poll(&p, 1, 0);
  if (result > 0) {
    const bool writable = p.revents & POLLOUT;
    const bool exceptional = p.revents & (POLLPRI | POLLERR | POLLHUP | POLLNVAL);
    status = (writable && !exceptional) ? status_connected : status_closed;
  } else if (result < 0 && errno != EINTR) {
    const int error = errno;
    std::fprintf(stderr, "LINUX: NET: Some sort of socket error while connecting! %d (errno=%d sock=%d)\n",
                 result, error, socket_fd);
    fail(error);
  }
  return status;
}

int PCSBSocket::GetStatus()
{
  if (status == status_idle && listening) return poll_listening();
  if (status == status_connecting) return poll_connecting();
  return status;
}

PCSBSocket* PCSBSocket::Accept()
{
  status = status_idle;
  const int descriptor = accept(socket_fd, nullptr, nullptr);
  if (descriptor == -1) return nullptr;
  return new PCSBSocket(descriptor);
}

long PCSBSocket::ReadData(void* buffer, long size)
{
  // A zero-byte receive would look like the peer's release.
  if (size <= 0) return 0;
  const ssize_t count = recv(socket_fd, buffer, static_cast<size_t>(size), 0);
  if (count > 0) return count;
  if (count == 0) {
    received_release = true;
    if (!released) return 0;
    status = status_closed;
    return -1;
  }
  const int error = errno;
  if (is_would_block(error)) return 0;
  if (is_lost_connection(error)) {
    status = status_closed;
    return -1;
  }
  std::fprintf(stderr, "LINUX: NET: Some sort of error while recving! %d\n", error);
  fail(error);
  return -1;
}

long PCSBSocket::http_WriteData(const void* buffer, long length)
{
  const ssize_t count = send(socket_fd, buffer, static_cast<size_t>(length < 0 ? 0 : length), 0);
  if (count >= 0) return count;
  const int error = errno;
  if (is_would_block(error)) return 0;
  if (is_lost_connection(error)) {
    status = status_closed;
    return -1;
  }
  std::fprintf(stderr, "LINUX: NET: Some sort of error while sending! %d\n", error);
  fail(error);
  return -1;
}

void PCSBSocket::Disconnect()
{
  shutdown(socket_fd, SHUT_RDWR);
  status = status_closed;
}

void PCSBSocket::Release()
{
  released = true;
  if (shutdown(socket_fd, SHUT_WR) != 0) fail(errno);
}

void PCSBSocket::GetAddresses(ConnectionData* data) const
{
  sockaddr_in local{};
  socklen_t length = sizeof local;
  getsockname(socket_fd, reinterpret_cast<sockaddr*>(&local), &length);
  sockaddr_in remote{};
  length = sizeof remote;
  getpeername(socket_fd, reinterpret_cast<sockaddr*>(&remote), &length);
  data->local_address = ntohl(local.sin_addr.s_addr);
  data->local_port = ntohs(local.sin_port);
  data->remote_address = remote.sin_addr.s_addr;
  data->remote_port = ntohs(remote.sin_port);
}

unsigned long PCSBSocket::LookupAddress(const char* name)
{
  in_addr dotted{};
  if (inet_pton(AF_INET, name, &dotted) == 1) return dotted.s_addr;
  // getaddrinfo rather than gethostbyname: the lookup runs on worker threads.
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return 0;
  const unsigned long address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return address;
}

int PCSBSocket::printf_null(const char*, ...) { return 0; }
