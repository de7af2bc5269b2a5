#pragma once
// Host callbacks through which plug-ins add menus and items to the menu
// bar, show an alert or a start-up text, speak, write to the log, and load
// or save situation and replay files. Main thread.

// The command code of the next plug-in item: -1, -2, ... and round again.
extern int g_plugin_code;

int ZVCreateMenu(int parent_menu, int parent_item, const char* title);
int ZVAppendMenu(int menu, int item, const char* title, int unused);
void ZVSetMenuTitle(int menu, int item, const char* title, int unused);
void ZVRemoveMenuItem(int menu, int item);
void ZVDestroyMenu(int menu);
void ZVDisplayModalAlert(const char* l1, const char* l2, const char* l3, const char* l4);
void ZVDisplayInitString(const char* text);
void ZVSpeakString(const char* text);
void ZVDebugString(const char* text);
// Kinds: 1 a situation, 2 a replay.
int ZVLoadDataFile(int kind, const char* path);
int ZVSaveDataFile(int kind, const char* path);
