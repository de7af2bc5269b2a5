#pragma once
// The serial port layer beneath every serial protocol: one port per
// hardware kind, opened on a real device with termios.
#include <string>

inline constexpr int hard_com_msg_max = 1000;  // the largest message a port takes at once

// The device file of physical port `port` (0 is "COM 1"): ports 1 to 8 are
// the built-in lines /dev/ttyS0 to 7, ports 9 to 16 the USB adapters
// /dev/ttyUSB0 to 7. Tests point a port at a pseudo-terminal.
std::string com_port_device(int port);
void set_com_port_device(int port, const std::string& path);

// Opens the requested port of `kind` in raw mode without waiting; records
// the result in `hard`. Returns whether the port is now open.
bool open_com_port(int kind);
void close_com_port(int kind);

// Writes `count` bytes to the open port of `kind`.
void send_byt_to_com(unsigned char* bytes, int count, int kind);
// Reads what has arrived on the open port of `kind` into `buffer` (1000
// bytes) without waiting; the number of bytes read, 0 for none.
int read_from_com(unsigned char* buffer, int kind);
// Sends a whole message (any bytes, at most 1000) on the port of `kind`;
// a larger one is a program error.
void send_str_to_com(std::string message, int kind);
