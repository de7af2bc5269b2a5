#include "ui/undo_app_hooks.h"

// No undo history in this program.
void UNDO_BeginCommand(const char*) {}
void UNDO_CompleteCommand() {}
