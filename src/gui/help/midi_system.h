#pragma once
// The real MIDI output: a built-in General MIDI synthesizer (FluidSynth with the General
// MIDI soundfont Debian ships) as the mapper, when it can reach a sound output, and the
// output ports of the ALSA sequencer (through RtMidi) as the devices.
#include <QStringList>

#include <memory>

#include "gui/help/midi.h"

namespace varkan::gui {

// audioDrivers: FluidSynth's sound outputs to try for the synthesizer, in order. PulseAudio
// (which PipeWire desktops serve too), then ALSA; JACK is left out, as its client library
// may start a server of its own.
std::unique_ptr<MidiSystem> MakeSystemMidi(const QStringList& audioDrivers = {QStringLiteral("pulseaudio"),
                                                                             QStringLiteral("alsa")});

}  // namespace varkan::gui
