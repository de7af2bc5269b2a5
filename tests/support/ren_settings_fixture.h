#pragma once
// The rendering settings' tables read from a settings file written into a
// temporary install folder, for tests that need the 24 settings without
// the install's effect rows (and so without the plug-in manager).
#include <string>
#include <vector>

// The file's header followed by body.
std::string settings_file_text(const std::string& body);
// A SETTING block for every key but those left out: category DRAW, a check
// box up to max, named after its key.
std::string plain_settings_body(int max = 9, const std::vector<std::string>& left_out = {});
// Reads settings_file_text(body) through REN_init_settings with app_path
// pointed at a temporary folder for the call.
void read_settings_text(const std::string& body);
inline void read_plain_settings() { read_settings_text(plain_settings_body()); }
