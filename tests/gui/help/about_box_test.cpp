// The About box opened from the Help menu, with a recording MIDI device in place of the
// system's: what the voices send, how the timers are re-timed, the figure, the unload.
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

#include "core/common/texts.h"
#include "gui/help/about_box.h"
#include "gui/help/browser_window.h"
#include "gui/help/midi.h"
#include "gui/help/midi_system.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A MIDI device that records every call; it can be told to have no mapper, no devices, or
// to reject opening or sending.
struct RecordingMidi : gui::MidiSystem {
    std::optional<QString> mapper = QStringLiteral("Synth");
    QStringList devices = {QStringLiteral("Port A"), QStringLiteral("Port B")};
    QString openError;
    QString sendError;
    QVector<int> opened;
    int closes = 0;
    QVector<quint32> sent;

    std::optional<QString> mapperName() override { return mapper; }
    QStringList deviceNames() override { return devices; }
    QString open(int device) override {
        opened << device;
        return openError;
    }
    QString close() override {
        ++closes;
        return {};
    }
    QString send(quint32 message) override {
        sent << message;
        return sendError;
    }
};

struct Message {
    int status, data1, data2;
    int channel() const { return status & 0x0F; }
    int kind() const { return status & 0xF0; }
};

Message Unpack(quint32 m) {
    return {static_cast<int>(m & 0xFF), static_cast<int>((m >> 8) & 0xFF), static_cast<int>(m >> 16)};
}

class AboutBoxTest : public ProgramFixture {
protected:
    AboutBoxTest() {
        auto recording = std::make_unique<RecordingMidi>();
        midi = recording.get();
        gui::InstallMidiSystem(std::move(recording));
    }
    ~AboutBoxTest() override {
        stop();  // the main window's clean-up still talks to the recording device
        gui::InstallMidiSystem(nullptr);
    }

    // Opens the box through the Help menu; `act` runs while it is shown (the test drives
    // its timers by hand), then the box is closed if it is still open.
    void withBox(const std::function<void(gui::AboutBox&)>& act) {
        bool ran = false;
        QTimer::singleShot(0, main_, [&] {
            auto* box = main_->findChild<gui::AboutBox*>("abfr");
            if (!box || !box->isVisible()) return;
            ran = true;
            act(*box);
            if (box->isVisible()) box->reject();
        });
        main_->action("about")->trigger();
        EXPECT_TRUE(ran);
        EXPECT_EQ(main_->findChild<gui::AboutBox*>("abfr"), nullptr);  // unloaded when closed
    }

    // Messages sent since `from`, on one channel.
    QVector<Message> onChannel(int channel, qsizetype from = 0) const {
        QVector<Message> out;
        for (qsizetype i = from; i < midi->sent.size(); ++i)
            if (Unpack(midi->sent[i]).channel() == channel) out << Unpack(midi->sent[i]);
        return out;
    }

    QStringList errorLines() const {
        return logMessages().filter(QRegularExpression(QStringLiteral("^Error")));
    }

    RecordingMidi* midi = nullptr;
};

TEST_F(AboutBoxTest, OpensModalInEachLanguageWithTheMapperFirstAndItsTimers) {
    locale->languageName = QStringLiteral("Persian");
    start();
    struct Row {
        Language language;
        const char* item;  // the Language menu's item
    };
    for (const Row row : {Row{English, "lenglish"}, Row{French, "lfrench"}, Row{Persian, "lpersian"}}) {
        SCOPED_TRACE(row.language);
        main_->action(row.item)->trigger();
        main_->browser()->setPendingAddress(QStringLiteral("https://example.org/pending"));
        midi->opened.clear();
        withBox([&](gui::AboutBox& box) {
            EXPECT_TRUE(box.isModal());
            EXPECT_EQ(box.windowTitle(), Q(Text(143, row.language)) + QStringLiteral(" 2.0.0"));
            EXPECT_EQ(box.findChild<QLineEdit*>("ft(1)")->text(), Q(Text(147, row.language)));
            EXPECT_TRUE(box.findChild<QLineEdit*>("ft(1)")->isReadOnly());
            EXPECT_EQ(logMessages().last(), Q(Text(1823, row.language)));
            EXPECT_FALSE(main_->browser()->timer()->isActive());  // the help browser was stopped
            // The mapper first (item data -1), then the devices by number; the first is open.
            QListWidget* list = box.deviceList();
            ASSERT_EQ(list->count(), 3);
            const int data[] = {-1, 0, 1};
            const char* names[] = {"Synth", "Port A", "Port B"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(list->item(i)->text(), QString::fromLatin1(names[i]));
                EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), data[i]);
            }
            EXPECT_EQ(midi->opened, QVector<int>{-1});
            EXPECT_FALSE(box.rect().intersects(list->geometry()));  // out of sight
            // Drawing every 5 ms, the first two voices at their first intervals, the third waiting.
            const int intervals[] = {5, 1000, 100};
            for (int t = 1; t <= 3; ++t) {
                EXPECT_TRUE(box.timer(t)->isActive()) << t;
                EXPECT_EQ(box.timer(t)->interval(), intervals[t - 1]) << t;
            }
            EXPECT_FALSE(box.timer(4)->isActive());
            EXPECT_EQ(box.counter(), 1);
            EXPECT_EQ(box.layoutDirection(), row.language == Persian ? Qt::RightToLeft : Qt::LeftToRight);
            for (const char* address : {"Label2", "Label3"})
                EXPECT_EQ(box.findChild<QLabel*>(address)->layoutDirection(), Qt::LeftToRight) << address;
        });
    }
}

