#pragma once
// The developer console: the newest lines of the debug log over the lower
// half of the simulator window, scrolled back and forth with four keys.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

// The console is shown. Flipped by the toggle command and its menu item.
extern bool gShowDevCon;
// How many of the newest log lines are scrolled away below the view; 0
// shows the newest line at the bottom. Guarded by gDebugLogLock.
extern int32_t scrollPos;

inline constexpr const char* dev_console_cmnd_path = "sim/operation/dev_console";

// Draws the console in window pixels, holding gDebugLogLock throughout.
void DrawDebugConsole();

// Offered every key event while the console is shown (flags bit 8 marks a
// press); true when the console consumed the key. The key bound to the
// toggle command is never consumed, so that it can close the console.
bool DebugConsoleHandleKey(int vkey, int flags);

// Replaces out with the text's pieces between line feeds; no piece is
// empty.
void SplitLineWhereNecessary(const std::string& text, std::vector<std::string>& out);

// Appends the rows of text wrapped to width pixels in the proportional
// font; out is not cleared. A word too long for a row is cut, ending in
// "-".
void WordWrapLine(float width, const std::string& text, std::vector<std::string>& out);

// Adds the toggle command to the registry unless it is there; returns its
// index.
int32_t DebugConsoleRegisterCommand();
// The toggle command's press action.
void DebugConsoleToggle();
