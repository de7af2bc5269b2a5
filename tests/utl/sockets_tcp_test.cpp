/*
 * Drives PCSBSocket over real loopback connections, where progress shows up by polling the status.
 * tcp_pair gives a test a listener, a client and the accepted server side; wait_until bridges the
 * gap between an action on one end and its effect on the other. The tests rest on one reading of
 * ReadData: a positive count is data, 0 means nothing yet, and -1 means the connection is over.
 */
#include "utl/sockets_tcp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "utl/debug_support.h"
#include "utl/socket_wait.h"

namespace {

// Sockets made with port 0 get a free port from the system, so a test must ask which one before
// connecting to it.
unsigned short local_port(const PCSBSocket& s)
{
  PCSBSocket::ConnectionData d{};
  s.GetAddresses(&d);
  return d.local_port;
}

const unsigned long loopback = PCSBSocket::LookupAddress("127.0.0.1");

// A listener, a client connected to it and the accepted server side.
struct tcp_pair {
  PCSBSocket listener{0, true};
  PCSBSocket client{0, false};
  std::unique_ptr<PCSBSocket> server;

  // An ASSERT_ macro returns from this function alone, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test too.
  void connect()
  {
    ASSERT_EQ(listener.GetStatus(), PCSBSocket::status_idle);
    client.Connect(loopback, local_port(listener));
    // On a listener, status_connecting means a client is waiting. Accept has to come after it,
    // since with nobody waiting it returns null.
    ASSERT_TRUE(wait_until([&] { return listener.GetStatus() == PCSBSocket::status_connecting; }));
    server.reset(listener.Accept());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(listener.GetStatus(), PCSBSocket::status_idle);
    ASSERT_TRUE(wait_until([&] { return client.GetStatus() == PCSBSocket::status_connected; }));
    EXPECT_EQ(server->GetStatus(), PCSBSocket::status_connected);
  }
};

// Reads until some bytes arrive (or the bound passes).
std::string read_some(PCSBSocket& s)
{
  char buffer[256];
  long n = 0;
  // A result of -1 ends the wait just as data does; both -1 and a timeout come back as an empty
  // string.
  wait_until([&] { return (n = s.ReadData(buffer, sizeof buffer)) != 0; });
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

TEST(sockets_tcp, lookup_of_a_dotted_number_is_in_network_byte_order)
{
  const unsigned long a = PCSBSocket::LookupAddress("127.0.0.1");
  // unsigned long may be eight bytes wide; narrowing first keeps the memcpy on the four address
  // bytes whatever the machine's byte order.
  const std::uint32_t word = static_cast<std::uint32_t>(a);
  unsigned char bytes[4];
  std::memcpy(bytes, &word, 4);
  EXPECT_EQ(bytes[0], 127);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 0);
  EXPECT_EQ(bytes[3], 1);
}

TEST(sockets_tcp, data_flows_both_ways_and_an_empty_read_keeps_the_connection)
{
  tcp_pair p;
  ASSERT_NO_FATAL_FAILURE(p.connect());

  char buffer[16];
  EXPECT_EQ(p.client.ReadData(buffer, sizeof buffer), 0);
  EXPECT_EQ(p.client.GetStatus(), PCSBSocket::status_connected);

  EXPECT_EQ(p.client.http_WriteData("GET", 3), 3);
  EXPECT_EQ(read_some(*p.server), "GET");
  EXPECT_EQ(p.server->http_WriteData("200 OK", 6), 6);
  EXPECT_EQ(read_some(p.client), "200 OK");

  PCSBSocket::ConnectionData d{};
  p.client.GetAddresses(&d);
  EXPECT_EQ(d.remote_address, loopback);
  EXPECT_EQ(d.remote_port, local_port(p.listener));
  EXPECT_EQ(d.local_address, 0x7F000001u);
}

TEST(sockets_tcp, accept_with_nobody_waiting_gives_null)
{
  PCSBSocket listener(0, true);
  EXPECT_EQ(listener.Accept(), nullptr);
  EXPECT_EQ(listener.GetStatus(), PCSBSocket::status_idle);
}

TEST(sockets_tcp, peer_release_then_own_release_ends_the_connection)
{
  tcp_pair p;
  ASSERT_NO_FATAL_FAILURE(p.connect());
  p.server->Release();

  char buffer[16];
  // A release by the peer alone must keep reads at 0, not -1; the connection ends after the
  // client's own Release below.
  ASSERT_TRUE(wait_until([&] {
    EXPECT_EQ(p.client.ReadData(buffer, sizeof buffer), 0);
    return p.client.ReceivedRelease();
  }));
  EXPECT_EQ(p.client.GetStatus(), PCSBSocket::status_connected);

  p.client.Release();
  EXPECT_EQ(p.client.ReadData(buffer, sizeof buffer), -1);
  EXPECT_EQ(p.client.GetStatus(), PCSBSocket::status_closed);
}

TEST(sockets_tcp, writing_to_a_closed_peer_fails_instead_of_killing_the_process)
{
  // By default, writing to a reset connection raises SIGPIPE, which ends the process; the test has
  // to outlive that write and see -1.
  UTL_debug_init();
  tcp_pair p;
  ASSERT_NO_FATAL_FAILURE(p.connect());
  p.server.reset();

  // The first writes may still be accepted; the peer's reset then turns
  // every later write into an error.
  long result = 0;
  ASSERT_TRUE(wait_until([&] { return (result = p.client.http_WriteData("data", 4)) == -1; }));
  const int status = p.client.GetStatus();
  if (status == PCSBSocket::status_error)
    EXPECT_EQ(p.client.GetOSError(), EPIPE);
  else
    EXPECT_EQ(status, PCSBSocket::status_closed);
}

TEST(sockets_tcp, a_refused_connection_ends_closed_or_in_error)
{
  // Bound but not listening: connections to its port are refused.
  PCSBSocket nobody(0, false);
  PCSBSocket client(0, false);
  client.Connect(loopback, local_port(nobody));
  ASSERT_TRUE(wait_until([&] { return client.GetStatus() != PCSBSocket::status_connecting; }));

  char buffer[8];
  if (client.GetStatus() == PCSBSocket::status_error) {
    EXPECT_EQ(client.GetOSError(), ECONNREFUSED);
  } else {
    EXPECT_EQ(client.GetStatus(), PCSBSocket::status_closed);
    EXPECT_EQ(client.ReadData(buffer, sizeof buffer), -1);
  }
}

TEST(sockets_tcp, listening_on_a_port_in_use_is_an_error)
{
  PCSBSocket first(0, true);
  PCSBSocket second(local_port(first), true);
  EXPECT_EQ(second.GetStatus(), PCSBSocket::status_error);
  EXPECT_EQ(second.GetOSError(), EADDRINUSE);
}
