#pragma once
// The real MIDI output: a built-in General MIDI synthesizer (FluidSynth with the General
// MIDI soundfont Debian ships) as the mapper, when it can reach a sound output, and the
// output ports of the ALSA sequencer (through RtMidi) as the devices.
#include <memory>

#include "gui/help/midi.h"

namespace varkan::gui {

std::unique_ptr<MidiSystem> MakeSystemMidi();

}  // namespace varkan::gui
