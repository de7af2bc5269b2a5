/*
 * Opens the UDP channel's two sockets, sends labelled messages through one of them and answers
 * which table entries are enabled. inet_init looks up this machine's addresses before it binds;
 * when the lookup or a bind fails, inet_on ends at 0 and inet_send puts nothing on the wire. A
 * send resolves its target through is_active, entry_ip and entry_port, where an entry set for this
 * run hides the saved one. It then packs label, connection index and payload into one shared
 * buffer under a lock.
 */
#include "net/inet.h"
#include "net/inet_sockets.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

inet_class inet;

namespace {

constexpr int host_name_bytes = 500;
constexpr const char* default_ip = "192.168.0.1";
constexpr const char* default_port = "49000";

// Sends come from the main thread and from the flight model's worker
// tasks (weapon hits), so the one frame buffer and the counter are locked.
std::mutex send_lock;
unsigned char data_send[inet_buffer_bytes];

// inet_pton returns 1 only for a complete dotted IPv4 address, so host names and empty text are
// refused. On failure host_order keeps its old value, and the caller must choose a fallback.
bool parse_ip(const char* text, std::uint32_t& host_order)
{
  in_addr a{};
  if (inet_pton(AF_INET, text, &a) != 1) return false;
  host_order = ntohl(a.s_addr);
  return true;
}

// Decimal digits up to the first other character, kept to their low 16 bits.
std::uint16_t parse_port(const char* text, std::size_t size)
{
  std::uint32_t v = 0;
  // The size bound stops the scan in a field that has no ending zero. "70000" yields 70000 - 65536
  // = 4464, and text without a leading digit yields 0.
  for (std::size_t i = 0; i < size && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10u + static_cast<std::uint32_t>(text[i] - '0');
  return static_cast<std::uint16_t>(v & 0xFFFFu);
}

bool is_loopback(std::uint32_t ip) { return (ip >> 24) == 127u; }

// Fills own_ip from the host name's IPv4 addresses and raises inet_on, which inet_init reads next
// to see whether to go on. On failure the flag is left as it was.
void learn_own_addresses(inet_class& net)
{
  char name[host_name_bytes] = {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  // One byte less than the buffer is offered, so a name cut to fit still ends in a zero. The
  // AF_INET hint is what makes the sockaddr_in cast below valid.
  if (gethostname(name, host_name_bytes - 1) != 0 || getaddrinfo(name, nullptr, &hints, &list) != 0) {
    MACIBM_alert(0, "Could not get our host!", "This means that this OS does NOT seem able to get an ethernet interface.",
                 "For Linux users, manually installing ethernet interfaces has been known to solve this issue in the past.",
                 "You will not be able to use multiplayer or other network features until this is fixed.", t_warn);
    return;
  }
  int n = 0;
  for (const addrinfo* a = list; a && n < inet_own_ips; a = a->ai_next) {
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    const std::uint32_t ip = ntohl(sin->sin_addr.s_addr);
    bool seen = false;
    // The resolver may list one address several times; skipping repeats keeps the few slots for
    // different addresses.
    for (int k = 0; k < n; ++k) seen = seen || net.own_ip[static_cast<std::size_t>(k)] == ip;
    if (!seen) net.own_ip[static_cast<std::size_t>(n++)] = ip;
  }
  freeaddrinfo(list);
  net.inet_on = 1;
}

}  // namespace

PCSBSocketUDP& inet_udp_rcv()
{
  // Built on the first call, so the socket object exists whenever another file asks for it,
  // whatever the order of static initialization.
  static PCSBSocketUDP s;
  return s;
}

PCSBSocketUDP& inet_udp_snd()
{
  static PCSBSocketUDP s;
  return s;
}

inet_class::inet_class()
{
  // Each entry starts with a parseable address and port, yet is_active stays false because in_use
  // starts at 0. "49000" with its ending zero fills the six-byte port field exactly.
  for (int c = 0; c < inet_connections; ++c) {
    std::strcpy(snd_ip_str[c], default_ip);
    std::strcpy(snd_pt_str[c], default_port);
  }
  // Zero would read as a message received at network time 0, so a large negative time marks
  // "never".
  rcv_time.fill(inet_never_received);
}

void inet_class::inet_init()
{
  learn_own_addresses(*this);
  if (!inet_on) return;
  own_ip_host = own_ip[0];
  std::uint32_t bind_ip = 0;
  if (!parse_ip(rcv_bind_ip, bind_ip)) {
    xer_write(std::string("The receive address \"") + rcv_bind_ip + "\" is not an IPv4 address; receiving on this machine only.\n");
    bind_ip = INADDR_LOOPBACK;
  }
  const bool rcv_ok = inet_udp_rcv().udp_init(static_cast<unsigned short>(rcv_port), PCSBSocketUDP::udp_mode_nonblocking, bind_ip) != 0;
  // The send socket is tried only once the receive socket is bound, so rcv_ok alone tells the
  // alert which port to name.
  const bool snd_ok = rcv_ok && inet_udp_snd().udp_init(static_cast<unsigned short>(snd_port), PCSBSocketUDP::udp_mode_nonblocking) != 0;
  if (!rcv_ok || !snd_ok) {
    // Another copy of the simulator most likely holds the port: this one
    // still flies, alone.
    MACIBM_alert(0, "udp_socket_read udp_init failed!",
                 "Port " + std::to_string(rcv_ok ? snd_port : rcv_port) +
                     " is in use, almost certainly by another copy of Zarvex or Glasspad on the SAME computer.",
                 "This run goes on without the network.", "", t_warn);
    // Also releases the receive socket when only the send socket failed, and takes back the
    // inet_on that the address lookup raised.
    inet_close();
    return;
  }
}

void inet_class::inet_close()
{
  inet_on = 0;
  inet_udp_rcv().Cleanup();
  inet_udp_snd().Cleanup();
}

int inet_class::inet_send(const char* label, const void* payload, std::size_t length, int connection)
{
  // Runs ahead of every check, so the tap also sees messages that are then dropped, and it must
  // cope with any index or length.
  if (send_tap) send_tap(label, payload, length, connection);
  if (!inet_on) return 0;
  if (connection < 0 || connection >= inet_connections) {
    MACIBM_alert(0, "Trying to send on too high an IP index!", "", "", "", t_crash);
    return 0;
  }
  if (!is_active(connection)) return 0;
  // The largest payload plus the five head bytes is 65535, which fits the 65536-byte data_send.
  if (length > inet_max_payload) {
    const char* p = static_cast<const char*>(payload);
    MACIBM_alert(0, "Trying to send too LARGE a buffer!", std::string(label, inet_label_bytes),
                 p ? std::string(p, strnlen(p, length)) : std::string(), "", t_crash);
    return 0;
  }
  // A local copy with a forced ending zero, since inet_pton and the log line need terminated text.
  char ip_text[inet_ip_text_size];
  std::memcpy(ip_text, entry_ip(connection), inet_ip_text_size);
  ip_text[inet_ip_text_size - 1] = '\0';
  std::uint32_t ip = 0;
  if (!parse_ip(ip_text, ip)) return 0;
  const std::uint16_t port = parse_port(entry_port(connection), inet_port_text_size);
  // A machine never sends to itself; another copy on this machine has
  // another receive port, so the port tells them apart.
  bool own = is_loopback(ip);
  for (const std::uint32_t o : own_ip) own = own || (o != 0 && o == ip);
  if (own && port == static_cast<std::uint16_t>(rcv_port)) return 0;

  long result = 0;
  {
    // Held until the socket call returns, because data_send must not be refilled while it is being
    // sent. The log line below is written after release.
    const std::lock_guard<std::mutex> hold(send_lock);
    std::memcpy(data_send, label, inet_label_bytes);
    data_send[inet_label_bytes] = static_cast<unsigned char>(connection);
    // The test keeps a null payload of length 0 away from memcpy.
    if (length) std::memcpy(data_send + inet_head_bytes, payload, length);
    result = inet_udp_snd().udp_WriteData(data_send, static_cast<long>(length + inet_head_bytes), ip, port);
    if (result >= 0) sent_bytes += result;
  }
  if (mnw.debug_network) {
    char line[160];
    std::snprintf(line, sizeof line, "time=%8.1f, SEND label=%.4s to IP %s. Length=%zu, amount sent=%ld\n",
                  static_cast<double>(xtim.network_time_sec), label, ip_text, length + inet_head_bytes, result);
    xer_write(line);
  }
  return static_cast<int>(result);
}

// A run-only entry decides alone once set: with use at 0 it silences a connection that the saved
// table enables.
bool inet_class::is_active(int connection) const
{
  if (connection < 0 || connection >= inet_connections) return false;
  const iset_entry& e = iset[static_cast<std::size_t>(connection)];
  return e.set ? e.use != 0 : in_use[static_cast<std::size_t>(connection)] != 0;
}

// Does not check the index, so callers must do so first, as inet_send does through is_active.
const char* inet_class::entry_ip(int connection) const
{
  const iset_entry& e = iset[static_cast<std::size_t>(connection)];
  return e.set ? e.ip : snd_ip_str[connection];
}

const char* inet_class::entry_port(int connection) const
{
  const iset_entry& e = iset[static_cast<std::size_t>(connection)];
  return e.set ? e.port : snd_pt_str[connection];
}
