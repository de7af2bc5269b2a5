#pragma once
// Small helpers shared by the TCP and UDP sockets.

// Switches the descriptor to non-blocking mode; false (errno set) on failure.
bool UTL_socket_set_nonblocking(int descriptor);
