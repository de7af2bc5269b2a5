#pragma once
// The file dialog's background, and when opening a preview of the selected
// aircraft file (its description texts and icon) or flight data recorder
// file (its comment). The preview is read again only when the selection
// changes.
#include <string>

void stand_io_dialog(int open_save, int file_type, const std::string& selected_path);
// A program's own preview over the shared one, drawn every frame before
// the selection is remembered; defined by each program.
void APP_opensave_preview(int open_save, int file_type, const std::string& selected_path);

// The four description texts of the aircraft previewed last, in drawing
// order; the comment of the recorder file previewed last.
std::string opensave_preview_text(int i);
const std::string& opensave_preview_comment();
