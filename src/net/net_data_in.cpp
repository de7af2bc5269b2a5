// Outside programs feeding DATA records and choosing the groups sent and
// shown.
#include <cstdint>
#include <cstring>
#include <string>

#include "net/dout.h"
#include "net/inet_peer_log.h"
#include "net/net_handlers.h"
#include "shell/shell_globals.h"
#include "utl/le_bytes.h"

namespace {

constexpr std::size_t selection_bytes = 4;
constexpr std::size_t max_selections = 199;

// One handler for the four selection labels, told apart by what they set.
void select_groups(const inet_message& m, std::array<int, dout_groups>& selection, int value)
{
  // Whole numbers only: 10 bytes give n = 2 and the last two bytes are ignored.
  const std::size_t n = m.len / selection_bytes;
  // Refused as a whole before anything is set, unlike the negative check in the loop.
  if (n > max_selections) {
    inet_peer_log("Too many inet data output selections requested! (" + std::to_string(n) + " from " + m.from_ip +
                  ")");
    return;
  }
  if (mnw.debug_network)
    xer_write("OK we will now handle the DSEL message. len=" + std::to_string(m.len) +
              ", and sizeof(xint)=4, so we have " + std::to_string(n) + " selections in this message.\n");
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t v = static_cast<std::int32_t>(UTL_get_le32(m.payload + i * selection_bytes));
    if (v < 0) {
      inet_peer_log("You requested a data inet output value that is less than zero! (from " + m.from_ip + ")");
      // Stops here, but selections earlier in the same message stay applied.
      return;
    }
    // Only the catalogue's groups exist; a higher number names nothing.
    if (v >= dout_catalogue_groups) continue;
    selection[static_cast<std::size_t>(v)] = value;
  }
}

}  // namespace

void handle_DATA(const inet_message& m)
{
  // A partial record at the end is dropped by the division.
  const std::size_t n = m.len / dout_record_bytes;
  // The count must stay below dout_groups, so exactly dout_groups records are refused too.
  if (n >= static_cast<std::size_t>(dout_groups)) {
    inet_peer_log("Too many data output UDP packets coming in! (" + std::to_string(n) + " from " + m.from_ip + ")");
    return;
  }
  // The copy comes first because io_data is handed only a group and a row number, not the message.
  std::memcpy(dout.data_from_net.data(), m.payload, n * dout_record_bytes);
  for (std::size_t r = 0; r < n; ++r) {
    // Each record begins with its group number; the row r says where in the buffer it lies.
    const std::int32_t group = static_cast<std::int32_t>(UTL_get_le32(dout.data_from_net.data() + r * dout_record_bytes));
    dout.io_data(dout_mode_input, group, static_cast<int>(r));
  }
}

// A message changes only the groups it lists, so DSEL with 3 and 5 followed by USEL with 3 leaves
// 5 on. DCOC and UCOC pair up the same way on the screen selection.
void handle_DSEL(const inet_message& m) { select_groups(m, dout.data_to_internet, 1); }
void handle_USEL(const inet_message& m) { select_groups(m, dout.data_to_internet, 0); }
void handle_DCOC(const inet_message& m) { select_groups(m, dout.data_to_screen, 1); }
void handle_UCOC(const inet_message& m) { select_groups(m, dout.data_to_screen, 0); }
