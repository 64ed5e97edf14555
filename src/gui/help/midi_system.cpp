/*
 * Implements MidiSystem with two kinds of output: the mapper, a FluidSynth synthesizer fed
 * directly with decoded channel messages, and the devices, the ALSA sequencer's output ports
 * reached through one RtMidiOut created on first use. open chooses between them by setting
 * toSynth_, send then routes each packed message either to toSynth or to the open port, and close
 * undoes whichever is active. prepareSynth builds the synthesizer's settings, synth and audio
 * driver together and releaseSynth frees them together, so between calls either all three exist or
 * none does. Errors come back as a non-empty QString and success as an empty one.
 */
#include "gui/help/midi_system.h"

#include <QFileInfo>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <rtmidi/RtMidi.h>

#include <vector>

namespace varkan::gui {
namespace {

// General MIDI soundfonts, the small one of Debian's timgm6mb-soundfont package first.
const char* const kSoundfonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
// The ALSA sequencer device; without it there are no MIDI ports (RtMidi would only complain).
const char* const kSequencer = "/dev/snd/seq";

// ALSA writes its own diagnostics to stderr; a machine without sound hardware is no error here.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Turns an RtMidi exception into the error text that the MidiSystem methods return.
QString FromRtMidi(const RtMidiError& e) { return QString::fromStdString(e.getMessage()); }

class SystemMidi : public MidiSystem {
public:
    explicit SystemMidi(const QStringList& audioDrivers) : audioDrivers_(audioDrivers) {
        // The ALSA error handler is process-wide, so setting it here also keeps RtMidi's later
        // ALSA calls quiet.
        snd_lib_error_set_handler(&QuietAlsa);
        // With no function given, FluidSynth prints nothing at that level; all five levels are
        // covered.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    }
    // Unlike close, the destructor sends no all-notes-off before closing the port.
    ~SystemMidi() override {
        releaseSynth();
        if (port_) port_->closePort();
    }

    // Building the synthesizer here also keeps it, so a later open(kMapper) reuses it instead of
    // loading the soundfont again.
    std::optional<QString> mapperName() override {
        if (!prepareSynth()) return std::nullopt;
        return QStringLiteral("General MIDI synthesizer (FluidSynth)");
    }

    // The list is empty when there is no sequencer or RtMidi fails while listing; position i is
    // the device number that open takes.
    QStringList deviceNames() override {
        QStringList names;
        RtMidiOut* out = ports();
        if (!out) return names;
        try {
            const unsigned count = out->getPortCount();
            for (unsigned i = 0; i < count; ++i) names << QString::fromStdString(out->getPortName(i));
        } catch (const RtMidiError&) {
            names.clear();
        }
        return names;
    }

    QString open(int device) override {
        if (device == kMapper) {
            if (!prepareSynth()) return QStringLiteral("The General MIDI synthesizer has no sound output.");
            toSynth_ = true;
            return {};
        }
        // Opening a port frees the synthesizer first, so only one of the two outputs is ever in
        // use.
        releaseSynth();
        toSynth_ = false;
        RtMidiOut* out = ports();
        if (!out) return QStringLiteral("There is no MIDI output.");
        try {
            // The sign is checked before the cast, since -1 cast to unsigned would pass as a huge
            // index; with two ports, device 3 gets "There is no MIDI output 3."
            if (device < 0 || static_cast<unsigned>(device) >= out->getPortCount())
                return QStringLiteral("There is no MIDI output %1.").arg(device);
            out->openPort(static_cast<unsigned>(device), "Varkan");
        } catch (const RtMidiError& e) {
            return FromRtMidi(e);
        }
        // Success is judged by isPortOpen, so a port that failed without throwing still yields a
        // message.
        return out->isPortOpen() ? QString() : QStringLiteral("The MIDI output %1 could not be opened.").arg(device);
    }

    QString close() override {
        if (toSynth_) {
            toSynth_ = false;
            releaseSynth();
            return {};
        }
        // Nothing open gives an empty result, so close may be called again without harm.
        if (!port_ || !port_->isPortOpen()) return {};
        try {
            // All notes off on every channel, so that no note of an outside synthesizer hangs on.
            for (unsigned char channel = 0; channel < 16; ++channel) {
                // Control change 123 is All Notes Off; for channel 2 the status byte is 0xB0 | 2 =
                // 0xB2.
                const std::vector<unsigned char> allOff = {static_cast<unsigned char>(0xB0 | channel), 123, 0};
                port_->sendMessage(&allOff);
            }
            port_->closePort();
        } catch (const RtMidiError& e) {
            return FromRtMidi(e);
        }
        return {};
    }

    // The message is packed low byte first: 0x00403C90 gives status 0x90, data1 0x3C (60) and
    // data2 0x40 (64), a note-on on channel 0.
    QString send(quint32 message) override {
        const int status = static_cast<int>(message & 0xFF);
        const int data1 = static_cast<int>((message >> 8) & 0xFF);
        const int data2 = static_cast<int>((message >> 16) & 0xFF);
        if (toSynth_) return toSynth(status, data1, data2);
        if (!port_ || !port_->isPortOpen()) return QStringLiteral("The MIDI output is not open.");
        // Program change and channel pressure carry one data byte, the other messages two.
        const int kind = status & 0xF0;
        std::vector<unsigned char> bytes = {static_cast<unsigned char>(status), static_cast<unsigned char>(data1)};
        // A program change such as status 0xC5 with data1 10 goes out as just the two bytes 0xC5,
        // 0x0A.
        if (kind != 0xC0 && kind != 0xD0) bytes.push_back(static_cast<unsigned char>(data2));
        try {
            port_->sendMessage(&bytes);
        } catch (const RtMidiError& e) {
            return FromRtMidi(e);
        }
        return {};
    }

private:
    // The ALSA sequencer's output, created at its first use; nullptr when there is none.
    RtMidiOut* ports() {
        if (port_) return port_.get();
        // Without the device file no RtMidiOut is made; the check runs again on every call, so a
        // sequencer that appears later is still found.
        if (!QFileInfo::exists(QString::fromLatin1(kSequencer))) return nullptr;
        try {
            port_ = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Varkan Engineering Rivurov");
        } catch (const RtMidiError&) {
            port_.reset();
        }
        return port_.get();
    }

    // Creates the synthesizer with its soundfont and a sound output; false when any is missing.
    bool prepareSynth() {
        // driver_ is set only when the whole synthesizer is ready, so it marks a finished build.
        if (driver_) return true;
        const char* soundfont = nullptr;
        // The first soundfont in kSoundfonts that exists wins.
        for (const char* path : kSoundfonts)
            if (QFileInfo::exists(QString::fromLatin1(path))) {
                soundfont = path;
                break;
            }
        if (!soundfont) return false;
        settings_ = new_fluid_settings();
        synth_ = settings_ ? new_fluid_synth(settings_) : nullptr;
        // The third argument asks FluidSynth to reset the presets after loading, so channels get
        // their instruments from the new soundfont.
        if (!synth_ || fluid_synth_sfload(synth_, soundfont, 1) == FLUID_FAILED) {
            releaseSynth();
            return false;
        }
        // Each driver name is written into audio.driver before the driver is made from the
        // settings; if "pulseaudio" fails and "alsa" works, ALSA is used.
        for (const QString& audio : audioDrivers_) {
            fluid_settings_setstr(settings_, "audio.driver", audio.toLatin1().constData());
            driver_ = new_fluid_audio_driver(settings_, synth_);
            if (driver_) return true;
        }
        releaseSynth();
        return false;
    }

    // Freed in reverse order of building (driver, synth, settings), and the pointers are nulled so
    // a second call does nothing.
    void releaseSynth() {
        if (driver_) delete_fluid_audio_driver(driver_);
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
        driver_ = nullptr;
        synth_ = nullptr;
        settings_ = nullptr;
    }

    QString toSynth(int status, int data1, int data2) {
        if (!synth_) return QStringLiteral("The General MIDI synthesizer is not open.");
        const int channel = status & 0x0F;
        int result = FLUID_OK;
        switch (status & 0xF0) {
            case 0x80:
                // The note-off result is ignored.
                fluid_synth_noteoff(synth_, channel, data1);  // a note that is not sounding is no error
                break;
            case 0x90:
                // A note-on with velocity 0 counts as a note-off, as in the MIDI convention.
                if (data2 == 0) fluid_synth_noteoff(synth_, channel, data1);
                else result = fluid_synth_noteon(synth_, channel, data1, data2);
                break;
            case 0xB0:
                result = fluid_synth_cc(synth_, channel, data1, data2);
                break;
            case 0xC0:
                result = fluid_synth_program_change(synth_, channel, data1);
                break;
            // Other kinds, such as channel pressure (0xD0) or pitch bend (0xE0), are refused;
            // status 224 gets "does not take status 224".
            default:
                return QStringLiteral("The General MIDI synthesizer does not take status %1.").arg(status);
        }
        return result == FLUID_OK ? QString() : QStringLiteral("The General MIDI synthesizer rejected status %1.").arg(status);
    }

    const QStringList audioDrivers_;
    std::unique_ptr<RtMidiOut> port_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    // Chooses the route in send and close; set only by a successful open(kMapper).
    bool toSynth_ = false;
};

}  // namespace

std::unique_ptr<MidiSystem> MakeSystemMidi(const QStringList& audioDrivers) {
    return std::make_unique<SystemMidi>(audioDrivers);
}

}  // namespace varkan::gui
