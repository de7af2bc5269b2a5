#include "sim/chec.h"

#include "files/paths.h"
#include "ui/btn_opensave.h"
#include "utl/xmap.h"

chec_class chec;

namespace {

// The dialog lists every kind of file for these.
constexpr int any_file_kind = 0;
constexpr int last_item = chec_item_slots - 1;

}  // namespace

void chec_class::grab_list(int id)
{
  if (id != chec_text_file && id != chec_checklist) return;
  item_index = 0;
  item_count = 0;
  text.clear();
  for (std::string& item : items) item.clear();
  std::string path;
  if (!BTN_opensave(opensave_open, any_file_kind, path)) return;
  read_list(id, path);
}

void chec_class::read_list(int id, const std::string& path)
{
  if (id != chec_text_file && id != chec_checklist) return;
  // Opened by its full path: a user's file name may hold characters that
  // the scanner refuses in install-relative paths.
  std::string full = path;
  set_path_to_full(full);
  xmap_class file(full);
  int j = 0;
  std::string line;
  while (!file.at_end()) {
    file.TXT_str_scan_eoln(&line);
    if (id == chec_text_file) {
      text += line;
      text += '\n';
    } else {
      items[static_cast<std::size_t>(j)] = line;
      if (!line.empty() && j < last_item) ++j;
    }
  }
  if (id == chec_text_file) {
    list_loaded = false;
    text_shown = true;
    text_loaded = true;
  } else {
    item_count = j;
    text_loaded = false;
    list_shown = true;
    list_loaded = true;
  }
  file.close();
}
