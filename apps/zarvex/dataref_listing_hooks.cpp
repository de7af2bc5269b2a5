#include "files/file_ops_listing.h"

// Only the aircraft editor reads the data reference listing for its pickers.
void APP_dataref_children(const std::string&, std::vector<std::string>& out) { out.clear(); }
