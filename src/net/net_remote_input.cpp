// Outside programs working this machine remotely: data references by name,
// commands, menu items, key strokes, clicks and joystick buttons.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "input/joys.h"
#include "input/keys.h"
#include "net/inet_message.h"
#include "net/net_handlers.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "sim/menu_net.h"
#include "utl/data_ref.h"
#include "utl/le_bytes.h"

namespace {

constexpr std::size_t dref_bytes = 504;
constexpr std::size_t dref_path_at = 4;
constexpr std::size_t dref_path_bytes = 500;
constexpr int key_press = 8;
constexpr int key_release = 16;
constexpr std::size_t mouse_field = 4;

// Optional blanks, an optional sign and digits, read only within the
// payload; 0 when there are none. Out-of-range values saturate.
long decimal(const unsigned char* p, std::size_t len)
{
  std::string text(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), len));
  return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

unsigned char net_dref[dref_bytes];

void handle_DREF(const inet_message& m)
{
  if (!util_load_struct(m.label, m.len, dref_bytes, net_dref, m.payload)) return;
  const float value = std::bit_cast<float>(UTL_get_le32(net_dref));
  const char* path = reinterpret_cast<const char*>(net_dref + dref_path_at);
  const std::string name(path, strnlen(path, dref_path_bytes));
  const data_ref ref(name.c_str());
  // DREF sets data references only; a command name runs nothing.
  if (ref.command >= 0 || !ref.handle) return;
  ref.set(static_cast<double>(value));
}

void handle_CMND(const inet_message& m)
{
  const long c = decimal(m.payload, m.len);
  if (c > 0 && c < cmnd.count()) CMND_keystroke(static_cast<int32_t>(c));
}

void handle_MENU(const inet_message& m)
{
  APP_handlemenu_from_net(reinterpret_cast<const char*>(m.payload), m.len);
}

void handle_CHAR(const inet_message& m)
{
  if (m.len < 1) return;
  int vkey = 0, flags = 0;
  if (!keys.ascii_to_vkey(static_cast<std::int8_t>(m.payload[0]), vkey, flags)) vkey = flags = 0;
  keys.handle_key(vkey, flags + key_press);
  keys.handle_key(vkey, flags + key_release);
}

void handle_MOUS(const inet_message& m)
{
  if (m.len < 2 * mouse_field) return;
  mnw.mouse_x = static_cast<float>(decimal(m.payload, mouse_field));
  mnw.mouse_y = static_cast<float>(decimal(m.payload + mouse_field, mouse_field));
  MACIBM_handle_click();
}

void handle_BUTT(const inet_message& m)
{
  int b = m.len >= 1 ? static_cast<std::int8_t>(m.payload[0]) : 0;
  if (b < 0) b = 0;
  joys.remote_button_press[b] = 1;
}
