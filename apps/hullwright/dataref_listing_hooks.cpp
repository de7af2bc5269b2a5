/*
 * Fills the caller's list by passing folder and list straight to the name tables.
 */
#include "files/file_ops_listing.h"
#include "hwr_name_tables.h"

void APP_dataref_children(const std::string& folder, std::vector<std::string>& out)
{
  HWR_get_datarefs_for_path(folder, out);
}
