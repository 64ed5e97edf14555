/*
 * Builds and drives the expression calculator window. The constructor lays out the controls, sets
 * the captions and starts in radians. Command1, or Enter anywhere in the window, runs calculate,
 * which compiles the text with the window's one parser, shows the value or the error in Label1,
 * fills the report and then redraws the plot. The plot appears only when compiling succeeded and
 * the expression has exactly one variable, sampled between plotFrom and plotTo. Releasing the
 * mouse on either footer box opens the help page.
 */
#include "gui/parser/parser_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "core/parser/curve_samples.h"
#include "gui/parser/expression_plot.h"
#include "core/report/report_model.h"
#include "gui/report/window_capture.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

const QString kExpressionTip = QStringLiteral("Expression evaluator");

// Colours of the form (red, green, blue).
const QColor kExpressionBackground(255, 255, 192);  // light yellow
const QColor kExpressionText(0, 128, 0);            // green
const QColor kResultText(128, 0, 128);              // purple
const QColor kMessageText(255, 0, 0);               // red
const QColor kRightsText(192, 64, 0);               // brown
const QColor kHelpText(0, 0, 192);                  // blue

// Both WindowText (for labels) and Text (for line edits) are set, so this one helper colours
// either kind of widget.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

void SetTahoma(QWidget* widget) {
    QFont f = widget->font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    widget->setFont(f);
}

}  // namespace

Parser::Parser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Parser"));
    // The controls must exist before captions writes their texts.
    buildControls();
    // Opening: the help page, the wording, then radians.
    ShowHelpPage(Tx(1867));
    captions();
    // setChecked emits no clicked signal, so the parser's unit is set directly to match the
    // checked button.
    parser_.AngleUnit("RAD");
    option1_->setChecked(true);
    // Ctrl+S reaches the window when the control with the focus does not take it.
    InstallCaptureKey(this, KeyOrder::AfterControls);
}

void Parser::buildControls() {
    expt_ = MakeTextBox(this, QStringLiteral("expt"));
    SetColours(expt_, kExpressionBackground, &kExpressionText);
    expt_->setToolTip(kExpressionTip);

    rest_ = MakeTextBox(this, QStringLiteral("rest"), QStringLiteral("0"), true);
    rest_->setAlignment(Qt::AlignCenter);
    SetTextColour(rest_, kResultText);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setMinimumHeight(Px(500));
    SetTextColour(label1_, kMessageText);

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &Parser::calculate);

    // The angle unit captions are the same in every language.
    frame1_ = new QGroupBox(QStringLiteral("Angle Unit"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* angles = new QHBoxLayout(frame1_);
    struct AngleOption {
        // A reference to the member pointer, so the loop below fills option1_ to option3_.
        QRadioButton*& button;
        const char* name;
        const char* caption;
        const char* unit;
    };
    for (const AngleOption& o : {AngleOption{option1_, "Option1", "Rad", "RAD"},
                                 AngleOption{option2_, "Option2", "Deg", "DEG"},
                                 AngleOption{option3_, "Option3", "Grad", "GRAD"}}) {
        o.button = new QRadioButton(QString::fromLatin1(o.caption), frame1_);
        o.button->setObjectName(QString::fromLatin1(o.name));
        const char* unit = o.unit;
        // unit points to a string literal, so capturing the pointer stays valid for the life of
        // the button.
        connect(o.button, &QRadioButton::clicked, this, [this, unit] { chooseAngleUnit(unit); });
        angles->addWidget(o.button);
    }
    angles->addStretch();

    // The plot's range: "from <= x <= to"; the middle label names the plotted variable.
    plotFrom_ = MakeTextBox(this, QStringLiteral("plotFrom"), QStringLiteral("0"));
    plotTo_ = MakeTextBox(this, QStringLiteral("plotTo"), QStringLiteral("10"));
    for (QLineEdit* box : {plotFrom_, plotTo_}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(Px(1200));
        box->setToolTip(kExpressionTip);
    }
    plotVariable_ = new QLabel(QStringLiteral("\u2264 x \u2264"), this);
    plotVariable_->setObjectName(QStringLiteral("plotVariable"));
    plot_ = new ExpressionPlot(this);

    ft1_ = MakeLabelBox(this, QStringLiteral("ft"), 1);
    ft1_->setAlignment(Qt::AlignCenter);
    SetTextColour(ft1_, kRightsText);
    SetTahoma(ft1_);
    ft1_->setToolTip(kExpressionTip);
    ft2_ = MakeLabelBox(this, QStringLiteral("ft"), 2);
    ft2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(ft2_, kHelpText);
    SetTahoma(ft2_);
    ft2_->setCursor(Qt::PointingHandCursor);
    // Mouse releases on these boxes reach eventFilter, which opens the help page.
    for (QLineEdit* box : {ft1_, ft2_}) box->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(expt_);
    layout->addWidget(rest_);
    layout->addWidget(label1_);
    auto* controls = new QHBoxLayout();
    controls->addWidget(frame1_, 1);
    controls->addWidget(command1_, 0, Qt::AlignBottom);
    layout->addLayout(controls);
    // "from <= x <= to" reads left to right in every language.
    auto* rangeRow = new QWidget(this);
    rangeRow->setLayoutDirection(Qt::LeftToRight);
    auto* range = new QHBoxLayout(rangeRow);
    range->setContentsMargins(0, 0, 0, 0);
    range->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{plotFrom_, plotVariable_, plotTo_}) range->addWidget(w);
    range->addStretch();
    layout->addWidget(rangeRow);
    layout->addWidget(plot_, 1);
    layout->addWidget(ft1_);
    layout->addWidget(ft2_);
    setFixedSize(Px(6300), Px(7200));
}

