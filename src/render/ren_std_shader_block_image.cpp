/*
 * Finds and loads the images that art-asset definitions name. A name is checked, searched for from
 * the definition's folder and handed to the texture manager. When that fails, the request's
 * missing mode and the place of the definition decide between a null result, a logged error with a
 * placeholder texture, and ending the program.
 */
#include "render/ren_std_shader_block_image.h"

#include "files/paths.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "tiles/resource_mgr.h"
#include "utl/xmap.h"

bool REN_is_install_resource(const std::string& path)
{
  if (path.starts_with(rsrc_path)) return true;
  return !app_path.empty() && path.starts_with(app_path + rsrc_path);
}

TEX_obj* REN_load_art_image(std::string name, const REN_art_image& req)
{
  // Done first so that the folder check and the search both see the same separators.
  set_path_to_right_dirchars(name);
  if (xmap_holds_install_folder(name)) {
    DSF_NonFatalError(req.def_path, "The image '%s' names the install folder; images are named from their "
                      "definition's folder.  Will skip.", name.c_str());
    if (req.missing == ren_missing_silent) return nullptr;
    // Reported requests still get a texture object, made from a path that stands for no image, so
    // callers have something to draw with.
    return tman.load_texture_obj(tex_fail_quiet, req.flags, req.when, req.folder + "(no image)");
  }
  std::string found;
  DSF_LocateResourceSecondary(resource_kind_image, req.folder, name, true, found);
  if (found.empty()) {
    if (req.missing == ren_missing_silent) return nullptr;
    // A missing image in the install's own resources is fatal, while one in other scenery is only
    // logged.
    if (REN_is_install_resource(req.def_path))
      MACIBM_alert(0, req.message, req.def_path, req.folder, name, t_exit);
    DSF_NonFatalError(req.def_path, "%s: %s%s", req.message, req.folder.c_str(), name.c_str());
    // A texture of the missing path fails its load quietly and shows the
    // placeholder, so the item still draws and the record stays owned.
    return tman.load_texture_obj(tex_fail_quiet, req.flags, req.when, req.folder + name);
  }
  return tman.load_texture_obj(tex_fail_scene, req.flags, req.when, found);
}

TEX_obj* REN_read_art_image(xmap_class& scanner, const REN_art_image& req)
{
  std::string name;
  scanner.TXT_str_scan_space(&name);
  return REN_load_art_image(std::move(name), req);
}

void REN_give_tex(REN_resource_mgr* mgr, TEX_obj* tex)
{
  // Without a manager nothing is recorded, and the caller keeps the duty to release the texture.
  if (mgr && tex) mgr->accum_cus_tex(tex);
}
