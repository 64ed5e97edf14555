/*
 * Builds a calculator window's grid from tables of boxes, captions, buttons and lists, and keeps
 * each control in maps keyed by number, index or name, so that box(), ft(), list() and button()
 * can find it again. Wordings stay empty until applyCaptions runs: it sets the title, captions and
 * button texts from the text table, then resizes the caption columns. Report rows are read from
 * controls by object name at the moment they are built. UnitPair keeps two boxes converting into
 * each other, and a chain shared by all pairs stops any write-back loop. The not-a-number mark
 * re-checks an input box each time its text changes.
 */
#include "gui/shell/calculator_form.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "gui/shell/form.h"

namespace varkan::gui {

// The low byte is red, the next is green and the third is blue; bits 24 to 31 are ignored. For
// example, 0x000000FF gives pure red (255, 0, 0).
QColor ClassicColour(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// ---- Report sources -----------------------------------------------------------------------

ReportSource Ft(int index) { return {ReportSource::Kind::Control, ToStd(ControlName(QStringLiteral("ft"), index))}; }
// Builds the same "TextN" name that addBoxes gives its boxes, so Box(3) finds the box added as
// number 3.
ReportSource Box(int number) { return {ReportSource::Kind::Control, "Text" + std::to_string(number)}; }
ReportSource Control(const char* name) { return {ReportSource::Kind::Control, name}; }
// Only the number is used; the name stays empty.
ReportSource TextNo(int number) { return {ReportSource::Kind::TextNumber, {}, number}; }
// The fixed text is carried in the name field, which ShownText returns as it is.
ReportSource Fixed(std::string text) { return {ReportSource::Kind::Fixed, std::move(text)}; }

namespace {

// The text a control shows: a box's text, a list's current item, a label's or button's caption.
std::string ShownText(const QWidget* window, const ReportSource& source) {
    // Text numbers and fixed texts never touch the window; only Control goes on to the lookup by
    // name.
    switch (source.kind) {
        case ReportSource::Kind::TextNumber: return Text(source.number);
        case ReportSource::Kind::Fixed: return source.name;
        case ReportSource::Kind::Control: break;
    }
    const QString name = FromStd(source.name);
    // findChild searches all descendants for the object name and returns null when there is no
    // match. A null pointer fails every cast below and ends at the throw.
    const QWidget* control = window->findChild<QWidget*>(name);
    // Caption boxes ft(i) are line edits, so they are read through this branch as well.
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return ToStd(box->text());
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return ToStd(list->currentText());
    if (const auto* label = qobject_cast<const QLabel*>(control)) return ToStd(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return ToStd(button->text());
    // Also reached for a control found under the name but of another type, such as a widget added
    // with place().
    throw Error(ErrorCode::SubscriptOutOfRange, "No control " + source.name);
}

// Returns the mapped pointer. A missing key throws SubscriptOutOfRange with no message, unlike
// ShownText, whose error names the control.
template <class Map>
auto Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    if (found == map.end()) throw Error(ErrorCode::SubscriptOutOfRange);
    return found->second;
}

}  // namespace

// ---- The form ----------------------------------------------------------------------------

CalculatorForm::CalculatorForm(QWidget* window, const QString& name, int titleText)
    : window_(window), grid_(new QGridLayout(window)), titleText_(titleText) {
    window->setObjectName(name);
    grid_->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: the window keeps the size of its form
}

// A repeated number replaces the map entry, so box(N) returns the later box, while both boxes stay
// in the grid.
void CalculatorForm::addBoxes(std::span<const BoxSpec> boxes, const QColor& inputColour) {
    for (const BoxSpec& entry : boxes) {
        boxes_[entry.number] = addBox(QStringLiteral("Text%1").arg(entry.number), entry.initialText, entry.role,
                                      entry.row, entry.column, entry.unit, inputColour);
    }
}

// Unlike addBoxes, this does not record the box in boxes_. A freely named box is reached only
// through the returned pointer, never through box(N).
QLineEdit* CalculatorForm::addBox(const QString& name, const char* initialText, BoxRole role, int row, int column,
                                  const char* unit, const QColor& inputColour) {
    const bool input = role == BoxRole::Input;
    // A Result box is created read-only, because locked is the opposite of input.
    QLineEdit* box = MakeTextBox(window_, name, QString::fromUtf8(initialText), !input);
    // Every box gets a frame, whatever its role; only input boxes get the colour and the mark.
    SetSunken(box, true);
    if (input) {
        SetColours(box, inputColour);
        MarkUnreadableNumbers(box);
    }
    grid_->addWidget(box, row, column);
    // unit must not be null: the empty default "" means no caption. When a caption exists it takes
    // column + 1, so the table must leave that cell free.
    if (unit[0] != '\0') {
        auto* caption = new QLabel(QString::fromUtf8(unit), window_);
        caption->setObjectName(name + QStringLiteral("Unit"));
        grid_->addWidget(caption, row, column + 1);
    }
    return box;
}

// Each caption is created blank. Its text number is stored and the wording is set by
// applyCaptions. Only single-column captions are recorded by column, so they can later be sized
// together with their column.
void CalculatorForm::addCaptions(std::span<const CaptionSpec> captions) {
    for (const CaptionSpec& entry : captions) {
        QLineEdit* caption = MakeLabelBox(window_, QStringLiteral("ft"), entry.index);
        captions_[entry.index] = caption;
        captionTexts_[entry.index] = entry.text;
        if (entry.columnSpan == 1) captionColumns_[entry.index] = entry.column;
        grid_->addWidget(caption, entry.row, entry.column, 1, entry.columnSpan);
    }
}

namespace {

// Return or Enter anywhere in the window presses its default button, as in a dialog (a text
// box passes these keys on to its window).
class DefaultButtonKey : public QObject {
public:
    DefaultButtonKey(QWidget* window, QPushButton* button) : QObject(window), button_(button) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // click() emits clicked, so the handler connected with OnClick runs just as it does for a
        // mouse click.
        button_->click();
        // Returning true consumes the key, so the window does not handle it any further.
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

// Buttons keep the order in which they were added. This order is both the search order of button()
// and the order in which applyCaptions sets their texts.
void CalculatorForm::addButtons(std::span<const ButtonSpec> buttons) {
    for (const ButtonSpec& entry : buttons) {
        auto* button = new QPushButton(window_);
        button->setObjectName(QString::fromUtf8(entry.name));
        button->setDefault(entry.isDefault);
        if (entry.isDefault) new DefaultButtonKey(window_, button);
        buttons_.emplace_back(button, entry.text);
        grid_->addWidget(button, entry.row, entry.column, 1, entry.columnSpan);
    }
}

// Every list goes through addList, so every list draws its items in reading order.
void CalculatorForm::addLists(std::span<const ListSpec> lists) {
    for (const ListSpec& entry : lists) addList(QString::fromUtf8(entry.name), entry.row, entry.column, entry.columnSpan);
}

namespace {

// Items shown in their own reading order: a Latin-led item such as "2 in.- 50" inside a
// right-to-left form would otherwise be reordered ("in.- 50 2"). Only the drawing changes;
// the items' texts, which the windows compute with, stay as they are.
class ReadingOrderItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the option's drawn text is wrapped; the model's item text stays unchanged.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = InReadingOrder(option->text);
    }
};

class ReadingOrderList : public QComboBox {
public:
    explicit ReadingOrderList(QWidget* parent) : QComboBox(parent) { setItemDelegate(new ReadingOrderItems(this)); }

protected:
    // Draws in two steps: first the frame and arrow, then the label with a wrapped copy of the
    // current text. currentText() still returns the plain item, and that is the text ShownText
    // puts into reports.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = InReadingOrder(option.currentText);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

}  // namespace

// lists_ is keyed by name, so a repeated name replaces the earlier entry.
QComboBox* CalculatorForm::addList(const QString& name, int row, int column, int columnSpan) {
    auto* list = new ReadingOrderList(window_);
    list->setObjectName(name);
    lists_[ToStd(name)] = list;
    grid_->addWidget(list, row, column, 1, columnSpan);
    return list;
}

void CalculatorForm::place(QWidget* widget, int row, int column, int rowSpan, int columnSpan) {
    grid_->addWidget(widget, row, column, rowSpan, columnSpan);
}

QLineEdit* CalculatorForm::box(int number) const { return Lookup(boxes_, number); }
QLineEdit* CalculatorForm::ft(int index) const { return Lookup(captions_, index); }
// The name is converted to std::string because that is the key type of lists_.
QComboBox* CalculatorForm::list(const char* name) const { return Lookup(lists_, std::string(name)); }

// A linear search by object name in the order the buttons were added, so the first match wins. A
// name that is not found throws.
QPushButton* CalculatorForm::button(const char* name) const {
    for (const auto& [button, text] : buttons_)
        if (button->objectName() == QLatin1String(name)) return button;
    throw Error(ErrorCode::SubscriptOutOfRange);
}

// Each wording is set before the fonts and widths are measured, so the column widths follow the
// new texts.
void CalculatorForm::applyCaptions() {
    window_->setWindowTitle(Tx(titleText_));
    std::map<int, QList<QLineEdit*>> columns;
    for (const auto& [index, caption] : captions_) {
        // at() cannot miss here, because addCaptions fills captionTexts_ for every entry of
        // captions_.
        caption->setText(Tx(captionTexts_.at(index)));
        ApplyLabelFont(caption);
        const auto column = captionColumns_.find(index);
        if (column != captionColumns_.end()) columns[column->second] << caption;
        else caption->setMinimumWidth(TextWidthNeeded(caption));  // a caption across columns
    }
    // Every caption in one grid column gets the same minimum width, sized from the widest text in
    // that column.
    for (const auto& [column, captions] : columns) FitLabelColumn(captions);
    for (const auto& [button, text] : buttons_) button->setText(Tx(text));
    // With the fixed-size constraint, activating the layout makes the window take its new size
    // right away.
    if (grid_) grid_->activate();
}

// Reads every source now, and a throw from any source discards the whole list. For example, with
// label Ft(2), value Box(5) and unit " mm", a box showing "12.5" gives the value "12.5 mm".
std::vector<ReportItem> CalculatorForm::reportRows(std::span<const ReportRowSpec> rows) const {
    std::vector<ReportItem> items;
    items.reserve(rows.size());
    for (const ReportRowSpec& row : rows)
        items.push_back({ShownText(window_, row.label), ShownText(window_, row.value) + row.unit});
    return items;
}

void CalculatorForm::fillReport(std::span<const ReportRowSpec> rows) const {
    // The report heading is the window's current title, so it is empty until applyCaptions has
    // run.
    FillReport(ToStd(window_->windowTitle()), reportRows(rows));
}

// Each text number is turned into its wording in the current language, keeping the given order.
void FillList(QComboBox* list, std::initializer_list<int> textNumbers, int current) {
    QStringList items;
    for (int number : textNumbers) items << Tx(number);
    FillList(list, items, current);
}

void FillList(QComboBox* list, const QStringList& items, int current) {
    // Blocking signals keeps currentIndexChanged from reaching OnPick handlers during clear,
    // addItems and setCurrentIndex; the blocker restores signals when it goes out of scope.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(current);
}

// ---- Paired unit boxes -------------------------------------------------------------------

namespace {

// The boxes whose change is being passed on right now, innermost last: the chain of one edit.
std::vector<const QLineEdit*>& Exchange() {
    // A single static chain shared by all UnitPairs, so a chain of edits is detected across
    // different pairs.
    static std::vector<const QLineEdit*> boxes;
    return boxes;
}

}  // namespace

// The pair is a child of the first box and is deleted with it. textChanged fires on writes from
// code too, so a write to the partner comes back here through the partner's own connection.
UnitPair::UnitPair(Side first, Side second, ErrorLine form)
    : QObject(first.box), first_(std::move(first)), second_(std::move(second)), form_(form) {
    connect(first_.box, &QLineEdit::textChanged, this, [this] { changed(first_, second_.box, Source::First); });
    connect(second_.box, &QLineEdit::textChanged, this, [this] { changed(second_, first_.box, Source::Second); });
}

// Trace with source Both and the user typing in the first box. The first box is pushed, and
// writing the second box re-enters here for the second side. That call finds the first box already
// in the chain, so it writes nothing and runs the second side's then. The first box is then
// popped, and the first side's then runs last.
void UnitPair::changed(const Side& from, QLineEdit* to, Source needed) {
    Trap(form_, [&] {
        auto& exchange = Exchange();
        // With source Neither, needed (always First or Second) never matches, so nothing is
        // written. An empty toPartner never writes either.
        const bool writes = from.toPartner && (source_ == Source::Both || source_ == needed) &&
                            std::find(exchange.begin(), exchange.end(), to) == exchange.end();
        if (writes) {
            exchange.push_back(from.box);
            // The destructor pops the entry even when the conversion or SetNumberText throws,
            // before Trap catches the error, so the chain never keeps a stale entry.
            struct Done {
                ~Done() { Exchange().pop_back(); }
            } done;
            SetNumberText(to, from.toPartner(from.box));
        }
        // Runs whether or not a write took place, including on the locked side and with Neither.
        if (from.then) from.then();
    });
}

void UnitPair::setSource(Source source) {
    source_ = source;
    switch (source) {
        // Both and Neither only unlock the two boxes; their frames are left as they are.
        case Source::Both:
        case Source::Neither:
            first_.box->setReadOnly(false);
            second_.box->setReadOnly(false);
            break;
        case Source::First:
            SetUnitSide(first_.box, UnitSide::Source);
            SetUnitSide(second_.box, UnitSide::Derived);
            break;
        case Source::Second:
            SetUnitSide(first_.box, UnitSide::Derived);
            SetUnitSide(second_.box, UnitSide::Source);
            break;
    }
}

void UnitPair::chooseSourceByClick() {
    first_.box->installEventFilter(this);
    second_.box->installEventFilter(this);
}

// A press on a box makes it the source even when it already is. Returning false lets the press go
// on to the box, so the cursor is still placed.
bool UnitPair::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == first_.box) setSource(Source::First);
        if (watched == second_.box) setSource(Source::Second);
    }
    return false;
}

