#pragma once
// Text entry: the one-line text field on the text-edit engine and the
// character-cell field. Both take the keyboard focus by a click or by Tab
// through the focus ring.
#include <string>
#include <vector>

// A one-line field whose text starts at (x, y), width units wide; text is
// cut to max_len bytes after an edit. autofocus takes the focus when no
// widget and not the window holds it. 1 in the frame in which the user
// changed the text.
int BTN_enterstring(float x, float y, std::string* text, int max_len, const std::string& label, float width,
                    int autofocus);
// The same on a zero-terminated buffer of max_len + 1 bytes; a text over
// 499 characters is a crash alert.
int BTN_enterstring(float x, float y, char* buffer, int max_len, const std::string& label, float width,
                    int autofocus);

// A field of count character cells, 10 units each, from x: arrows step the
// cells through " 0-9A-Z-", typed characters go in upper-cased.
void BTN_chars(float x, float y, char* buffer, int count, const std::string& label);

std::string BTN_name_from_vector(int index, const std::vector<std::string>* names);
int BTN_type_from_vector(int index, const std::vector<int>* types);

// Clipboard operations, without effect in this build.
void BTN_text_to_clipboard(const std::string& text);
int BTN_is_text_on_clipboard();
int BTN_text_from_clipboard(std::string* text);
