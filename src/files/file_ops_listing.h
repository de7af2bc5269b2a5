#pragma once
// Folder listings for the file browser and the package scanners.
#include <string>
#include <vector>

// Item types: the kind reported for each listed item and the `wanted`
// filter of a listing.
enum file_item_type {
  item_any = 0,        // wanted: everything; kind: a file of no known type
  item_folder = 1,
  item_image = 2,      // ".BMP", ".PNG"
  item_acf = 3,
  item_afl = 4,
  item_wpn = 5,
  item_wav = 6,
  item_obj = 7,
  item_fdr = 8,
  item_sit = 9,
  item_rep = 10,
  item_fms = 11,
  item_panel_images = 12,  // wanted only: images outside the panel art
  item_tra = 13,
  item_car = 14,
  item_spa = 15,
  item_reg = 16,
  item_dsf = 17,
  item_hgt = 18,
  item_oz = 19,
  item_txt = 20,
  item_pro = 21,
  item_dref_list = 22,     // wanted only: the data reference tree under `folder`
  item_cmnd_list = 23,     // wanted only: the command tree under `folder`
};

// Fills the parallel lists with the items of a folder (which must end in
// "/") that pass opensave_takeit, sorted by name without regard to case,
// and returns their number. Wanted types 22 and 23 list data references and
// commands instead.
int opensave_getitems(const std::string& folder, int wanted, std::vector<std::string>& names,
                      std::vector<int>& kinds);

// Classifies one entry (kind comes in as 1 for a folder, 0 otherwise; a
// known extension overrides it) and says whether the listing keeps it.
bool opensave_takeit(const std::string& folder, const std::string& name, int wanted, int& kind);

// The direct children of a folder of the data reference tree that the
// program offers for picking, sub-folders ending in "/"; a program without
// such a table fills nothing.
void APP_dataref_children(const std::string& folder, std::vector<std::string>& out);
