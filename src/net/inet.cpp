#include "net/inet.h"

inet_class inet;

// No socket is opened yet: nothing arrives and nothing leaves.
void inet_class::inet_listen() {}

void inet_class::inet_send(const char*, const void*, std::size_t, int) {}
