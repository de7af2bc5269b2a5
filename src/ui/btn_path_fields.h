#pragma once
// Path fields: a one-line text field showing a path or file name, with a
// browse button left of it that opens the file dialog. Each returns 1 in
// the frame its browse button was clicked (after the dialog closed, chosen
// or not), else 0. Paths are relative to the install folder.
#include <string>

// The whole path in path; the field shows its last component and an edit
// replaces the whole path.
int BTN_select_path_stl(float x, float y, int open_save, int file_type, std::string& path, int max_chars,
                        const std::string& label, float width, int take_focus);
// The same on a buffer of buffer_size bytes, written back every frame.
int BTN_select_path_chr(float x, float y, int open_save, int file_type, char* path, int buffer_size,
                        const std::string& label, float width, int take_focus);
// A file name with its full path beside it: only the browse button changes
// them; text typed into the field is dropped at the end of the frame.
int BTN_select_file_chr(float x, float y, int open_save, int file_type, char* name, std::string& full_path,
                        int max_chars, const std::string& label, float width);
int BTN_select_file_stl(float x, float y, int open_save, int file_type, std::string& name, std::string& full_path,
                        int max_chars, const std::string& label, float width);
