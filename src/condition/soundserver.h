#pragma once

#include "objection.h"

// A call: a program recording from a sound source that is not the monitor
// of an output (a microphone, a virtual source), asked of the sound server
// (PulseAudio, or PipeWire's server of the same protocol). A corked stream,
// one held but not recording, does not count. libpulse is loaded when asked
// for: where it is missing, the source objects to nothing.
namespace SoundServer {

Objection microphoneInUse();

}
