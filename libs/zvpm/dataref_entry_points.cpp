// The data-reference entry points. Each read or write reaches the accessor
// registered for it with that accessor's reference constant; a handle that
// names nothing, a type the reference does not offer, a write to a read-only
// reference or an impossible range does nothing and reads as 0.
#include <climits>
#include <type_traits>

#include "dataref_registry.h"
#include "zvpm_export.h"

namespace {

// types is a bit mask, so one reference can offer several types at once, and a single shared bit
// is enough to pass. With the int and float bits both set, a test for either one succeeds.
bool offers(const dataref_binding& b, int type) { return (b.types & type) != 0; }

// Guards the array and byte calls before an accessor sees their arguments. It knows nothing of how
// long the referenced array is, so an offset past its end still gets through, and the accessor has
// to bound it.
bool range_ok(const void* values, int offset, int count)
{
  // The sum offset + count could overflow a signed int, so the limit is compared by subtraction.
  // That subtraction cannot overflow because count > 0 is tested first. For offset 2147483640 and
  // count 10, INT_MAX - count is 2147483637, so the range is refused.
  return values && offset >= 0 && count > 0 && offset <= INT_MAX - count;
}

}  // namespace

ZVPM_EXPORT zvpm_dataref ZVPMRegisterDataAccessor(
    const char* path, int type, int writable, zvpm_get_int_f get_int, zvpm_set_int_f set_int,
    zvpm_get_float_f get_float, zvpm_set_float_f set_float, zvpm_get_double_f get_double,
    zvpm_set_double_f set_double, zvpm_get_int_array_f get_int_array,
    zvpm_set_int_array_f set_int_array, zvpm_get_float_array_f get_float_array,
    zvpm_set_float_array_f set_float_array, zvpm_get_bytes_f get_bytes,
    zvpm_set_bytes_f set_bytes, void* read_ref, void* write_ref)
{
  // The braces fill the members by position, so this order has to follow the declaration of
  // dataref_accessors. read_ref and write_ref are both void*, so swapping those two would still
  // compile and hand each accessor the wrong constant.
  const dataref_accessors accessors{get_int,       set_int,         get_float,       set_float,
                                    get_double,    set_double,      get_int_array,   set_int_array,
                                    get_float_array, set_float_array, get_bytes,     set_bytes,
                                    read_ref,      write_ref};
  // Null accessors are passed on as they are, which is why each read and write below tests its
  // function pointer before calling it.
  return the_registry().add(path, type, writable, accessors);
}

ZVPM_EXPORT int ZVPMUnregisterDataAccessor(zvpm_dataref handle) { return the_registry().remove(handle); }

ZVPM_EXPORT zvpm_dataref ZVPMFindDataRef(const char* path) { return the_registry().find(path); }

ZVPM_EXPORT int ZVPMCanWriteDataRef(zvpm_dataref handle)
{
  const auto b = the_registry().resolve(handle);
  // A 0 covers both a read-only reference and a handle that does not resolve; ZVPMIsDataRefGood
  // tells the two apart.
  return b ? b->writable : 0;
}

ZVPM_EXPORT int ZVPMIsDataRefGood(zvpm_dataref handle) { return the_registry().resolve(handle) ? 1 : 0; }

ZVPM_EXPORT int ZVPMGetDataRefTypes(zvpm_dataref handle)
{
  const auto b = the_registry().resolve(handle);
  // The result is the whole mask, to be tested bit by bit and not compared with a single type.
  return b ? b->types : 0;
}

ZVPM_EXPORT int ZVPMGetDatai(zvpm_dataref handle)
{
  const auto b = the_registry().resolve(handle);
  // The test of b has to come first, since the other two look inside it. Nothing is converted
  // between types: a reference that offers only float reads as 0 here, which looks the same as a
  // stored 0.
  if (!b || !offers(*b, zvpm_type_int) || !b->accessors.get_int)
    return 0;
  return b->accessors.get_int(b->accessors.read_ref);
}

ZVPM_EXPORT void ZVPMSetDatai(zvpm_dataref handle, int value)
{
  const auto b = the_registry().resolve(handle);
  // The writable flag counts on its own, so a registered setter is not called while the flag is 0.
  // Setters receive write_ref, getters read_ref.
  if (b && b->writable && offers(*b, zvpm_type_int) && b->accessors.set_int)
    b->accessors.set_int(b->accessors.write_ref, value);
}

ZVPM_EXPORT float ZVPMGetDataf(zvpm_dataref handle)
{
  const auto b = the_registry().resolve(handle);
  if (!b || !offers(*b, zvpm_type_float) || !b->accessors.get_float)
    return 0.0f;
  return b->accessors.get_float(b->accessors.read_ref);
}

ZVPM_EXPORT void ZVPMSetDataf(zvpm_dataref handle, float value)
{
  const auto b = the_registry().resolve(handle);
  // A refused write gives the caller no sign.
  if (b && b->writable && offers(*b, zvpm_type_float) && b->accessors.set_float)
    b->accessors.set_float(b->accessors.write_ref, value);
}

