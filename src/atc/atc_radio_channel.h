#pragma once
// What controllers need of the radio: putting a transmission on the air
// and asking whether a frequency has been silent long enough. The radio
// model itself belongs to ATC's speech; gATCRadioChannel points at it.
#include <cstdint>

class ATCController;
class ATCTxon;

class ATCRadioChannel {
 public:
  virtual ~ATCRadioChannel() = default;
  // False when the transmission could not be sent; duration in seconds.
  virtual bool Transmit(ATCController* from, const ATCTxon& txon, float* duration) = 0;
  virtual bool IsFreqOpen(std::uint16_t freq, float silence_sec) = 0;
};

// Never null: until the speech installs its radio, a channel that is always
// open logs every transmission ("ATC" tag), shows its words in the
// controller's voice as the spoken text, and gives it 3 seconds.
extern ATCRadioChannel* gATCRadioChannel;
ATCRadioChannel& ATCLoggingRadioChannel();
// The channel over gRadio, which ATC start installs once the radio exists;
// without gRadio it sends nothing and every frequency is free.
ATCRadioChannel& ATCSpeechRadioChannel();
