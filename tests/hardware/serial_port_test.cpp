/*
 * Runs the serial port functions against a pseudo-terminal, with the test playing the device at
 * the far end. A port is pointed at a device path, requested for a kind of hardware in the global
 * hard, and then opened; sending and reading go by kind, while the byte counters go by port
 * number.
 */
#include <gtest/gtest.h>

#include "hardware/hard.h"
#include "hardware/hardware_out.h"
#include "hardware/serial_port.h"
#include "hardware/pty_pair.h"
#include "support/alert_catcher.h"

namespace {

// Ports 0 to 7 are ttyS devices and 8 to 15 are ttyUSB devices counted from 0 again, so 15 gives
// 15 - 8 = 7. Port 16 is past the end and has no name.
TEST(serial_port, PortsNameRealDevicesUntilPointedElsewhere)
{
  EXPECT_EQ(com_port_device(0), "/dev/ttyS0");
  EXPECT_EQ(com_port_device(7), "/dev/ttyS7");
  EXPECT_EQ(com_port_device(8), "/dev/ttyUSB0");
  EXPECT_EQ(com_port_device(15), "/dev/ttyUSB7");
  EXPECT_EQ(com_port_device(16), "");
}

TEST(serial_port, AMessageGoesOutWholeAndWhatArrivesIsRead)
{
  pty_pair line;
  ASSERT_FALSE(line.slave.empty());
  set_com_port_device(4, line.slave);
  hard.req_com_port[hard_kind_nmea] = 4;
  ASSERT_TRUE(open_com_port(hard_kind_nmea));
  EXPECT_EQ(hard.port_can_open[4], 1);
  EXPECT_EQ(hard.cur_com_port[hard_kind_nmea], 4);

  std::string msg(1000, '\0');
  // Since 7 is odd, k * 7 runs through all 256 byte values, so a terminal setting that altered or
  // swallowed control characters would show.
  for (size_t k = 0; k < msg.size(); ++k) msg[k] = static_cast<char>(k * 7);
  send_str_to_com(msg, hard_kind_nmea);  // exactly 1000 bytes is allowed, any byte value
  std::string got;
  // One take may return only part of the message, as it stops at a short pause, so the pieces are
  // joined until all have come or 20 tries are used up.
  for (int tries = 0; tries < 20 && got.size() < msg.size(); ++tries) got += line.take();
  EXPECT_EQ(got, msg);
  EXPECT_EQ(hard.bytes_sent[4], 1000);

  line.send("hello");
  let_bytes_arrive();
  unsigned char in[hard_com_msg_max] = {};
  EXPECT_EQ(read_from_com(in, hard_kind_nmea), 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(in), 5), "hello");
  EXPECT_EQ(hard.bytes_got[4], 5);
  EXPECT_EQ(read_from_com(in, hard_kind_nmea), 0);  // never waits
  close_com_port(hard_kind_nmea);
  EXPECT_EQ(hard.port_open[hard_kind_nmea], 0);
}

TEST(serial_port, AMissingDeviceOrAPlainFileDoesNotOpen)
{
  set_com_port_device(5, "/nonexistent/tty");
  hard.req_com_port[hard_kind_gps3] = 5;
  EXPECT_FALSE(open_com_port(hard_kind_gps3));
  EXPECT_EQ(hard.port_can_open[5], 0);
  set_com_port_device(5, "/dev/null");  // not a terminal
  EXPECT_FALSE(open_com_port(hard_kind_gps3));
  EXPECT_EQ(hard.port_open[hard_kind_gps3], 0);
}

TEST(serial_port, AnOversizedMessageIsAProgramErrorAndAnEmptyOneNothing)
{
  alert_catcher alerts;
  send_str_to_com("", hard_kind_nmea);
  EXPECT_TRUE(alerts.alerts().empty());
  // One byte over the limit of 1000 that the earlier test sends successfully.
  EXPECT_THROW(send_str_to_com(std::string(1001, 'x'), hard_kind_nmea), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Trying to send too big a com port message to the com-port!");
}

}  // namespace
