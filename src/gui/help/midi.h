#pragma once
// The MIDI module: lists the MIDI outputs, opens one (one shared output at a time), sends
// short messages to it and closes it. The system's outputs sit behind MidiSystem so that
// tests can put a recording device in their place.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class QListWidget;

namespace varkan::gui {

// The system's MIDI output. Calls that the system rejects return its error text; an empty
// text means the call was accepted.
class MidiSystem {
public:
    static constexpr int kMapper = -1;  // device number of the mapper entry

    virtual ~MidiSystem() = default;
    // Product name of the mapper, nothing when its capabilities cannot be read.
    virtual std::optional<QString> mapperName() = 0;
    // Product names of the output devices 0 ... n-1.
    virtual QStringList deviceNames() = 0;
    virtual QString open(int device) = 0;
    virtual QString close() = 0;
    // A short message packed as data2 x 65536 + data1 x 256 + status.
    virtual QString send(quint32 message) = 0;
};

// The system the module uses: the one installed last, or the real one (built-in General
// MIDI synthesizer as the mapper, the ALSA sequencer's output ports as devices).
MidiSystem& CurrentMidiSystem();
// Replaces the system (tests install a recording one); the open output is forgotten
// without a close. nullptr goes back to the real system.
void InstallMidiSystem(std::unique_ptr<MidiSystem> system);

// Clears the list, then adds the mapper (item data -1) when it can be read and every
// output device by its name (item data = device number). Selecting an item does not open it.
void MidiListDevices(QListWidget* list);
// Closes any open output and opens the given device; returns whether an output is open.
bool MidiOpen(int device);
// Closes the open output, if any; a second close does nothing.
void MidiClose();
bool MidiIsOpen();

// Messages to the open output; without one they send nothing.
void MidiShortMessage(int status, int data1, int data2);
void MidiNoteOn(int channel, int note, int velocity);
void MidiNoteOff(int channel, int note);  // note on with velocity 0
void MidiControlChange(int channel, int controller, int value);
// Bank select (controller 0) to the bank, then program change to the program.
void MidiSetInstrument(int channel, int bank, int program);

// A call the system rejects shows its error text (at most 128 characters) in a message box
// and writes it to the run log, once: later rejections stay silent until the next open, so
// a failing device does not raise a box on every note.

}  // namespace varkan::gui
