/*
 * Edits the four project-information lines shown in reports, each as a text and a show switch. One
 * dialog is created by instance and reused, and a QPointer lets a new one be made if that dialog
 * is destroyed. Each show reapplies the caption texts and reloads the fields from the settings, so
 * edits that were cancelled are dropped. Save writes all four pairs through the settings service
 * and accepts, while Cancel rejects without writing. OpenProjectDialog runs the dialog modally,
 * and the help browser is stopped both when it is shown and after it closes.
 */
#include "gui/report/project_dialog.h"

#include <QPointer>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/help/browser_window.h"
#include "core/report/project_info.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

// Label texts of the four rows, in ProjectInfo order.
constexpr int kLabelTexts[4] = {1983, 1991, 1987, 1995};

// Does nothing when no browser window exists.
void StopBrowser() {
    if (BrowserWindow* browser = BrowserWindow::instance()) browser->stop();
}

// The QPointer becomes null when the dialog is destroyed, so instance builds a new one then.
QPointer<ProjectDialog>& Instance() {
    static QPointer<ProjectDialog> dialog;
    return dialog;
}

}  // namespace

ProjectDialog::ProjectDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Projectf"));
    setModal(true);
    setFixedSize(Px(4560), Px(2730));
    for (int i = 0; i < 4; ++i) {
        // Rows are 480 units apart, so row 3 starts at 120 + 1440 = 1560.
        const int top = 120 + 480 * i;
        switches_[i] = new QCheckBox(this);
        switches_[i]->setObjectName(ControlName(QStringLiteral("ft"), i + 1));
        switches_[i]->setGeometry(Px(120), Px(top), Px(1800), Px(375));
        boxes_[i] = MakeTextBox(this, QStringLiteral("Text%1").arg(i + 1));
        boxes_[i]->setGeometry(Px(1980), Px(top), Px(2400), Px(375));
        boxes_[i]->setAlignment(Qt::AlignCenter);
        SetColours(boxes_[i], QColor(255, 224, 192));
    }
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(Px(600), Px(2100), Px(1500), Px(420));
    command1_->setDefault(true);
    command2_ = new QPushButton(this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(Px(2460), Px(2100), Px(1500), Px(420));
    connect(command1_, &QPushButton::clicked, this, &ProjectDialog::save);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);  // Escape too; nothing is written
    InstallCaptureKey(this, KeyOrder::AfterControls);
}

// The parent is used only when a dialog is first created. Later calls return the existing dialog
// whatever parent they pass.
ProjectDialog& ProjectDialog::instance(QWidget* parent) {
    if (!Instance()) Instance() = new ProjectDialog(parent);
    return *Instance();
}

void ProjectDialog::captions() {
    Trap(ErrorLine::Prefix, [this] {
        for (int i = 0; i < 4; ++i) {
            switches_[i]->setText(Tx(kLabelTexts[i]));
            ApplyLabelFont(switches_[i]);
        }
        command1_->setText(Tx(1827));
        command2_->setText(Tx(579));
        ApplyLabelFont(command1_);
        ApplyLabelFont(command2_);
        setWindowTitle(Tx(1999));
    });
}

// Reads through a callback into the settings service, with the fallback text used when a key is
// unset, for the current language.
void ProjectDialog::fill() {
    const ProjectInfo info = ReadProjectInfo(
        [](const std::string& section, const std::string& key, const std::string& fallback) {
            return ToStd(AppServices().settings->read(FromStd(section), FromStd(key), FromStd(fallback)));
        },
        CurrentLanguage);
    for (int i = 0; i < 4; ++i) {
        // Field i fills box i and switch i, in the ProjectInfo order that kLabelTexts follows.
        boxes_[i]->setText(FromStd(info.fields[static_cast<std::size_t>(i)]));
        switches_[i]->setChecked(info.shown[static_cast<std::size_t>(i)]);
    }
}

void ProjectDialog::save() {
    ProjectInfo info;
    for (int i = 0; i < 4; ++i) {
        info.fields[static_cast<std::size_t>(i)] = ToStd(boxes_[i]->text());
        info.shown[static_cast<std::size_t>(i)] = switches_[i]->isChecked();
    }
    // The values are collected before the write, and accept runs after the trapped write has
    // returned.
    Trap(ErrorLine::Prefix, [&] {
        WriteProjectInfo(
            [](const std::string& section, const std::string& key, const std::string& value) {
                AppServices().settings->save(FromStd(section), FromStd(key), FromStd(value));
            },
            CurrentLanguage, info);
    });
    accept();
}

// The texts and values are refreshed before the base show, so they are in place when the dialog
// first appears.
void ProjectDialog::showEvent(QShowEvent* event) {
    captions();
    Trap(ErrorLine::Prefix, [this] { fill(); });
    StopBrowser();
    QDialog::showEvent(event);
}

void OpenProjectDialog(QWidget* mainWindow) {
    ProjectDialog& dialog = ProjectDialog::instance(mainWindow);
    // exec blocks until Save or Cancel.
    dialog.exec();
    StopBrowser();
}

}  // namespace varkan::gui
