#pragma once
// The editor's undo and redo history of design edits.
#include "ui/undo_app_hooks.h"

// 1 while a step is begun and not yet completed or aborted.
int UNDO_command_in_progress();
// Puts back the state saved by the step begun and forgets the step.
void UNDO_AbortCommand();

// The newest step is taken back; its state before the undo goes onto the
// redo history under the same name.
void UNDO_Undo();
void UNDO_Redo();
// Empties both histories.
void UNDO_PurgeUndo();

// How many steps each history holds, for the screens and tests.
int UNDO_undo_count();
int UNDO_redo_count();
