#include "net/inet.h"

inet_class inet;

// No socket is opened yet: nothing arrives and nothing leaves.
void inet_class::inet_init() {}

void inet_class::inet_listen() {}

void inet_class::inet_send(const char* label, const void* payload, std::size_t length, int connection)
{
  if (send_tap) send_tap(label, payload, length, connection);
}

bool inet_class::is_active(int connection) const
{
  return connection >= 0 && connection < inet_connections && in_use[static_cast<std::size_t>(connection)] != 0;
}
