// An instructor console setting one entry of this machine's address table.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "net/inet.h"
#include "net/net_handlers.h"
#include "utl/le_bytes.h"

namespace {

constexpr std::size_t iset_bytes = 32;
constexpr std::size_t iset_ip_at = 4, iset_ip_bytes = 16;
constexpr std::size_t iset_port_at = 20, iset_port_bytes = 8;
constexpr std::size_t iset_use_at = 28;

}  // namespace

unsigned char net_iset[iset_bytes];

void handle_ISET(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, iset_bytes, net_iset, m.payload)) return;
  const int k = static_cast<std::int32_t>(UTL_get_le32(net_iset));
  if (k < 0 || k >= inet_connections) return;
  const char* ip = reinterpret_cast<const char*>(net_iset + iset_ip_at);
  const char* port = reinterpret_cast<const char*>(net_iset + iset_port_at);
  inet_class::iset_entry& e = inet.iset[static_cast<std::size_t>(k)];
  // The texts are cut to what the table's fields hold, always terminated.
  std::snprintf(e.ip, inet_ip_text_size, "%.*s", static_cast<int>(strnlen(ip, iset_ip_bytes)), ip);
  std::snprintf(e.port, inet_port_text_size, "%.*s", static_cast<int>(strnlen(port, iset_port_bytes)), port);
  e.use = static_cast<std::int32_t>(UTL_get_le32(net_iset + iset_use_at)) != 0;
  e.set = 1;
}
