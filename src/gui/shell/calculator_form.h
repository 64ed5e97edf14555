#pragma once
// The calculator window kit. A calculator window is a grid of caption boxes ft(i), text
// boxes TextN with their unit captions, lists and buttons; it reads its boxes, calls one
// core function, writes its boxes and fills the report. The kit builds such a form from
// tables (construction), sets every wording from the text table (the caption routine),
// connects trapped handlers (single controls and control arrays), keeps pairs of boxes
// that show one value in two units in step, marks boxes whose text is not a number, and
// turns a table of report rows into the rows of the shared report.
//
// The reference window is src/gui/water/jacuzzi_window.cpp: copy its shape.
#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/common/trap.h"
#include "core/report/report_model.h"
#include "gui/shell/number_boxes.h"  // OnChange, reading and writing numbers in boxes

namespace varkan::gui {

// A colour written the classic way, &H00BBGGRR& (blue, green, red from the high byte down):
// ClassicColour(0x00FF80FF) is RGB(255, 128, 255).
QColor ClassicColour(std::uint32_t bgr);

// ---- Form tables -------------------------------------------------------------------

enum class BoxRole {
    Input,   // takes typing; drawn in the form's input colour, sunken; shows the not-a-number mark
    Result,  // locked: the calculation writes it
};

// One text box TextN: its design-time text, role, grid place and unit caption. The unit
// caption (a label named "TextN Unit", when not empty) takes the grid column after the box.
struct BoxSpec {
    int number;
    const char* initialText;
    BoxRole role;
    int row;
    int column;
    const char* unit = "";
};

// One caption box ft(index) showing text `text`, at its grid place.
struct CaptionSpec {
    int index;
    int text;
    int row;
    int column;
    int columnSpan = 1;
};

// One push button (or other button) whose caption is text `text`.
struct ButtonSpec {
    const char* name;
    int text;
    int row;
    int column;
    int columnSpan = 1;
    bool isDefault = false;  // pressed by Return anywhere in the window
};

// One list (combo box) at its grid place; its items are filled by the window.
struct ListSpec {
    const char* name;
    int row;
    int column;
    int columnSpan = 1;
};

// ---- Report row tables ----------------------------------------------------------------

// Where a report label or value comes from: the current text of a named control of the
// window (a caption box, text box, list or label), a text of the text table, or fixed text.
struct ReportSource {
    enum class Kind { Control, TextNumber, Fixed } kind;
    std::string name;  // control name, or the fixed text
    int number = 0;    // text number
};
ReportSource Ft(int index);        // caption box ft(index)
ReportSource Box(int number);      // text box TextN
ReportSource Control(const char* name);  // any control by name: "Combo1", "Fixture(3)"
ReportSource TextNo(int number);   // text N of the current language
ReportSource Fixed(std::string text);

// One report row: label, value and the unit appended to the value (" mm", with its space).
struct ReportRowSpec {
    ReportSource label;
    ReportSource value;
    const char* unit = "";
};

// ---- The form -------------------------------------------------------------------------

class CalculatorForm {
public:
    // Lays the window out as a fixed-size grid and names it; titleText is the number of the
    // window caption.
    CalculatorForm(QWidget* window, const QString& name, int titleText);

    void addBoxes(std::span<const BoxSpec> boxes, const QColor& inputColour);
    void addCaptions(std::span<const CaptionSpec> captions);
    void addButtons(std::span<const ButtonSpec> buttons);
    void addLists(std::span<const ListSpec> lists);
    // One box or list named freely, for control arrays (T1(3), Combo3(2)): as addBoxes and
    // addLists do for one entry. The unit caption of a box is named name + "Unit".
    QLineEdit* addBox(const QString& name, const char* initialText, BoxRole role, int row, int column,
                      const char* unit, const QColor& inputColour);
    QComboBox* addList(const QString& name, int row, int column, int columnSpan = 1);
    // Any other widget (a drawing, a frame of option buttons) at a grid place.
    void place(QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1);

    QWidget* window() const { return window_; }
    QGridLayout* grid() const { return grid_; }
    QLineEdit* box(int number) const;   // TextN; throws SubscriptOutOfRange for an unknown N
    QLineEdit* ft(int index) const;     // ft(index); throws likewise
    QComboBox* list(const char* name) const;
    QPushButton* button(const char* name) const;

    // The caption routine: window caption, every ft wording with the label font of text 199,
    // each grid column of captions as wide as its longest wording, the button captions.
    void applyCaptions();

