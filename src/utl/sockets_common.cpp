#include "utl/sockets_common.h"

#include <fcntl.h>

bool UTL_socket_set_nonblocking(int descriptor)
{
  const int flags = fcntl(descriptor, F_GETFL, 0);
  if (flags == -1) return false;
  return fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) != -1;
}
