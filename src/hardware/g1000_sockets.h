#pragma once
// The glass-cockpit link's four UDP sockets, opened once on first use.

// Opens the sockets the first time it is called; later calls do nothing.
void g1000_open_sockets();
// Sends through the write socket to the configured unit, port 6001; -1
// when the socket is not open or no unit address is set.
long g1000_send_to_unit(const void* bytes, int length);
// One datagram from read socket 0 (PFD) or 1 (MFD) that came from the
// configured unit; datagrams from anyone else are dropped. Bytes read, or
// 0 or less when none is waiting.
long g1000_read_from_unit(int which, unsigned char* buffer, long size);