TEST_F(AboutBoxTest, EachVoiceTurnsOffItsOwnPreviousNoteAndSetsItsInstrument) {
    start();
    withBox([&](gui::AboutBox& box) {
        const qsizetype from = midi->sent.size();
        for (int round = 0; round < 40; ++round) {
            for (int d = 0; d < 7 * round + 3; ++d) box.drawTick();
            for (int voice : {2, 0, 1, 0}) box.voiceTick(voice);
        }
        struct Expect {
            int voice, channel, program;
        };
        for (const Expect e : {Expect{0, 1, 1}, Expect{1, 0, 101}, Expect{2, 2, 123}}) {
            SCOPED_TRACE(e.voice);
            const QVector<Message> m = onChannel(e.channel, from);
            ASSERT_EQ(m.size() % 4, 0);
            ASSERT_GE(m.size(), 40 * 4);
            int previous = 0;  // nothing was played before the first tick
            for (qsizetype i = 0; i < m.size(); i += 4) {
                SCOPED_TRACE(i / 4);
                // Note off of the voice's previous note: a note on with velocity 0.
                EXPECT_EQ(m[i].kind(), 0x90);
                EXPECT_EQ(m[i].data1, previous);
                EXPECT_EQ(m[i].data2, 0);
                // Bank select 0, then the program.
                EXPECT_EQ(m[i + 1].kind(), 0xB0);
                EXPECT_EQ(m[i + 1].data1, 0);
                EXPECT_EQ(m[i + 1].data2, 0);
                EXPECT_EQ(m[i + 2].kind(), 0xC0);
                EXPECT_EQ(m[i + 2].data1, e.program);
                EXPECT_EQ(m[i + 2].data2, 0);
                // The new note, sounding.
                EXPECT_EQ(m[i + 3].kind(), 0x90);
                EXPECT_GT(m[i + 3].data2, 0);
                EXPECT_LE(m[i + 3].data1, 127);
                previous = m[i + 3].data1;
            }
        }
        // The notes are the voices' notes at the drawing counter (checked on the last one).
        const Note last = VoiceNote(0, box.parameters(), box.counter());
        const Message lastOn = onChannel(1).last();
        EXPECT_EQ(lastOn.data1, last.note);
        EXPECT_EQ(lastOn.data2, last.velocity);
    });
}

TEST_F(AboutBoxTest, VoiceIntervalsFollowTheDrawingCounter) {
    start();
    withBox([&](gui::AboutBox& box) {
        const int lowest[] = {50, 200, 4000};
        const int highest[] = {305, 1000, 6000};
        std::set<int> seen[3];
        int before[3] = {1000, 100, 0};
        for (int step = 0; step < 300; ++step) {
            for (int d = 0; d < 37; ++d) box.drawTick();
            EXPECT_TRUE(box.timer(4)->isActive());  // the first drawing tick gave it an interval
            const auto wanted = VoiceIntervals(box.parameters(), box.counter());
            for (int voice = 0; voice < 3; ++voice) {
                // Drawing leaves a running voice timer alone: re-arming it every 5 ms would
                // restart its count each time and the voice would never play.
                if (step > 0 || voice < 2) EXPECT_EQ(box.timer(voice + 2)->interval(), before[voice]);
                box.voiceTick(voice);
                const int interval = box.timer(voice + 2)->interval();
                EXPECT_EQ(interval, wanted[voice]) << "voice " << voice << " at " << box.counter();
                EXPECT_GE(interval, lowest[voice]);
                EXPECT_LE(interval, highest[voice]);
                seen[voice].insert(interval);
                before[voice] = interval;
            }
        }
        for (int voice = 0; voice < 3; ++voice) EXPECT_GT(seen[voice].size(), 20u) << voice;
        EXPECT_EQ(box.timer(1)->interval(), 5);
    });
}

