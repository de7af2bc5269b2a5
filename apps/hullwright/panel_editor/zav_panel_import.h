#pragma once
// Moving instruments between the edited aircraft and files: importing an
// instruments file or another aircraft's panel, exporting instruments, and
// copying the shared images of instruments into the aircraft's folder.
#include <string>
#include <vector>

#include "veh/veh_panl.h"

// The commands, reached through the panel's command handler. The dialog
// steps ask for the path; the _from/_to forms take it.
void panel_import();
void panel_export();
void panel_copy_instrument_images();
bool panel_import_from(const std::string& path);
bool panel_export_to(const std::string& path);

void clone_ins(int slot);
void copy_file_if_not_exists(const std::string& source, const std::string& destination);

// False for an image name that could reach outside the aircraft's folder:
// one that holds "..", starts with a separator or names a drive.
bool pnl_safe_image_name(const char* name);
// Parent links of a list read from a file, each checked to point at an
// earlier record; a link that does not becomes top level, with a log line.
void pnl_repair_parents(std::vector<veh_panl_class>& list, const std::string& source);
