#include "utl/data_ref.h"

#include <climits>
#include <cmath>
#include <string>

#include "cmnd/cmnd.h"
#include "plugins/zvpm_bridge.h"
#include "utl/c_locale.h"

namespace {

constexpr const char cmnd_prefix[] = "CMND=";
constexpr std::size_t cmnd_prefix_len = sizeof cmnd_prefix - 1;

// Truncates toward zero; values beyond the int range stop at its ends and a
// value that is no number gives 0, where a bare cast would be undefined.
int to_int(double value)
{
  if (std::isnan(value)) return 0;
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

data_ref::data_ref(const char* name)
{
  std::string path = name ? name : "";
  if (path.size() > cmnd_prefix_len && path.compare(0, cmnd_prefix_len, cmnd_prefix) == 0) {
    path.erase(0, cmnd_prefix_len);
    const std::size_t bracket = path.rfind('[');
    command = cmnd.get_cmnd_by_name(path);
    if (command == 0 && bracket != std::string::npos)
      command = cmnd.get_cmnd_by_name(path.substr(0, bracket));
    return;
  }

  const std::size_t bracket = path.rfind('[');
  handle = zvpmFindDataRef(path.c_str());
  // The whole name is tried first, so a reference whose own name holds
  // brackets is found as it stands.
  if (!handle && bracket != std::string::npos && bracket + 2 != path.size()) {
    const std::size_t digits = bracket + 1;
    const std::size_t end = path.size() - 1;
    index = utl_atoi(digits < end ? path.substr(digits, end - digits).c_str() : "");
    path.erase(bracket);
    handle = zvpmFindDataRef(path.c_str());
  }
  types = handle ? zvpmGetDataRefTypes(handle) : 0;
}

double data_ref::get() const
{
  if (!handle || command != -1)
    return 0.0;
  if (types & zvpm_type_double) return zvpmGetDatad(handle);
  if (types & zvpm_type_float) return zvpmGetDataf(handle);
  if (types & zvpm_type_int) return zvpmGetDatai(handle);
  if (types & zvpm_type_float_array) {
    float v = 0.0f;
    if (index >= 0) zvpmGetDatavf(handle, &v, index, 1);
    return v;
  }
  if (types & zvpm_type_int_array) {
    int v = 0;
    if (index >= 0) zvpmGetDatavi(handle, &v, index, 1);
    return v;
  }
  return 0.0;
}

void data_ref::set(double value) const
{
  if (!handle || command != -1)
    return;
  if (types & zvpm_type_double) {
    zvpmSetDatad(handle, value);
  } else if (types & zvpm_type_float) {
    zvpmSetDataf(handle, static_cast<float>(value));
  } else if (types & zvpm_type_int) {
    zvpmSetDatai(handle, to_int(value));
  } else if (index < 0) {
    // An array without an element named: there is nothing to write.
  } else if (types & zvpm_type_float_array) {
    float v = static_cast<float>(value);
    zvpmSetDatavf(handle, &v, index, 1);
  } else if (types & zvpm_type_int_array) {
    int v = to_int(value);
    zvpmSetDatavi(handle, &v, index, 1);
  }
}