// ---- The not-a-number mark -----------------------------------------------------------------

namespace {

constexpr char kMarkProperty[] = "notANumber";
constexpr char kMarkAction[] = "notANumberMark";

// The strict reading only decides whether the mark shows; its value is discarded.
void UpdateMark(QLineEdit* box, QAction* mark) {
    const std::string text = ToStd(box->text());
    bool unreadable = false;
    try {
        ReadStrict(text);
    } catch (const std::exception&) {
        unreadable = true;  // not a number, or one beyond the double range
    }
    box->setProperty(kMarkProperty, unreadable);
    mark->setVisible(unreadable);
    // When the text becomes readable again the mark is hidden, and its old tooltip is kept.
    if (!unreadable) return;
    // How the calculation reads it: the lenient reading, or the error it meets.
    std::string readAs;
    try {
        readAs = NumberText(ReadLenient(text));
    } catch (const std::exception& e) {
        readAs = "(" + std::string(e.what()) + ")";
    }
    QString tip = Tx(kNotANumberText);
    // The "{0}" placeholder in the text-table wording is replaced by the lenient reading or by the
    // error message in parentheses.
    tip.replace(QStringLiteral("{0}"), FromStd(readAs));
    mark->setToolTip(tip);
}

}  // namespace

// The mark is a child action of the box. Because the mark is the connection context, the update
// stops once the mark is destroyed.
void MarkUnreadableNumbers(QLineEdit* box) {
    auto* mark = new QAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), box);
    mark->setObjectName(QString::fromLatin1(kMarkAction));
    box->addAction(mark, QLineEdit::TrailingPosition);
    QObject::connect(box, &QLineEdit::textChanged, mark, [box, mark] { UpdateMark(box, mark); });
    // Runs once at once, so a box that already holds text, as boxes made by addBox do, shows the
    // right mark from the start.
    UpdateMark(box, mark);
}

// Both the mark's visibility and the property must hold. A box that never got a mark returns
// false.
bool ShowsNotANumber(const QLineEdit* box) {
    const auto* mark = box->findChild<QAction*>(QString::fromLatin1(kMarkAction));
    return mark && mark->isVisible() && box->property(kMarkProperty).toBool();
}

}  // namespace varkan::gui
