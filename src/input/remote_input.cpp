/*
 * Checks the sender of a network key or button against the enabled connections, then feeds a key
 * straight to the last dispatch stage or marks a joystick button as pressed.
 */
#include "input/remote_input.h"

#include <cstring>

#include "input/joys.h"
#include "input/key_codes.h"
#include "input/keys.h"
#include "net/inet.h"

namespace {

constexpr const char* char_label = "CHAR";
constexpr const char* butt_label = "BUTT";

bool allowed(inet_class& net, const char* label, const std::string& ip)
{
  if (INPUT_remote_sender_allowed(net, ip)) return true;
  net.ignored.ignore(label, ip, "not an enabled connection");
  return false;
}

}  // namespace

bool INPUT_remote_sender_allowed(const inet_class& net, const std::string& ip)
{
  if (ip.empty()) return false;
  for (int c = 0; c < inet_connections; ++c) {
    if (!net.is_active(c)) continue;
    const char* entry = net.snd_ip_str[c];
    // strnlen bounds the read, so an entry that fills its whole field without a terminator still
    // compares correctly.
    if (ip == std::string(entry, strnlen(entry, inet_ip_text_size))) return true;
  }
  return false;
}

void INPUT_remote_char(inet_class& net, const std::string& ip, signed char c)
{
  if (!allowed(net, char_label, ip)) return;
  int vkey = 0, flags = 0;
  // A character without a key leaves vkey at 0, which runs no binding.
  keys.ascii_to_vkey(c, vkey, flags);
  keys.handle_key(vkey, flags | key_flag_down);
  keys.handle_key(vkey, flags | key_flag_up);
}

void INPUT_remote_button(inet_class& net, const std::string& ip, signed char b)
{
  if (!allowed(net, butt_label, ip)) return;
  // A signed byte ends at 127, so the index lies between 0 and 127.
  const int button = b < 0 ? 0 : b;
  joys.remote_button_press[button] = 1;
}
