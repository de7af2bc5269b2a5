#pragma once
// The channel's two sockets, opened once by inet_init. They live outside
// inet_class so that the settings object stays a plain copyable record.
#include "utl/sockets_udp.h"

PCSBSocketUDP& inet_udp_rcv();  // bound to the receive port
PCSBSocketUDP& inet_udp_snd();  // every message leaves from it
