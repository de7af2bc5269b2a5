/*
 * Carries the pilots' side of the radio over gATCRadioChannel: calls and readbacks are built as
 * ATCTxon objects and passed to the channel. The pointer is read at each call, so a channel
 * installed later takes effect without replacing this object.
 */
#include "atc/atc_pilot_radio.h"

#include <cstdint>

#include "atc/atc_aircraft.h"
#include "atc/atc_radio_channel.h"

namespace {

class channel_pilot_radio : public ATCPilotRadio {
 public:
  bool IsFreqOpen(int freq, float secs) override
  {
    return gATCRadioChannel->IsFreqOpen(static_cast<std::uint16_t>(freq), secs);
  }
  void TransmitCall(ATCAircraft& from, ATCController* to, ATCPilotCall call) override
  {
    ATCTxon txon(&from, to);
    if (call == atc_call_field_in_sight)
      txon.FieldInSight();
    else
      txon.PilotCheckin();
    float secs = 0.0f;
    gATCRadioChannel->Transmit(to, txon, &secs);
  }
  std::unique_ptr<ATCPilotReadback> MakeAcfResponse(const ATCTxon& txon, ATCAircraft& from) override
  {
    return std::make_unique<ATCPilotReadback>(txon.MakeAcfResponse(&from));
  }
  bool TransmitReadback(const ATCPilotReadback& readback, ATCAircraft&, ATCController* to) override
  {
    float secs = 0.0f;
    // The result goes back to the caller, which keeps the readback owed on false; TransmitCall
    // drops it.
    return gATCRadioChannel->Transmit(to, readback.response, &secs);
  }
};

}  // namespace

ATCPilotRadio& ATCChannelPilotRadio()
{
  // Built on first use, so the initialiser of gATCPilotRadio below can call this during start-up.
  static channel_pilot_radio radio;
  return radio;
}

ATCPilotRadio* gATCPilotRadio = &ATCChannelPilotRadio();
