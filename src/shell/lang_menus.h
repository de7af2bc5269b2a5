#pragma once
// The interface language (menus and translation) and web pages opened in
// the desktop's browser.
#include <string>

// Rebuilds the file menus from the menu file of mnw.language and loads
// that language's translation (English drops any translation).
void MACIBM_setupforlang();

// Opens a web page with the desktop's URL opener and waits for it. Only
// http and https addresses are opened; anything else is logged and refused.
void go_to_URL(std::string address);

// Whether go_to_URL opens the address: an http or https scheme.
bool URL_is_web_address(const std::string& address);

// Runs program with the address as its one argument (never through a
// command interpreter) and returns the status waiting for it gave, or -1
// when it could not be started. go_to_URL passes "xdg-open".
int URL_run_opener(const std::string& program, const std::string& address);
