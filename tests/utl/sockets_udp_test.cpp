/*
 * Sends real datagrams between PCSBSocketUDP objects on loopback and checks what ReadData reports
 * about length and sender. udp_pair binds both ends to ports chosen by the system, bound_port
 * finds them, and datagram_waiting holds a read back until something has arrived. Addresses are in
 * host byte order, both for sending and for the reported sender.
 */
#include "utl/sockets_udp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "support/alert_catcher.h"

namespace {

constexpr unsigned long loopback_host_order = 0x7F000001;

unsigned short bound_port(const PCSBSocketUDP& s)
{
  sockaddr_in a{};
  socklen_t length = sizeof a;
  getsockname(s.descriptor(), reinterpret_cast<sockaddr*>(&a), &length);
  return ntohs(a.sin_port);
}

// Waits (with a generous bound) until a datagram is there to read.
bool datagram_waiting(const PCSBSocketUDP& s)
{
  // poll gives 0 on timeout and -1 on failure, so just a ready socket within 20 seconds counts.
  pollfd p{s.descriptor(), POLLIN, 0};
  return poll(&p, 1, 20000) == 1;
}

struct udp_pair {
  PCSBSocketUDP a, b;
  udp_pair()
  {
    // EXPECT_ rather than ASSERT_, because a fatal assertion returns from its function and cannot
    // be used in a constructor.
    EXPECT_EQ(a.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking), 1);
    EXPECT_EQ(b.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking), 1);
  }
};

}  // namespace

TEST(sockets_udp, a_datagram_reaches_the_loopback_port_with_its_sender)
{
  udp_pair p;
  EXPECT_EQ(p.a.udp_WriteData("hello", 5, loopback_host_order, bound_port(p.b)), 5);
  ASSERT_TRUE(datagram_waiting(p.b));

  char buffer[64];
  unsigned long address = 0;
  unsigned short port = 0;
  ASSERT_EQ(p.b.ReadData(buffer, sizeof buffer, &address, &port), 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_EQ(address, loopback_host_order);
  EXPECT_EQ(port, bound_port(p.a));
}

TEST(sockets_udp, nothing_waiting_reads_minus_one_with_no_sender)
{
  udp_pair p;
  char buffer[64];
  // Starting at 1 shows that the failed read itself clears both values.
  unsigned long address = 1;
  unsigned short port = 1;
  EXPECT_EQ(p.b.ReadData(buffer, sizeof buffer, &address, &port), -1);
  EXPECT_EQ(address, 0u);
  EXPECT_EQ(port, 0);
}

TEST(sockets_udp, a_long_datagram_is_cut_to_the_buffer_and_the_rest_is_lost)
{
  udp_pair p;
  const std::vector<char> big(3000, 'z');
  EXPECT_EQ(p.a.udp_WriteData(big.data(), 3000, loopback_host_order, bound_port(p.b)), 3000);
  ASSERT_TRUE(datagram_waiting(p.b));

  std::vector<char> buffer(4096);
  unsigned long address = 0;
  unsigned short port = 0;
  // The limit of 2048 drops the other 952 of the 3000 bytes, so the next read gives -1 rather than
  // the remainder.
  EXPECT_EQ(p.b.ReadData(buffer.data(), 2048, &address, &port), 2048);
  EXPECT_EQ(p.b.ReadData(buffer.data(), 4096, &address, &port), -1);
}

TEST(sockets_udp, a_port_already_bound_fails_and_leaves_no_socket)
{
  PCSBSocketUDP first;
  ASSERT_EQ(first.udp_init(0, PCSBSocketUDP::udp_mode_nonblocking), 1);
  PCSBSocketUDP second;
  EXPECT_EQ(second.udp_init(bound_port(first), PCSBSocketUDP::udp_mode_nonblocking), 0);
  EXPECT_EQ(second.descriptor(), -1);
  second.Cleanup();
  // The failed bind and the Cleanup must not disturb the first socket, which can still send, here
  // to itself.
  EXPECT_EQ(first.udp_WriteData("x", 1, loopback_host_order, bound_port(first)), 1);
}

TEST(sockets_udp, reading_without_a_socket_is_a_crash_alert)
{
  alert_catcher catcher;
  PCSBSocketUDP none;
  char buffer[8];
  unsigned long address = 0;
  unsigned short port = 0;
  EXPECT_THROW(none.ReadData(buffer, sizeof buffer, &address, &port), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Bad mWinSocket!");
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
}