    // The report rows of a table, label and value read now.
    std::vector<ReportItem> reportRows(std::span<const ReportRowSpec> rows) const;
    // The filling protocol: rows 0 to 2 (tool, time, date) and then these rows.
    void fillReport(std::span<const ReportRowSpec> rows) const;

private:
    QWidget* window_;
    QGridLayout* grid_;
    int titleText_;
    std::map<int, QLineEdit*> boxes_;
    std::map<int, QLineEdit*> captions_;
    std::map<int, int> captionTexts_;     // ft index -> text number
    std::map<int, int> captionColumns_;   // ft index -> grid column (single-column captions)
    std::vector<std::pair<QPushButton*, int>> buttons_;
    std::map<std::string, QComboBox*> lists_;
};

// Fills a list with the wordings of text numbers (or with given texts) without running its
// selection handler; the position is left at `current` (-1: none).
void FillList(QComboBox* list, std::initializer_list<int> textNumbers, int current = 0);
void FillList(QComboBox* list, const QStringList& items, int current = 0);

// ---- Trapped handlers -------------------------------------------------------------------
// OnChange (a box's change handler) is in number_boxes.h. Every handler runs inside the
// error trap: an error ends it with one run-log line of the given form. Setting a box's
// text or a list's position from code runs its handler too, as a user's action does, so
// handlers chain through the controls they set.

// A list's selection handler (the classic Click of a list).
template <class Window>
void OnPick(QComboBox* list, Window* window, void (Window::*handler)(), ErrorLine form = ErrorLine::Prefix) {
    QObject::connect(list, &QComboBox::currentIndexChanged, window,
                     [window, handler, form] { Trap(form, [window, handler] { (window->*handler)(); }); });
}

// A button's click handler.
template <class Window>
void OnClick(QAbstractButton* button, Window* window, void (Window::*handler)(), ErrorLine form = ErrorLine::Prefix) {
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler, form] { Trap(form, [window, handler] { (window->*handler)(); }); });
}

// The same two handlers logging a handler's own literal ("Error at Combo1_Click.
// Description: ") in place of a form; the literal must outlive the window.
template <class Window>
void OnPick(QComboBox* list, Window* window, void (Window::*handler)(), const char* literal) {
    QObject::connect(list, &QComboBox::currentIndexChanged, window,
                     [window, handler, literal] { Trap(literal, [window, handler] { (window->*handler)(); }); });
}

template <class Window>
void OnChange(QLineEdit* box, Window* window, void (Window::*handler)(), const char* literal) {
    QObject::connect(box, &QLineEdit::textChanged, window,
                     [window, handler, literal] { Trap(literal, [window, handler] { (window->*handler)(); }); });
}

// Control arrays: one handler for every element, given the element's index
// (S1(i), Combo3(k), T2(3)).
template <class Window>
void OnChangeAt(QLineEdit* box, int index, Window* window, void (Window::*handler)(int),
                ErrorLine form = ErrorLine::Prefix) {
    QObject::connect(box, &QLineEdit::textChanged, window, [window, handler, form, index] {
        Trap(form, [window, handler, index] { (window->*handler)(index); });
    });
}

template <class Window>
void OnPickAt(QComboBox* list, int index, Window* window, void (Window::*handler)(int),
              ErrorLine form = ErrorLine::Prefix) {
    QObject::connect(list, &QComboBox::currentIndexChanged, window, [window, handler, form, index] {
        Trap(form, [window, handler, index] { (window->*handler)(index); });
    });
}

// ---- Paired unit boxes ------------------------------------------------------------------

// Two boxes that show one value in two units. A change of the source side writes the
// partner through the given conversion (which reads the changed box and returns the
// partner's value, rounded as shown). The source is set by the caller (option buttons) or
// by a click on a box; before that both sides may be writable, and then each side's change
// writes the other. Each side may have more to do when its box changes (`then`, run after
// the conversion, whichever box is the source, inside the same trap: one line per fault).
//
// One exchange per edit: a pair never writes into a box whose change is still being passed
// on (the box the user typed into, or any box earlier in the same chain of pairs), so the
// typed text stays exactly as typed, the partner is converted once, and no chain of pairs
// can feed itself.
class UnitPair : public QObject {
public:
    using Conversion = std::function<double(const QLineEdit* changed)>;
    struct Side {
        QLineEdit* box;
        Conversion toPartner;            // empty: this side never writes its partner
        std::function<void()> then = {};  // the rest of the box's change handler
    };
    // Neither: both take typing and neither writes its partner (a pair whose source is
    // chosen by a click and converts nothing before).
    enum class Source { Both, First, Second, Neither };

    UnitPair(Side first, Side second, ErrorLine form = ErrorLine::Prefix);

    // First / Second: that box takes typing and is drawn sunken, its partner is locked and
    // flat. Both: both take typing, their frames as they are.
    void setSource(Source source);
    Source source() const { return source_; }
    // From now on a click on either box makes it the source.
    void chooseSourceByClick();

    QLineEdit* first() const { return first_.box; }
    QLineEdit* second() const { return second_.box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(const Side& from, QLineEdit* to, Source needed);

    Side first_;
    Side second_;
    ErrorLine form_;
    Source source_ = Source::Both;
};

// ---- The not-a-number mark ---------------------------------------------------------------

// From now on the box shows a warning mark inside it while its text is not a number by the
// strict reading (empty, letters, "12,5"); the mark's tooltip says how the calculation reads
// the text (the lenient reading). Changes no value, colour or run-log line. Input boxes of a
// CalculatorForm get it automatically.
void MarkUnreadableNumbers(QLineEdit* box);
// True while the box shows the mark.
bool ShowsNotANumber(const QLineEdit* box);

}  // namespace varkan::gui
