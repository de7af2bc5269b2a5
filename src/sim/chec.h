#pragma once
// The text file and checklist that the simulator shows on request.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int chec_text_file = 2106;
inline constexpr int chec_checklist = 2109;
inline constexpr int chec_item_slots = 400;

class chec_class {
 public:
  // Lets the user choose a text file (2106) or checklist (2109) in the open
  // dialog and loads it; any other id does nothing. Both stores are emptied
  // first, so a cancelled dialog leaves them empty with the flags as they
  // were; a file that cannot be read loads as an empty one.
  void grab_list(int id);
  // The loading step of grab_list once a file is chosen: path is relative
  // to the install folder.
  void read_list(int id, const std::string& path);

  bool text_loaded = false;  // a text file is loaded (and no checklist since)
  bool text_shown = false;  // toggled by the text-file toggle command
  std::string text;          // every line of the text file ended by a line feed
  bool list_loaded = false;  // a checklist is loaded (and no text file since)
  bool list_shown = false;  // toggled by the checklist toggle command
  std::array<std::string, chec_item_slots> items;  // the checklist items, one per non-blank line
  std::int32_t item_index = 0;  // the current item, 0 to item_count
  std::int32_t item_count = 0;  // items loaded, at most chec_item_slots - 1
};

extern chec_class chec;
