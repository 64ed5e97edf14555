/*
 * Keeps one process-wide MIDI state in a function-local static: the system, whether an output is
 * open, and whether a rejection has been shown. The real system is created on first use. Each call
 * that reaches the system passes its error text to Report, which shows only the first rejection
 * after an open. The note helpers add the channel to 144, 176 or 192 and go through
 * MidiShortMessage, which sends only while an output is open.
 */
#include "gui/help/midi.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "core/common/runlog.h"
#include "core/common/trap.h"
#include "gui/help/midi_system.h"
#include "gui/shell/form.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

// The longest error text the module shows.
constexpr qsizetype kErrorTextLength = 128;

struct MidiModule {
    std::unique_ptr<MidiSystem> system;
    bool open = false;
    bool reported = false;  // a rejection was shown since the last open
};

MidiModule& Module() {
    static MidiModule module;
    return module;
}

// Shows the first rejection since the last open; the flag is set before the box so that
// timers ticking while the box is up do not raise another one.
void Report(const QString& error) {
    MidiModule& m = Module();
    // An empty text means the call was accepted, so it is not a rejection.
    if (error.isEmpty() || m.reported) return;
    m.reported = true;
    const QString text = error.left(kErrorTextLength);
    AppendRunLog(ErrorLineText(ErrorLine::Prefix, ToStd(text)));
    if (AppServices().messageBox) AppServices().messageBox->showMessage(text);
}

// Keeps only the low 8 bits; for example, 300 becomes 44.
quint32 Byte(int value) { return static_cast<quint32>(value) & 0xFFu; }

}  // namespace

MidiSystem& CurrentMidiSystem() {
    MidiModule& m = Module();
    if (!m.system) m.system = MakeSystemMidi();
    return *m.system;
}

void InstallMidiSystem(std::unique_ptr<MidiSystem> system) {
    MidiModule& m = Module();
    m.system = std::move(system);
    // The open flag is dropped without a close, so the previous system's output is never closed
    // through the module.
    m.open = false;
    m.reported = false;
}

void MidiListDevices(QListWidget* list) {
    const QSignalBlocker quiet(list);
    list->clear();
    MidiSystem& system = CurrentMidiSystem();
    auto add = [list](const QString& name, int device) {
        auto* item = new QListWidgetItem(name, list);
        item->setData(Qt::UserRole, device);
    };
    // The mapper goes first, under MidiSystem::kMapper (-1); the devices follow under their
    // indices.
    if (const std::optional<QString> mapper = system.mapperName()) add(*mapper, MidiSystem::kMapper);
    const QStringList names = system.deviceNames();
    for (int i = 0; i < names.size(); ++i) add(names[i], i);
}

bool MidiOpen(int device) {
    MidiClose();
    MidiModule& m = Module();
    // Resetting the flag before opening lets a failing open show its error even after an earlier
    // rejection.
    m.reported = false;
    const QString error = CurrentMidiSystem().open(device);
    m.open = error.isEmpty();
    Report(error);
    return m.open;
}

void MidiClose() {
    MidiModule& m = Module();
    if (!m.open) return;
    // The flag is cleared before closing, so a failing close is not tried again on the next
    // MidiClose.
    m.open = false;
    Report(CurrentMidiSystem().close());
}

bool MidiIsOpen() { return Module().open; }

void MidiShortMessage(int status, int data1, int data2) {
    if (!Module().open) return;
    // For example, status 144, note 60 and velocity 100 pack to 100 × 65536 + 60 × 256 + 144 =
    // 6569104.
    Report(CurrentMidiSystem().send(Byte(data2) * 65536u + Byte(data1) * 256u + Byte(status)));
}

void MidiNoteOn(int channel, int note, int velocity) { MidiShortMessage(144 + channel, note, velocity); }

void MidiNoteOff(int channel, int note) { MidiNoteOn(channel, note, 0); }

void MidiControlChange(int channel, int controller, int value) { MidiShortMessage(176 + channel, controller, value); }

void MidiSetInstrument(int channel, int bank, int program) {
    MidiControlChange(channel, 0, bank);
    // A program change uses only data1, so data2 is sent as 0.
    MidiShortMessage(192 + channel, program, 0);
}

}  // namespace varkan::gui
