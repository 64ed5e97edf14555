#pragma once
// The running program with its report panel, output folders in temporary folders and an
// empty shared report.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "gui/report/output_files.h"
#include "core/report/report_model.h"
#include "gui/report/report_panel.h"
#include "support/gui_test_support.h"

namespace varkan::test {

class ReportWindowFixture : public ProgramFixture {
protected:
    ReportWindowFixture() {
        SharedReport() = ReportState{};
        gui::SetOutputBaseFolders(programDir_.path(), documentsDir_.path());
    }

    gui::ReportPanel* startWithPanel() {
        start();
        return find<gui::ReportPanel>(QStringLiteral("Report"));
    }

    // A calculator window: only its caption matters to the report.
    QWidget* calculator(const QString& caption) {
        auto* w = new QWidget(main_);
        w->setWindowTitle(caption);
        w->hide();
        return w;
    }

    // A path under a regular file: no folder can ever be created there.
    QString impossibleFolder(const QString& name) {
        const QString file = programDir_.filePath(QStringLiteral("plain-file"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
        return file + QLatin1Char('/') + name;
    }

    QTemporaryDir programDir_;
    QTemporaryDir documentsDir_;
};

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace varkan::test
