// The instrument catalogue: every type but the group, in folders that
// follow the image paths, listed in case-blind order.
#include <gtest/gtest.h>

#include <strings.h>

#include <functional>
#include <string>

#include "hwr_settings.h"
#include "panel/ins_enum.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_inst_picker.h"

namespace {

TEST(PanelPicker, TheCatalogueHoldsEveryTypeButTheGroupInOrderedFolders)
{
  hwr_stg = hwr_settings{};
  pnl_picker_list list;
  int instruments = 0, folders = 0, top = 0;
  std::function<void(inst_info_t*, int)> walk = [&](inst_info_t* e, int depth) {
    for (inst_info_t* prev = nullptr; e != nullptr; prev = e, e = e->next) {
      if (prev != nullptr) {
        EXPECT_LE(strcasecmp(prev->path.c_str(), e->path.c_str()), 0) << e->path;
      }
      EXPECT_EQ(e->depth, depth) << e->path;
      if (depth == 0) ++top;
      if (e->is_folder) {
        ++folders;
        walk(e->children, depth + 1);
      } else {
        ++instruments;
        EXPECT_NE(e->ins_type, inst_ins_group);
      }
    }
  };
  walk(g_inst_list, 0);
  EXPECT_EQ(instruments, ins_enum_count - 1);
  EXPECT_EQ(folders, 64);
  EXPECT_EQ(top, 23);
  inst_info_t* nav = pnl_find_inst("buttons/lights/but_nav_light.png");
  ASSERT_NE(nav, nullptr);
  EXPECT_EQ(nav->ins_type, 1);
  EXPECT_EQ(nav->name, "but_nav_light.png");
  // The closed tree shows the top-level folders only; the generic view its
  // generic instruments.
  EXPECT_EQ(list.get_num_rows(), 23);
  hwr_stg.show_generics = 1;
  EXPECT_GT(list.get_num_rows(), 0);
  for (inst_info_t* e : g_inst_cache) EXPECT_EQ(e->path.rfind("generic/", 0), 0u) << e->path;
  hwr_stg = hwr_settings{};
}

}  // namespace
