#pragma once
// The "Version and Updates" window (window 993): the program's version,
// the newest versions the update server lists, and the download of an
// offered installer.
#include <string>

#include "shell/update_list.h"

// The list's path on the update server (the server is the setting
// stg.update_host: no scheme, no trailing "/"),
// the web-site name shown to the user and the home page.
inline constexpr const char* update_list_path = "/_lookup_10_/server_list_10.txt";
inline constexpr const char* update_site_name = "www.zarvex.example";
inline constexpr const char* home_page_url = "https://www.zarvex.example/";

// The update server for this run: the option "--update_host=" when given,
// else the setting; empty when no check is to be made.
std::string ABOUT_update_host();

// Starts window 993 and runs it, one program frame per pass, until another
// window becomes current. Its state lives for the whole run, so a reopened
// window keeps its messages and a running download.
void MACIBM_about();

// The state shared by every opening of the window.
about_state& ABOUT_state();

// One pass of the window's logic without drawing: fetch and evaluate the
// list while no final version is known, and move a running download on.
// Returns the progress line to show while downloading (empty otherwise).
std::string ABOUT_step(about_state& st);
