#pragma once
// The menu bar: a model of menu slots read from the language's menu file
// and extended by plug-ins, drawn along the top edge of the window and
// operated with the mouse. A chosen item goes to the plug-in menu hook and
// then to APP_handlemenu; slot 1519 doubles as the pop-up choice list of
// drop-down widgets, whose choice goes back through the pop-up words.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int mbar_slot_count = 1520;
inline constexpr int mbar_file_slots = 320;      // 0 to 319: the menu file's menus
inline constexpr int mbar_region_first = 20;     // 20 to 319 may be rebuilt by the scenery region
inline constexpr int mbar_popup_slot = 1519;     // the pop-up choice list
inline constexpr int mbar_items_per_menu = 300;  // item code = menu × 300 + item
inline constexpr int mbar_bar_height = 18;

// A window coordinate stored in a menu's 16-bit box: pinned to the range
// rather than wrapped, so a bar too long for the window ends off its edge.
int16_t mbar_coord(double v);

class mbar_class {
 public:
  struct item_struct {
    std::string text;  // "-" first: a separator line
    int32_t id = 0;    // the menu identifier handed to APP_handlemenu
    int16_t left = 0, bottom = 0, right = 0, top = 0;
  };
  struct menu_struct {
    std::string title;  // at most 40 bytes; empty: unused slot
    int32_t parent = -1;  // -1 a menu of the bar, else the menu holding the item it hangs from
    int16_t left = 0, bottom = 0, right = 0, top = 0;
    std::vector<item_struct> items;
  };

  std::vector<menu_struct> menus;
  int32_t open_menu = -1;           // the pulled-down slot, -1 none
  int32_t popup_owner = 0;          // the drop-down widget whose list is open, 0 none
  int32_t popup_answer_owner = 0;   // the drop-down widget whose choice is ready
  int32_t popup_answer = 0;         // the index chosen in the pop-up list
  int popup_id = 0;                 // the open pop-up list, 0 none

  // The model.
  // Replaces slots 0 to 319 by the menus of folder + "menus/" + the
  // language folder + file and moves the plug-in menus to their right. A
  // missing file or bad header is a quit alert.
  void mbar_read_menus(const std::string& folder, const std::string& file);
  // A menu of the bar (code 0) or a submenu hanging from item code.
  void mbar_create_menu(int index, int code, const std::string& title);
  void mbar_append_menu_item(int menu, int item, int id, const std::string& text);
  void mbar_rename_menu_item(int menu, int item, const std::string& text);
  void mbar_remove_menu_item(int menu, int item);
  void mbar_nuke_menu(int index);
  // 1 every slot (and exactly 1520 of them), 2 slots 0 to 319, 3 slots 20
  // to 319; other kinds do nothing.
  void mbar_nuke_menus(int kind);
  // The item's check state (-1 left alone when it has none) and the text
  // of the key bound to its command (left alone when none). Each program
  // has its own table.
  void mbar_get_check_cmnd(int menu, int item, int* check, std::string* key);
  // Makes the pop-up list unhittable: its four edges become -1.
  void mbar_clear_popup();

  // Drawing and the mouse.
  void mbar_draw_menu_bar();
  void mbar_draw_menus();
  void mbar_select_an_item_click();
  void mbar_select_an_item_release();
  // 1 when an item of the open menu was under the mouse and went out.
  int mbar_select_an_item();
  // 1 when a menu is open and the mouse lies on the title of another menu
  // of the bar.
  int mbar_in_any_menu();
  // Whether (x, y) lies inside the open menu's items, edges included.
  bool mbar_check_point(int x, int y);
  // Moves every slot and item by dy (the change of window height) so the
  // bar stays on the top edge.
  void mbar_shift_menu_bar(float dy);

 private:
  // The item of the open menu under the mouse for choosing (edges
  // included), -1 none.
  int item_to_choose() const;
  // The first slot of 0 to 1518 that is a bar menu or the open menu
  // and holds the mouse, -1 none.
  int title_under_mouse() const;
  void lay_out_items(int menu);

  float next_left_ = 0.0f;  // where the next menu of the bar goes
};

extern mbar_class mbar;

// The first free plug-in slot (320 to 1519), -1 when all are in use.
int menu_get_unused_id();
