/*
 * Supplies two channels behind ATCRadioChannel. The logging one accepts everything, writes it to
 * the log and shows a controller's words; the speech one passes requests to gRadio and returns its
 * verdict. gATCRadioChannel starts on the logging one, so callers have a channel before any radio
 * exists.
 */
#include "atc/atc_radio_channel.h"

#include "atc/atc_controller.h"
#include "atc/atc_radio.h"
#include "atc/atc_txon.h"
#include "atc/atc_voice.h"
#include "sound/soun.h"
#include "utl/debug_log.h"

namespace {

class logging_channel : public ATCRadioChannel {
 public:
  bool Transmit(ATCController* from, const ATCTxon& txon, float* duration) override
  {
    zarvex_log_write(zarvex_log_info, "ATC", "%s: %s", from != nullptr ? from->GetFacilityId().c_str() : "-",
                     txon.Text().c_str());
    // The words in the controller's voice go on screen.
    std::string words = txon.Text();
    // Without a controller, or when the expansion fails, only the raw text logged above remains
    // and nothing goes on screen.
    if (from != nullptr && ATC_expand_function(words, from->Voice().textAliases, gText_Builtins)) {
      zarvex_log_write(zarvex_log_info, "ATC", "%s: %s", from->GetFacilityId().c_str(), words.c_str());
      soun.SPEECH_speakstring(from->GetName() + ": " + words, 1);
    }
    if (duration != nullptr) *duration = 3.0f;
    return true;
  }
  bool IsFreqOpen(std::uint16_t, float) override { return true; }
};

class speech_channel : public ATCRadioChannel {
 public:
  bool Transmit(ATCController* from, const ATCTxon& txon, float* duration) override
  {
    if (gRadio == nullptr) return false;
    // The radio takes a non-const transmission, so it gets a copy and the caller's stays as it
    // was.
    ATCTxon copy = txon;
    return gRadio->Transmit(from, copy, duration);
  }
  bool IsFreqOpen(std::uint16_t freq, float silence_sec) override
  {
    return gRadio == nullptr || gRadio->IsFreqOpen(freq, silence_sec);
  }
};

}  // namespace

ATCRadioChannel& ATCSpeechRadioChannel()
{
  static speech_channel channel;
  return channel;
}

ATCRadioChannel& ATCLoggingRadioChannel()
{
  static logging_channel channel;
  return channel;
}

ATCRadioChannel* gATCRadioChannel = &ATCLoggingRadioChannel();
