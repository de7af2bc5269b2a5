/*
 * Reads the menu file of the chosen language into g_file_menus, where a menu's position in the
 * list follows its order in the file. Lines are handled one at a time with a single piece of
 * state, in_block: outside a block a line is a title, inside it is an item, until a lone "-"
 * closes the block. Blank lines are skipped.
 */
#include "ui/menu_file.h"

#include <string_view>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/file_header.h"
#include "utl/translate_file_lines.h"
#include "utl/translate_lang.h"
#include "utl/xmap.h"

std::vector<menu_file_menu> g_file_menus;

namespace {

constexpr int menu_file_versions[] = {1, 0};
constexpr std::size_t max_number_digits = 9;

// Splits at the first space (a tab does not split) and drops the spaces
// after it.
void split_line(std::string_view line, std::string& number, std::string& text)
{
  const std::size_t sp = line.find(' ');
  if (sp == std::string_view::npos) {
    number.assign(line);
    text.clear();
    return;
  }
  number.assign(line.substr(0, sp));
  std::size_t t = sp;
  while (t < line.size() && line[t] == ' ') ++t;
  text.assign(line.substr(t));
}

// The first byte of a character tells how many bytes follow, and those must have the form
// 10xxxxxx. Only these bit patterns are tested, not the character's value.
bool valid_utf8(const std::string& s)
{
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t follow = 0;
    if (c < 0x80)
      follow = 0;
    else if ((c & 0xE0) == 0xC0)
      follow = 1;
    else if ((c & 0xF0) == 0xE0)
      follow = 2;
    else if ((c & 0xF8) == 0xF0)
      follow = 3;
    else
      return false;
    if (i + follow >= s.size() && follow > 0) return false;  // cut short by the end
    for (std::size_t k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += follow + 1;
  }
  return true;
}

}  // namespace

int menu_str_to_int(const std::string& s)
{
  if (s.empty()) return -1;
  int sign = 1;
  std::size_t start = 0;
  if (s[0] == '+' || s[0] == '-') {
    sign = s[0] == '-' ? -1 : 1;
    start = 1;
  }
  // Nine digits at most keep the value within an int: 999999999 still fits, while ten digits might
  // not.
  if (start == s.size() || s.size() - start > max_number_digits) return -1;
  int value = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c == '+')
      digit = 1;
    else if (c == '-')
      digit = -1;
    else
      return -1;
    // A sign inside the number counts as a digit: "1+2" gives 1, then 11, then 112, and "5-" gives
    // 50 - 1 = 49.
    value = value * 10 + digit;
  }
  return sign * value;
}

void MENU_read_file(const std::string& folder, const std::string& file)
{
  g_file_menus.clear();
  // An unknown language falls back to English, which keeps the index into kLangInfo in range.
  const int lang = mnw.language >= 0 && mnw.language < lang_count ? mnw.language : lang_english;
  const std::string path = folder + "menus/" + kLangInfo[lang].folder + file;
  xmap_class map(path);
  if (map.begin == nullptr || map.check_file(ouf_type_text, menu_file_versions) == 0) {
    MACIBM_alert(0, "Cannot open file!", path, "Trash this copy and re-install Zarvex.", "", t_exit);
    return;
  }

  bool in_block = false;
  std::string number, text;
  for_each_file_line(map, [&](std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) return;
    // A separator item therefore needs a number in front, as in "0 -"; a bare "-" would end the
    // menu.
    if (in_block && line == "-") {
      in_block = false;
      return;
    }
    split_line(line, number, text);
    if (!in_block) {
      // A bad title is only logged and is still stored.
      if (!valid_utf8(text)) xer_write("ERROR: menu string " + text + " has invalid UTF8 characters.\n");
      g_file_menus.push_back(menu_file_menu{menu_str_to_int(number), text, {}});
      in_block = true;
      return;
    }
    g_file_menus.back().items.push_back(menu_file_item{menu_str_to_int(number), text});
  });
}
