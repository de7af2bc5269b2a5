#pragma once
// The start override file "goodway.txt" in the preferences folder: placed
// there by hand or by another program, it sets the start airport, start
// position, time, date and eight radio frequencies once, and is deleted.

// Applies the file when present, then deletes it. Nothing to do when absent.
void goodway_apply();
