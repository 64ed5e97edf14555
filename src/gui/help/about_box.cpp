/*
 * Builds the About dialog and drives its animation. The constructor lays out the picture and three
 * text lines, creates four timers and calls load. load captions the box, stops the help browser's
 * timer, seeds the figure parameters from the clock and lists the MIDI devices; selecting the
 * first device makes pickDevice open it. Timer1's drawTick advances the shared counter, draws one
 * line and refreshes intervals_, which each voice tick then applies to its own timer. done stops
 * everything once and queues the about page in the help browser; the destructor closes MIDI again,
 * which does nothing when it is already closed.
 */
#include "gui/help/about_box.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <random>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "core/common/version.h"
#include "gui/help/browser_window.h"
#include "gui/help/midi.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"
#include "gui/shell/main_window.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

const QString kContactAddress = QStringLiteral("contact@rivurov.example.org");

QString Site() { return FromStd(std::string(kMakerSite)); }
QString AboutPage() { return Site() + QStringLiteral("about-me"); }

// Layout of the box in layout units: the picture at the top, three lines of text below it.
constexpr int kWidth = 5895;
constexpr int kHeight = 4800;
constexpr int kPictureWidth = 5655;
constexpr int kPictureHeight = 3615;
constexpr int kMargin = 120;
constexpr int kLineHeight = 300;
constexpr int kListWidth = 1215;
constexpr int kListHeight = 1035;

// Timer1 draws every 5 ms; Timer2 and Timer3 start at 1000 and 100 ms; Timer4 waits for
// the first drawing tick to give it an interval.
constexpr int kDrawingInterval = 5;
constexpr int kFirstIntervals[2] = {1000, 100};

}  // namespace

// The image is sized once from layout units and filled white, and the widget is fixed to that
// size, so the image maps one to one onto the widget.
FigurePicture::FigurePicture(QWidget* parent)
    : QWidget(parent), image_(Px(kPictureWidth), Px(kPictureHeight), QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Picture1"));
    image_.fill(Qt::white);
    setFixedSize(image_.size());
}

// Paints onto the persistent image, one pixel wide and without antialiasing, so earlier lines
// stay; update then schedules a repaint that copies the whole image.
void FigurePicture::drawLine(const Segment& line, const Rgb& colour) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour.red, colour.green, colour.blue), 1));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    update();
}

void FigurePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      picture1_(new FigurePicture(this)),
      rights_(MakeLabelBox(this, QStringLiteral("ft"), 1)),
      label2_(new QLabel(this)),
      label3_(new QLabel(this)),
      list1_(new QListWidget(this)) {
    setObjectName(QStringLiteral("abfr"));
    setFixedSize(Px(kWidth), Px(kHeight));
    SetColours(this, QColor(255, 255, 255));

    // This centres the picture horizontally. In layout units, 5895 − 5655 = 240 leaves 120 on each
    // side, the same as kMargin. The text lines reuse this left edge and width so they align under
    // the picture.
    const int left = (width() - picture1_->width()) / 2;
    picture1_->move(left, Px(kMargin));
    // The first line sits half a margin below the picture, and each later line steps down by
    // kLineHeight, so the three lines take 900 units.
    int top = picture1_->y() + picture1_->height() + Px(kMargin) / 2;
    for (QWidget* line : textLines()) {
        line->setGeometry(left, top, picture1_->width(), Px(kLineHeight));
        top += Px(kLineHeight);
    }
    const QColor white(255, 255, 255);
    SetColours(rights_, white);
    rights_->setAlignment(Qt::AlignCenter);

    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setText(Site());
    label2_->setAlignment(Qt::AlignCenter);
    const QColor blue(0, 0, 192);
    SetColours(label2_, white, &blue);
    QFont underlined = label2_->font();
    underlined.setUnderline(true);
    label2_->setFont(underlined);
    label2_->setCursor(Qt::PointingHandCursor);
    // The label acts as a link: eventFilter turns a left-button release over it into
    // openAboutPage.
    label2_->installEventFilter(this);

    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setText(kContactAddress);
    label3_->setAlignment(Qt::AlignCenter);

    // The device list works out of sight, beyond the box's right edge.
    list1_->setObjectName(QStringLiteral("List1"));
    // An x beyond width() puts the list outside the visible box. It still holds the device items
    // and still raises currentRowChanged.
    list1_->setGeometry(width() + Px(kMargin), 0, Px(kListWidth), Px(kListHeight));
    // Choosing a row opens that device, so load's setCurrentRow(0) opens the first entry.
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { pickDevice(); });

    // timers_[0 ... 3] are what timer(1) ... timer(4) return.
    for (int i = 0; i < 4; ++i) {
        timers_[static_cast<std::size_t>(i)] = new QTimer(this);
        timers_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
    }
    connect(timer(1), &QTimer::timeout, this, &AboutBox::drawTick);
    // Voices 0, 1 and 2 are driven by Timer2, Timer3 and Timer4.
    for (int voice = 0; voice < 3; ++voice)
        connect(timer(voice + 2), &QTimer::timeout, this, [this, voice] { voiceTick(voice); });
    // Only the first two voices start here, with fixed intervals. intervals_[2] stays 0 until
    // drawTick fills it and starts Timer4.
    for (int voice = 0; voice < 2; ++voice) {
        intervals_[static_cast<std::size_t>(voice)] = kFirstIntervals[voice];
        timer(voice + 2)->start(kFirstIntervals[voice]);
    }
    load();
}

