#pragma once
// The image names a generic panel instrument may use: the images below the
// edited aircraft's "cockpit/generic/" folder (and, in the 3-D panel
// editor, its "cockpit_3d/generic/" folder), named by their path there
// without the extension.
#include <string>
#include <vector>

// Rebuilds g_png_names from the aircraft's folders; a scan is kept until the
// aircraft folder or the kind of panel changes.
void png_refresh();
// Adds the images in dir and its sub-folders, named relative to root; dir
// ends with "/" and starts with root (both relative to the install folder).
void png_refresh_recursive(const std::string& dir, const std::string& root);
int PNG_get_tab_completion(std::string& text);
void PNG_get_filter_matches(const std::string& filter, std::vector<std::string>& out);
