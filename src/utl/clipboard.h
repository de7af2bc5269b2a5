#pragma once
// The program-wide clipboard: named clip types over a few platform
// primitives. On this platform the primitives are inert, so copying stores
// nothing and pasting finds no text. A clip type is the index of its name;
// type 0 is "text", registered by the first call of any operation.
#include <string>
#include <vector>

void UTL_InitClipboard();
int UTL_GetTextClipType();
// Returns 0; nothing is stored on this platform.
int UTL_SetTextToClipboard(const std::string& text);
// False, with text unchanged, when the clipboard holds no plain text.
bool UTL_GetTextFromClipboard(std::string& text);
// The type of a name, registering it when new.
int UTL_RegisterPrivateClipType(const char* name);

// Platform primitives.
bool UTL_Clipboard_HasClipType(int type);
void UTL_Clipboard_GetTypes(std::vector<int>& types);
int UTL_Clipboard_GetSize(int type);
void UTL_Clipboard_GetData(int type, int size, void* buffer);
void UTL_Clipboard_SetData(int count, const int* types, const int* sizes, const void* const* data);