AboutBox::~AboutBox() { MidiClose(); }

std::array<QWidget*, 3> AboutBox::textLines() const { return {rights_, label2_, label3_}; }

void AboutBox::captions() {
    AppendRunLog(Text(1823));
    setWindowTitle(Tx(143) + QLatin1Char(' ') + FromStd(std::string(kProgramVersion)));
    rights_->setText(Tx(147));
    for (QWidget* label : textLines()) ApplyLabelFont(label);
    // Persian mirrors the whole box, and the two address labels are then set back to left to
    // right.
    setLayoutDirection(CurrentLanguage == Persian ? Qt::RightToLeft : Qt::LeftToRight);
    // The addresses read left to right in every language (a right-to-left line would move
    // the site address's final "/" to its front).
    label2_->setLayoutDirection(Qt::LeftToRight);
    label3_->setLayoutDirection(Qt::LeftToRight);
}

void AboutBox::load() {
    Trap(ErrorLine::Prefix, [this] {
        captions();
        if (BrowserWindow* browser = BrowserWindow::instance()) browser->stop();
        // Starting Timer1 before parameters_ is set does no harm: its timeout cannot run until
        // load returns to the event loop.
        timer(1)->start(kDrawingInterval);
        // Seeding from the clock's milliseconds gives each opening a different figure.
        // DrawFigureParameters draws as many values in [0, 1) as it needs from the lambda.
        std::mt19937 generator(static_cast<std::mt19937::result_type>(AppServices().clock->now().toMSecsSinceEpoch()));
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const QSize size = picture1_->image().size();
        parameters_ = DrawFigureParameters(size.width(), size.height(), [&] { return unit(generator); });
        counter_ = 1;
        // The list is filled with its signals blocked, so no device opens until setCurrentRow
        // emits currentRowChanged.
        MidiListDevices(list1_);
        if (list1_->count() > 0) list1_->setCurrentRow(0);
    });
}

void AboutBox::pickDevice() {
    Trap(ErrorLine::Prefix, [this] {
        const QListWidgetItem* item = list1_->currentItem();
        // The item data is -1 for the mapper or the device index. MidiOpen closes any output that
        // is already open first.
        if (item) MidiOpen(item->data(Qt::UserRole).toInt());
    });
}

void AboutBox::drawTick() {
    Trap(ErrorLine::Prefix, [this] {
        // The counter is raised before it is used, so the first tick after load works with 2.
        ++counter_;
        const Rgb colour = FigureColour(parameters_, counter_);
        intervals_ = VoiceIntervals(parameters_, counter_);
        // Timer4 is started only once, by the first tick after load, and never after done. Later
        // intervals reach it through voiceTick.
        if (!unloaded_ && !timer(4)->isActive()) timer(4)->start(intervals_[2]);
        const QSize size = picture1_->image().size();
        picture1_->drawLine(FigureLine(parameters_, counter_, size.width(), size.height()), colour);
    });
}

void AboutBox::voiceTick(int voice) {
    Trap(ErrorLine::Prefix, [&] {
        const Voice& v = kVoices.at(static_cast<std::size_t>(voice));
        int& last = lastNote_.at(static_cast<std::size_t>(voice));
        // Silences this voice's previous note before playing the next. lastNote_ starts at 0, so
        // the first tick sends a note-off for note 0.
        MidiNoteOff(v.channel, last);
        MidiSetInstrument(v.channel, 0, v.program);
        const Note note = VoiceNote(voice, parameters_, counter_);
        last = note.note;
        MidiNoteOn(v.channel, note.note, note.velocity);
        // The interval the drawing counter gave applies from this tick on (setting it on a
        // running timer restarts its count, so the drawing tick itself leaves the timer alone).
        QTimer* t = timer(voice + 2);
        const int wanted = intervals_.at(static_cast<std::size_t>(voice));
        // Zero intervals are ignored, and the timer is re-timed only when the value changed, so
        // its count is not restarted needlessly.
        if (t->isActive() && wanted > 0 && t->interval() != wanted) t->setInterval(wanted);
    });
}

void AboutBox::openAboutPage() {
    Trap(ErrorLine::Prefix, [] { OpenAddress(AboutPage()); });
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label2_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click: the left button released over the link.
        if (mouse->button() == Qt::LeftButton && label2_->rect().contains(mouse->position().toPoint())) openAboutPage();
    }
    // The event is still passed on, so the label's normal handling continues.
    return QDialog::eventFilter(watched, event);
}

void AboutBox::done(int result) {
    // unloaded_ makes a second done skip the cleanup. Stopping the timers first means no tick runs
    // after MIDI closes.
    if (!unloaded_) {
        unloaded_ = true;
        for (QTimer* t : timers_) t->stop();
        Trap(ErrorLine::Prefix, [] {
            MidiClose();
            ShowHelpPage(AboutPage());
        });
    }
    QDialog::done(result);
}

// Each trigger builds a new box on the stack and runs it modally; when exec returns the box is
// destroyed, which closes MIDI. The lambda's reference to mainWindow is used only while that
// window lives, since the window is the connection's context.
void InstallAboutBox(MainWindow& mainWindow) {
    QAction* about = mainWindow.action(QStringLiteral("about"));
    about->setEnabled(true);
    QObject::connect(about, &QAction::triggered, &mainWindow, [&mainWindow] {
        AboutBox box(&mainWindow);
        box.exec();
    });
}

}  // namespace varkan::gui
