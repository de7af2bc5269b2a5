/*
 * Writes network debug text to the log while mnw.debug_network is set, formatting numbers without
 * the locale.
 */
#include "net/net_debug.h"

#include <charconv>

#include "shell/shell_globals.h"

namespace {

// Numbers in the log read the same whatever the user's locale.
std::string c_locale_number(double v)
{
  char text[64];
  // 1.5 becomes "1.500000"; a number too long for the 64 characters becomes "?".
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 6);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

void net_debug(const std::string& text)
{
  if (mnw.debug_network) xer_write(text);
}

void net_debug_block(const std::string& heading, std::initializer_list<net_debug_item> items)
{
  // Leaves before any text is built, so a switched-off block costs no formatting.
  if (!mnw.debug_network) return;
  std::string text = heading + "\n";
  for (const net_debug_item& i : items) text += std::string("\t") + i.label + c_locale_number(i.value) + i.unit + "\n";
  xer_write(text);
}
