// "Save report" writes the page as a PDF beside the .htm; the PDF is read back with
// pdftotext (poppler-utils), as a reader's tools see it.
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "core/common/texts.h"
#include "gui/report/report_pdf.h"
#include "support/report_window_support.h"

namespace varkan::test {
namespace {

using ReportPdfTest = ReportWindowFixture;

constexpr double kMarginPoints = 15 / 25.4 * 72;  // the PDF's 15 mm page margin

// Text as compared: compatibility forms folded (a shaped Arabic letter becomes its base
// letter), then only letters and digits kept. pdftotext places spaces and punctuation
// between right-to-left and left-to-right runs by its own rules.
QString Folded(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (c.isLetterOrNumber()) folded += c;
    return folded;
}

QString PdfToText(const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: scripts/install-deps.sh installs poppler-utils";
        return {};
    }
    QProcess run;
    run.start(tool, arguments + QStringList{QStringLiteral("-")});
    run.waitForFinished(60000);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

struct Word {
    QString text;  // folded
    double xMin;
    double xMax;
};

// The words of the first page with their horizontal extent, and the page's width.
std::pair<std::vector<Word>, double> WordBoxes(const QString& pdf) {
    const QString boxes = PdfToText({QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes))
        words.push_back({Folded(m.captured(3)), m.captured(1).toDouble(), m.captured(2).toDouble()});
    return {words, page.match(boxes).captured(1).toDouble()};
}

// Where a text stands on the page: the run of consecutive words that spell it, read left to
// right, or right to left as pdftotext gives right-to-left text, one glyph a word.
std::optional<Word> FindText(const std::vector<Word>& words, const QString& text) {
    const QString wanted = Folded(text);
    QString reversed = wanted;
    std::reverse(reversed.begin(), reversed.end());
    for (size_t first = 0; first < words.size(); ++first) {
        QString spelt;
        for (size_t last = first; last < words.size() && spelt.size() < wanted.size(); ++last) {
            spelt += words[last].text;
            if (spelt == wanted || spelt == reversed) return Word{wanted, words[first].xMin, words[last].xMax};
        }
    }
    return std::nullopt;
}

struct PdfCase {
    const char* name;
    Language language;
    const char* caption;
    QList<std::pair<QString, QString>> rows;
    const char* firstColumnWord;   // a word of the table's first column, only there
    const char* secondColumnWord;  // and of its second
};

std::vector<PdfCase> PdfCases() {
    return {
        {"English", English, "Pump head loss and NPSH Calculation Tool Box",
         {{"Pump head:", "12.5 m"}, {"Flow rate", "3.2 l/s"}, {"Pipe material", "Galvanized steel"}},
         "12.5", "3.2"},
        {"Persian", Persian, "محاسبه هد پمپ",
         {{"هد پمپ:", "دوازده متر"}, {"دبی", "سه لیتر بر ثانیه"}, {"جنس لوله", "فولاد گالوانیزه"}},
         "دوازده", "سه"},
    };
}

TEST_F(ReportPdfTest, TheSavedPdfHoldsTheRowsInOrderLaidOutInTheLanguagesDirection) {
    for (const PdfCase& c : PdfCases()) {
        SCOPED_TRACE(c.name);
        SharedReport() = ReportState{};
        locale->languageName = c.language == Persian ? QStringLiteral("Persian") : QStringLiteral("English (United States)");
        startWithPanel();
        if (c.language == Persian) main_->choosePersian();
        ASSERT_EQ(CurrentLanguage, c.language);
        gui::FillReport(calculator(QString::fromUtf8(c.caption)), c.rows);
        auto* list = find<QListWidget>("List1");
        // Header: the tool and the last row; table: the first two own rows.
        const int header[] = {1, 6};
        for (const int item : header) list->item(item)->setCheckState(Qt::Checked);
        find<QPushButton>("Option2")->click();
        list->item(4)->setCheckState(Qt::Checked);
        list->item(5)->setCheckState(Qt::Checked);
        find<QPushButton>("Command3")->click();
        find<QPushButton>("Option1")->click();

        const qsizetype logBefore = logMessages().size();
        const QString page = find<gui::ReportPanel>("Report")->saveReport();
        ASSERT_FALSE(page.isEmpty());
        const QString pdf = gui::PdfPathBeside(page);
        ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
        EXPECT_EQ(logMessages().mid(logBefore), (QStringList{page, pdf}));

        // The header rows, one after the other, as the list shows them.
        const QString raw = PdfToText({pdf});
        const QString text = Folded(raw);
        qsizetype from = text.indexOf(Folded(Q(Text(143))));
        EXPECT_GE(from, 0) << "title";
        for (const int item : header) {
            const QString row = Folded(list->item(item)->text());
            const qsizetype at = text.indexOf(row, from);
            EXPECT_GT(at, from) << "row " << item << " " << list->item(item)->text().toStdString();
            if (at > from) from = at;
        }

        // Laid out from the language's side: the Tool label starts at that margin, and the
        // table's first column stands on that side of the second.
        const auto [words, width] = WordBoxes(pdf);
        const std::optional<Word> tool = FindText(words, Q(Text(1943)));
        const std::optional<Word> first = FindText(words, QString::fromUtf8(c.firstColumnWord));
        const std::optional<Word> second = FindText(words, QString::fromUtf8(c.secondColumnWord));
        QStringList seen;
        for (const Word& w : words) seen << w.text;
        ASSERT_TRUE(tool && first && second) << seen.join(QLatin1Char(' ')).toStdString();
        const bool rtl = c.language == Persian;
        EXPECT_NEAR(rtl ? width - tool->xMax : tool->xMin, kMarginPoints, 2.0);
        EXPECT_EQ(first->xMin > second->xMax, rtl) << first->xMin << " " << second->xMax;

        // Persian letters come out in their joined forms: the text was shaped.
        const auto joined = [&](QChar::Decomposition form) {
            return std::any_of(raw.begin(), raw.end(), [form](QChar ch) { return ch.decompositionTag() == form; });
        };
        if (rtl) EXPECT_TRUE(joined(QChar::Initial) && joined(QChar::Medial) && joined(QChar::Final));
        stop();
    }
}

}  // namespace
}  // namespace varkan::test
