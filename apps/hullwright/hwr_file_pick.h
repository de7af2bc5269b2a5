#pragma once
// The file choosers of the parameter screens act only on a file the user
// confirmed, and only on one in the folder the design looks in.
#include <string>

// A chooser's frame: the remembered path and the name as they were before
// its call. picked() is true when the dialog confirmed a file (it changed
// the remembered path); a cancelled dialog leaves both as they were.
struct hwr_file_pick {
  std::string path_before, name_before;
  hwr_file_pick(const std::string& path, const std::string& name) : path_before(path), name_before(name) {}
  bool picked(bool clicked, const std::string& path_after) const { return clicked && path_after != path_before; }
};

// Whether the file at path (install-relative) lies directly in one of the
// folders; when not, an alert says where it must be.
bool hwr_pick_in_folder(const std::string& path, const std::string& folder, const std::string& other_folder,
                        const std::string& what);
