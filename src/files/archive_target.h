#pragma once
// Guards against archive entries that would write outside the folder they
// are unpacked into: absolute names, ".." components that climb out, or a
// path that runs through a symbolic link pointing elsewhere.
#include <string>

// Whether folder + name (the folder absolute) stays inside the folder, with
// existing links on the way followed.
bool archive_entry_stays_inside(const std::string& folder, const std::string& name);

// Whether a symbolic link to be made at folder + name with the given text
// would point inside the folder, resolved from the link's own folder.
bool archive_link_stays_inside(const std::string& folder, const std::string& name, const std::string& text);
