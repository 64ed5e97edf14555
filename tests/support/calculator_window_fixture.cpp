#include "support/calculator_window_fixture.h"

#include <QAction>
#include <QTest>

#include "core/report/report_model.h"

namespace varkan::test {

CalculatorWindowFixture::CalculatorWindowFixture() {
    previousClock_ = SetReportClock(ReportClock{[] { return LocalDateTime{2013, 12, 30, 17, 38, 25}; },
                                                TwentyFourHourTimeText, DateOrder::MonthDayYear});
}

CalculatorWindowFixture::~CalculatorWindowFixture() { SetReportClock(previousClock_); }

QWidget* CalculatorWindowFixture::open(const QString& menuItem, const QString& name) {
    if (!main_) start();
    QAction* item = main_->action(menuItem);
    EXPECT_NE(item, nullptr) << "no menu item " << menuItem.toStdString();
    if (!item) return nullptr;
    EXPECT_TRUE(item->isEnabled()) << menuItem.toStdString();
    item->trigger();
    window_ = find<QWidget>(name);
    EXPECT_NE(window_, nullptr) << menuItem.toStdString() << " opened no window " << name.toStdString();
    markLog();
    return window_;
}

void CalculatorWindowFixture::click(const QString& name) const {
    if (auto* button = control<QAbstractButton>(name)) button->click();
}

QStringList CalculatorWindowFixture::pressCtrlS(QWidget* focus) {
    main_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_));
    focus->setFocus();
    markLog();
    QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    return newLog();
}

std::vector<std::pair<std::string, std::string>> CalculatorWindowFixture::reportRows() {
    const ReportState& r = SharedReport();
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < r.ReportItemCount; ++i) rows.emplace_back(r.ReportItems[i].label, r.ReportItems[i].value);
    return rows;
}

bool CalculatorWindowFixture::ShowsNonFinite(const QString& text) {
    const QString t = text.toLower();
    return t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan"));
}

QStringList CalculatorWindowFixture::HostileTexts() {
    return {QString(), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
            QStringLiteral("-0"), QStringLiteral("-5"), QStringLiteral("1e-400"), QStringLiteral("1e308"),
            QStringLiteral("12,5"), QStringLiteral(" 7 "), QStringLiteral("NaN"), QStringLiteral("inf"),
            QStringLiteral("."), QStringLiteral("-"), QStringLiteral("1e"), QStringLiteral("0"),
            QString(10000, QLatin1Char('9')), QString::fromUtf8("۱۲"), QString::fromUtf8("١٢٫٥")};
}

void CalculatorWindowFixture::typeHostileTexts(const std::vector<QLineEdit*>& boxes,
                                                const std::function<void(QLineEdit*)>& check) {
    for (QLineEdit* input : boxes) {
        const QString kept = input->text();
        for (const QString& typed : HostileTexts()) {
            SCOPED_TRACE(testing::Message() << input->objectName().toStdString() << " = \""
                                            << typed.left(20).toStdString() << "\"");
            markLog();
            EXPECT_NO_THROW(type(input, typed));
            check(input);
        }
        type(input, kept);
    }
}

void CalculatorWindowFixture::expectNewLogLinesStartWith(const QString& prefix) const {
    for (const QString& line : newLog()) EXPECT_TRUE(line.startsWith(prefix)) << line.toStdString();
}

}  // namespace varkan::test
