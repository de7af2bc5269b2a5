#pragma once
// The menus the program ships, read from the menu file of the interface
// language: blocks of a title line ("code title") and item lines
// ("id text") ended by a line "-".
#include <string>
#include <vector>

struct menu_file_item {
  int id;  // the menu identifier handed to the menu dispatcher; -1 when not a number
  std::string text;
};

struct menu_file_menu {
  int code;  // 0 a menu of the bar, else the item code (menu × 300 + item) it hangs from
  std::string title;
  std::vector<menu_file_item> items;
};

// The menus of the file last read, in file order (slot 0 first).
extern std::vector<menu_file_menu> g_file_menus;

// The number of a menu file line: -1 for an empty text, a lone sign, more
// than nine characters after the sign, or a character other than a digit,
// "+" or "-" (which count 1 and -1 at their place).
int menu_str_to_int(const std::string& s);

// Replaces g_file_menus by the menus of folder + "menus/" + the language
// folder of mnw.language + file. A missing file or a bad header ends the
// program with a t_exit alert.
void MENU_read_file(const std::string& folder, const std::string& file);