TEST_F(AboutBoxTest, NotesStayInTheMidiRangeAfterAVeryLongRun) {
    start();
    withBox([&](gui::AboutBox& box) {
        // Between pi and 2 pi (1.5 P3)^2 ticks the first voice's formula gives notes below 0,
        // down to -34 around 1.5 pi (1.5 P3)^2.
        const double slow = 1.5 * box.parameters().p(3);
        const double pastLowest = 1.6 * 3.14159 * slow * slow;
        const qsizetype from = midi->sent.size();
        while (box.counter() < pastLowest) {
            for (int d = 0; d < 500; ++d) box.drawTick();
            for (int voice = 0; voice < 3; ++voice) box.voiceTick(voice);
        }
        int lowest = 127;
        for (qsizetype i = from; i < midi->sent.size(); ++i) {
            const Message m = Unpack(midi->sent[i]);
            ASSERT_LE(m.data1, 127) << i;
            ASSERT_LE(m.data2, 127) << i;
            if (m.kind() == 0x90 && m.data2 > 0 && m.channel() == 1) lowest = std::min(lowest, m.data1);
        }
        EXPECT_EQ(lowest, 0);  // the first voice did reach the bottom of the range
    });
}

TEST_F(AboutBoxTest, TheFigureGrowsInTheTickColoursAndIsNeverCleared) {
    start();
    withBox([&](gui::AboutBox& box) {
        const QRgb white = qRgb(255, 255, 255);
        auto drawn = [&] {
            const QImage& image = box.picture()->image();
            std::set<QRgb> colours;
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (const QRgb c = image.pixel(x, y); c != white) {
                        ++count;
                        colours.insert(c);
                    }
            return std::pair{count, colours};
        };
        EXPECT_EQ(drawn().first, 0);
        std::set<QRgb> tickColours;
        int before = 0;
        for (int batch = 0; batch < 12; ++batch) {
            for (int d = 0; d < 25; ++d) {
                box.drawTick();
                const Rgb c = FigureColour(box.parameters(), box.counter());
                tickColours.insert(qRgb(c.red, c.green, c.blue));
            }
            const auto [count, colours] = drawn();
            EXPECT_GT(count, before) << batch;
            before = count;
            for (QRgb c : colours) EXPECT_TRUE(tickColours.count(c)) << std::hex << c;
        }
        EXPECT_GT(drawn().second.size(), 10u);
    });
}

TEST_F(AboutBoxTest, ClosingClosesTheDeviceAndShowsTheAboutPageFiveSecondsLater) {
    start();
    const QString aboutPage = Q(std::string(kMakerSite)) + QStringLiteral("about-me");
    gui::BrowserWindow* browser = main_->browser();
    withBox([&](gui::AboutBox& box) {
        box.voiceTick(0);
        EXPECT_EQ(midi->closes, 0);
        box.reject();
        EXPECT_EQ(midi->closes, 1);
        EXPECT_FALSE(gui::MidiIsOpen());
        EXPECT_EQ(browser->pendingAddress(), aboutPage);
        EXPECT_TRUE(browser->timer()->isActive());
        EXPECT_EQ(browser->timer()->interval(), 5000);
        for (int t = 1; t <= 4; ++t) EXPECT_FALSE(box.timer(t)->isActive()) << t;
        // Nothing more reaches the device once it is closed.
        const qsizetype sent = midi->sent.size();
        box.voiceTick(1);
        EXPECT_EQ(midi->sent.size(), sent);
    });
    EXPECT_EQ(midi->closes, 1);  // the box's end closes again, which does nothing
    browser->timerFired();
    EXPECT_EQ(browser->currentAddress(), aboutPage);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();

    // Opening a device closes the one open before; the main window's end closes the last.
    gui::MidiOpen(0);
    gui::MidiOpen(1);
    EXPECT_EQ(midi->closes, 2);
    stop();
    EXPECT_EQ(midi->closes, 3);
}