void Parser::captions() {
    ShowHelpPage(Tx(1867));
    AppendRunLog(Text(1875) + Text(1735));
    setWindowTitle(Tx(1875));
    ft1_->setText(Tx(147));
    ft2_->setText(Tx(115));
    command1_->setText(Tx(51));
    ApplyLabelFont(command1_);
    ApplyLabelFont(ft1_);
}

void Parser::chooseAngleUnit(const char* unit) { parser_.AngleUnit(unit); }

void Parser::calculate() {
    bool compiled = false;
    try {
        // compiled lives outside the try, so drawPlot still knows compiling succeeded even when
        // Eval or the report throws afterwards.
        compiled = parser_.StoreExpression(ToStd(expt_->text()));
        if (!compiled) {
            // On a compile error, rest_ keeps its previous value and only Label1 changes.
            showFailure(parser_.ErrorDescription());
        } else {
            rest_->setText(FromStd(NumberText(parser_.Eval())));
            label1_->setText(expt_->text() + QStringLiteral(" = ") + rest_->text());
            fillReport();
        }
    } catch (const ExpressionParserError&) {
        // Parser errors take their text from ErrorDescription rather than from the exception.
        showFailure(parser_.ErrorDescription());
    } catch (const std::exception& e) {
        // Not an evaluation error (the report, say): its own description, so that the
        // line never reads "Error: " with nothing after it.
        showFailure(e.what());
    } catch (...) {
        showFailure("Unknown error");
    }
    // Runs after every outcome, so a failed compile also clears an old plot.
    drawPlot(compiled);
}

// Every failure line starts with the same prefix text, Tx(323), followed by the description.
void Parser::showFailure(const std::string& description) { label1_->setText(Tx(323) + FromStd(description)); }

void Parser::fillReport() {
    // Neither of the first two buttons checked means Gradian.
    const char* angle = option1_->isChecked() ? "Radian" : option2_->isChecked() ? "Degree" : "Gradian";
    FillReport(ToStd(windowTitle()), {{ToStd(expt_->text()), ToStd(rest_->text())}, {ToStd(frame1_->title()), angle}});
}

void Parser::drawPlot(bool compiled) {
    // No variable or two or more variables clears the plot.
    if (!compiled || parser_.VarTop() != 1) {
        plot_->clear();
        return;
    }
    const QString variable = FromStd(parser_.VarName(1));
    // The label is updated before the range is read, so an unreadable range still shows the
    // variable's name.
    plotVariable_->setText(QStringLiteral("\u2264 ") + variable + QStringLiteral(" \u2264"));
    try {
        // An unreadable end throws, and the message is shown in the plot instead of a curve; "abc"
        // in plotFrom does this.
        const double from = ReadStrict(ToStd(plotFrom_->text()));
        const double to = ReadStrict(ToStd(plotTo_->text()));
        // kPlotIntervals of 300 gives 301 sample points from the first end to the second.
        plot_->setCurve(SampleCurve(parser_, from, to, kPlotIntervals), variable);
    } catch (const std::exception& e) {
        plot_->setMessage(Tx(323) + FromStd(e.what()));
    }
}

bool Parser::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on, so the box keeps its normal mouse handling.
    if ((watched == ft1_ || watched == ft2_) && event->type() == QEvent::MouseButtonRelease) ShowHelpPage(Tx(1867));
    return QWidget::eventFilter(watched, event);
}

void Parser::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Going through click runs the same calculate as a mouse press on Command1.
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varkan::gui