ZVPM_EXPORT double ZVPMGetDatad(zvpm_dataref handle)
{
  const auto b = the_registry().resolve(handle);
  if (!b || !offers(*b, zvpm_type_double) || !b->accessors.get_double)
    return 0.0;
  return b->accessors.get_double(b->accessors.read_ref);
}

ZVPM_EXPORT void ZVPMSetDatad(zvpm_dataref handle, double value)
{
  const auto b = the_registry().resolve(handle);
  if (b && b->writable && offers(*b, zvpm_type_double) && b->accessors.set_double)
    b->accessors.set_double(b->accessors.write_ref, value);
}

ZVPM_EXPORT int ZVPMGetDatavi(zvpm_dataref handle, int* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  // A null buffer or a count of 0 returns 0 without reaching the accessor, so neither can be used
  // here to ask for the array's length.
  if (!b || !offers(*b, zvpm_type_int_array) || !b->accessors.get_int_array ||
      !range_ok(values, offset, count))
    return 0;
  // The accessor's own result is returned unchanged and is not checked against count.
  return b->accessors.get_int_array(b->accessors.read_ref, values, offset, count);
}

ZVPM_EXPORT void ZVPMSetDatavi(zvpm_dataref handle, int* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  if (b && b->writable && offers(*b, zvpm_type_int_array) && b->accessors.set_int_array &&
      range_ok(values, offset, count))
    b->accessors.set_int_array(b->accessors.write_ref, values, offset, count);
}

ZVPM_EXPORT int ZVPMGetDatavf(zvpm_dataref handle, float* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  if (!b || !offers(*b, zvpm_type_float_array) || !b->accessors.get_float_array ||
      !range_ok(values, offset, count))
    return 0;
  return b->accessors.get_float_array(b->accessors.read_ref, values, offset, count);
}

ZVPM_EXPORT void ZVPMSetDatavf(zvpm_dataref handle, float* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  if (b && b->writable && offers(*b, zvpm_type_float_array) && b->accessors.set_float_array &&
      range_ok(values, offset, count))
    b->accessors.set_float_array(b->accessors.write_ref, values, offset, count);
}

ZVPM_EXPORT int ZVPMGetDatab(zvpm_dataref handle, void* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  // A void buffer carries no element size, so offset and count go to the accessor unscaled.
  if (!b || !offers(*b, zvpm_type_data) || !b->accessors.get_bytes || !range_ok(values, offset, count))
    return 0;
  return b->accessors.get_bytes(b->accessors.read_ref, values, offset, count);
}

ZVPM_EXPORT void ZVPMSetDatab(zvpm_dataref handle, void* values, int offset, int count)
{
  const auto b = the_registry().resolve(handle);
  if (b && b->writable && offers(*b, zvpm_type_data) && b->accessors.set_bytes &&
      range_ok(values, offset, count))
    b->accessors.set_bytes(b->accessors.write_ref, values, offset, count);
}

// The simulator calls these through pointers of the shared types; a change
// on either side must fail to compile rather than corrupt the call.
static_assert(std::is_same_v<decltype(&ZVPMRegisterDataAccessor), zvpm_register_data_accessor_f>);
static_assert(std::is_same_v<decltype(&ZVPMUnregisterDataAccessor), zvpm_unregister_data_accessor_f>);
static_assert(std::is_same_v<decltype(&ZVPMFindDataRef), zvpm_find_data_ref_f>);
static_assert(std::is_same_v<decltype(&ZVPMCanWriteDataRef), zvpm_can_write_data_ref_f>);
static_assert(std::is_same_v<decltype(&ZVPMIsDataRefGood), zvpm_is_data_ref_good_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDataRefTypes), zvpm_get_data_ref_types_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDatai), zvpm_get_datai_f>);
static_assert(std::is_same_v<decltype(&ZVPMSetDatai), zvpm_set_datai_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDataf), zvpm_get_dataf_f>);
static_assert(std::is_same_v<decltype(&ZVPMSetDataf), zvpm_set_dataf_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDatad), zvpm_get_datad_f>);
static_assert(std::is_same_v<decltype(&ZVPMSetDatad), zvpm_set_datad_f>);
// The match covers parameter types and their order, not their names. Swapping offset and count,
// both int, would still pass this check.
static_assert(std::is_same_v<decltype(&ZVPMGetDatavi), zvpm_get_datavi_f>);
static_assert(std::is_same_v<decltype(&ZVPMSetDatavi), zvpm_set_datavi_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDatavf), zvpm_get_datavf_f>);
static_assert(std::is_same_v<decltype(&ZVPMSetDatavf), zvpm_set_datavf_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetDatab), zvpm_get_datab_f>);
// Nothing checks that this list is complete, so a new entry point needs its own line here.
static_assert(std::is_same_v<decltype(&ZVPMSetDatab), zvpm_set_datab_f>);
