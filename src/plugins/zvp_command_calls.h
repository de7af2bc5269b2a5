#pragma once
// Host callbacks through which plug-ins find, create and run commands with
// the press, hold and release cycle of keys and buttons, fire the commands
// of the fixed command-key and joystick-button tables, and type a
// character. Every run passes the plug-ins' command hook. Main thread.
#include <cstdint>

inline constexpr int plugin_command_slots = 94;

std::intptr_t ZVFindCreateCommand(const char* name, const char* description, int create);
void ZVDoCommandBegin(std::intptr_t command);
void ZVDoCommandContinue(std::intptr_t command);
void ZVDoCommandEnd(std::intptr_t command);
void ZVCommandKeyStroke(int key);
// The list ends with button 0.
void ZVCommandButtonPress(const int* buttons, int release, int hold);
int ZVSimulateKeyPress(int unused, int character);
