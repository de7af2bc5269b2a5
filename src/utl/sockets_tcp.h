#pragma once
// A non-blocking IPv4 TCP stream socket that either connects to a server or
// listens for connections. Nothing here waits (except LookupAddress): the
// owner polls GetStatus from the frame or a pool task and gives up on
// status_closed or status_error. One object belongs to one thread at a time.
#include <cstdint>

class PCSBSocket {
 public:
  enum {
    status_idle = 1,        // bound; a listener waits for connections
    status_connecting = 2,  // a listener: a connection waits to be accepted
    status_connected = 3,
    status_closed = 4,      // ended, lost or refused
    status_error = 5,       // a system call failed; see GetOSError
  };

  struct ConnectionData {
    std::uint32_t local_address;   // host byte order
    std::uint16_t local_port;      // host byte order
    std::uint32_t remote_address;  // network byte order, as the system gives it
    std::uint16_t remote_port;     // host byte order
  };

  static bool StartupNetworking();
  static void ShutdownNetworking();

  // Bound to the port on all interfaces (0: any free port), non-blocking;
  // with listen, listening with a backlog of listen_backlog.
  PCSBSocket(unsigned short port, bool listen);
  // Takes over an already connected descriptor.
  explicit PCSBSocket(int descriptor);
  virtual ~PCSBSocket();
  PCSBSocket(const PCSBSocket&) = delete;
  PCSBSocket& operator=(const PCSBSocket&) = delete;

  // address in network byte order, port in host byte order.
  void Connect(unsigned long address, unsigned short port);
  int GetStatus();
  // A waiting connection, owned by the caller, or null.
  PCSBSocket* Accept();
  // Bytes read, 0 when nothing is there now, -1 when the connection is over.
  long ReadData(void* buffer, long size);
  // Bytes accepted (maybe fewer than length), 0 when none now, -1 when over.
  long http_WriteData(const void* buffer, long length);
  void Disconnect();
  // Closes this side's sending direction.
  void Release();
  bool ReceivedRelease() const { return received_release; }
  int GetOSError() const { return os_error; }
  void GetAddresses(ConnectionData* data) const;

  // A dotted IPv4 number or a host name (which may block) in network byte
  // order; 0 when neither gives an address.
  static unsigned long LookupAddress(const char* name);
  static int printf_null(const char* format, ...);

  static constexpr int listen_backlog = 128;

 private:
  int poll_listening();
  int poll_connecting();
  void fail(int error);

  int socket_fd = -1;
  int status = status_idle;
  int os_error = 0;
  bool received_release = false;
  bool released = false;
  bool listening = false;
};
