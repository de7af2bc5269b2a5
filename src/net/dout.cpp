#include "net/dout.h"

#include <cstring>

dout_class dout;

void dout_class::io_data(int mode, int group, int row)
{
  if (group < 0 || group >= dout_groups || row < 0 || row >= dout_groups) return;
  // The groups' values are not computed yet: a record carries its index
  // and zeros.
  if (mode == dout_mode_udp && output_internet) {
    std::uint8_t* record = send_buffer.data() + static_cast<std::size_t>(row) * dout_record_bytes;
    const std::int32_t index = group;
    std::memcpy(record, &index, sizeof index);
    const float zero = 0.0f;
    for (int v = 0; v < dout_values_per_record; ++v)
      std::memcpy(record + sizeof index + v * sizeof zero, &zero, sizeof zero);
  }
}
