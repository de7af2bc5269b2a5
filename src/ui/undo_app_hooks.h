#pragma once
// The undo steps that edits of the design record. Only the aircraft editor
// keeps an undo history; the other programs define these as nothing.

// Takes a snapshot of what the current window edits, to be undone as the
// step named; a second call replaces the first.
void UNDO_BeginCommand(const char* name);
// Pushes the step begun, if any, onto the history.
void UNDO_CompleteCommand();