TEST_F(AboutBoxTest, TheSiteLinkOpensTheAboutPage) {
    start();
    withBox([&](gui::AboutBox& box) {
        auto* link = box.findChild<QLabel*>("Label2");
        EXPECT_EQ(link->text(), Q(std::string(kMakerSite)));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QTest::mouseClick(link, Qt::LeftButton);
    });
    EXPECT_EQ(shell->opened, QStringList{Q(std::string(kMakerSite)) + QStringLiteral("about-me")});
}

TEST_F(AboutBoxTest, WithoutAnyDeviceNothingIsOpenedSentOrReported) {
    midi->mapper.reset();
    midi->devices.clear();
    start();
    withBox([&](gui::AboutBox& box) {
        EXPECT_EQ(box.deviceList()->count(), 0);
        for (int d = 0; d < 50; ++d) box.drawTick();
        for (int voice = 0; voice < 3; ++voice) box.voiceTick(voice);
    });
    EXPECT_TRUE(midi->opened.isEmpty());
    EXPECT_TRUE(midi->sent.isEmpty());
    EXPECT_EQ(midi->closes, 0);
    EXPECT_TRUE(messages->shown.isEmpty());
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(AboutBoxTest, ARejectedCallShowsItsErrorTextOnce) {
    const QString longError = QStringLiteral("The device refused. ") + QString(200, QLatin1Char('x'));
    struct Row {
        const char* name;
        bool failOpen;
        bool failSend;
        bool sends;
    };
    for (const Row row : {Row{"open fails", true, false, false}, Row{"send fails", false, true, true}}) {
        SCOPED_TRACE(row.name);
        midi->openError = row.failOpen ? longError : QString();
        midi->sendError = row.failSend ? longError : QString();
        midi->sent.clear();
        messages->shown.clear();
        start();
        const qsizetype errorsBefore = errorLines().size();
        withBox([&](gui::AboutBox& box) {
            for (int round = 0; round < 20; ++round) {
                box.drawTick();
                for (int voice = 0; voice < 3; ++voice) box.voiceTick(voice);
            }
        });
        EXPECT_EQ(messages->shown, QStringList{longError.left(128)});
        EXPECT_EQ(errorLines().size() - errorsBefore, 1);
        EXPECT_EQ(midi->sent.isEmpty(), !row.sends);
        stop();
    }
}

// The real system's synthesizer, on FluidSynth's file output (this machine may have no
// sound card): listed only when it has a sound output, and it takes every message the
// voices send, a note off of a note that never sounded included.
TEST(SystemMidi, TheSynthesizerNeedsASoundOutputAndTakesTheVoicesMessages) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());  // the file output writes fluidsynth.wav here
    {
        auto silent = gui::MakeSystemMidi({QStringLiteral("no-such-output")});
        EXPECT_FALSE(silent->mapperName().has_value());
        EXPECT_FALSE(silent->open(gui::MidiSystem::kMapper).isEmpty());

        auto synth = gui::MakeSystemMidi({QStringLiteral("file")});
        ASSERT_TRUE(synth->mapperName().has_value()) << "is the General MIDI soundfont (timgm6mb-soundfont) installed?";
        ASSERT_EQ(synth->open(gui::MidiSystem::kMapper), QString());
        auto pack = [](int status, int data1, int data2) { return quint32(data2 * 65536 + data1 * 256 + status); };
        for (const Voice& v : kVoices) {
            SCOPED_TRACE(v.program);
            EXPECT_EQ(synth->send(pack(144 + v.channel, 0, 0)), QString());  // nothing sounded yet
            EXPECT_EQ(synth->send(pack(176 + v.channel, 0, 0)), QString());
            EXPECT_EQ(synth->send(pack(192 + v.channel, v.program, 0)), QString());
            EXPECT_EQ(synth->send(pack(144 + v.channel, 60, 90)), QString());
            EXPECT_EQ(synth->send(pack(144 + v.channel, 60, 0)), QString());
        }
        EXPECT_FALSE(synth->send(pack(0xF0, 0, 0)).isEmpty());  // not a channel message
        EXPECT_EQ(synth->close(), QString());
        EXPECT_FALSE(synth->send(pack(144, 60, 90)).isEmpty());
    }
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace varkan::test
