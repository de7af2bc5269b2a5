#include "sim/menu_net.h"

#include <atomic>
#include <charconv>
#include <string_view>

#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"

std::optional<int> menu_id_from_text(const char* text, std::size_t length)
{
  if (text == nullptr) return std::nullopt;
  std::string_view s(text, length);
  const std::size_t end = s.find('\0');
  if (end != std::string_view::npos) {
    if (s.find_first_not_of('\0', end) != std::string_view::npos) return std::nullopt;
    s = s.substr(0, end);
  }
  // from_chars takes a "-" but no "+" or blanks; the digits must fill the rest.
  if (s.empty() || s == "-") return std::nullopt;
  int id = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
  return id;
}

void APP_handlemenu_from_net(const char* text, std::size_t length)
{
  if (const std::optional<int> id = menu_id_from_text(text, length)) {
    APP_handlemenu(*id);
    return;
  }
  // A sender may repeat a bad message every frame; one line tells enough.
  static std::atomic<bool> logged{false};
  if (!logged.exchange(true)) xer_write("MENU message ignored: its payload is not a menu id.\n");
}
