#include "obj/obj_registry.h"

#include <mutex>
#include <unordered_map>

#include "files/path_fold.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

constexpr int text_header = 10001;
constexpr int obj_versions_typed[] = {800, 700, 0};
constexpr int obj_versions_old[] = {2, 0};
const char* const obj_type_word = "OBJ";

// Guards the index for every lookup, insertion and removal, and is held
// for a whole load so that no thread sees a half-read object.
std::mutex vec_mod_lock;
std::unordered_map<std::string, obj_mod_struct*> vec_mod_index;

}  // namespace

obj_mod_struct* build_obs(std::string path, int32_t, tex_load_time, tex_fail_mode, int32_t flags)
{
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  path = path_fold_parent_steps(path);
  const auto found = vec_mod_index.find(path);
  if (found != vec_mod_index.end() && !(flags & load_force_reload)) {
    obj_retain(found->second);
    return found->second;
  }

  xmap_class scanner(path);
  if (scanner.fd < 0 && !scanner.begin) {
    xer_write("Failed to open " + path + ": the file cannot be opened.\n");
    return nullptr;
  }
  if (!scanner.check_file(text_header, obj_versions_typed, obj_type_word) &&
      !scanner.check_file(text_header, obj_versions_old)) {
    xer_write("Failed to open " + path + ": bad version.\n");
    return nullptr;
  }

  obj_mod_struct* obj = found != vec_mod_index.end() ? found->second : new obj_mod_struct;
  vec_mod_index.emplace(path, obj);
  obj->path = path;
  obj_retain(obj);
  obj->flags = flags;
  return obj;
}

void obj_retain(obj_mod_struct* obj) { obj->ref_count.fetch_add(1); }

void obj_release_kill(obj_mod_struct* obj)
{
  if (obj->ref_count.fetch_sub(1) != 1) return;
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  // A load may have revived it between the decrement and the lock.
  if (obj->ref_count.load() != 0) return;
  const auto it = vec_mod_index.find(obj->path);
  if (it != vec_mod_index.end() && it->second == obj) vec_mod_index.erase(it);
  delete obj;
}

void obj_release_suspend(obj_mod_struct* obj) { obj->ref_count.fetch_sub(1); }

void obj_purge_unused()
{
  std::lock_guard<std::mutex> lock(vec_mod_lock);
  for (auto it = vec_mod_index.begin(); it != vec_mod_index.end();) {
    if (it->second->ref_count.load() != 0) {
      ++it;
      continue;
    }
    delete it->second;
    it = vec_mod_index.erase(it);
  }
}
