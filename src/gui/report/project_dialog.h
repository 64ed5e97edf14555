#pragma once
// The project dialog Projectf: four facts about the current project (project name, user
// name, client, project address), each with a switch that says whether the report page
// shows it. Values live in the settings section of the interface language (text 1999).
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace varkan::gui {

class ProjectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectDialog(QWidget* parent = nullptr);

    // The dialog of the program, created at its first use and only hidden afterwards.
    static ProjectDialog& instance(QWidget* parent);

    // Caption routine: wording and fonts in CurrentLanguage.
    void captions();
    // Shows the stored values (defaults for missing keys) in the boxes and check boxes.
    void fill();
    // Command1: stores the four texts, then the four switches, and hides the dialog.
    void save();

    QLineEdit* box(int i) const { return boxes_[i - 1]; }          // Text1 ... Text4
    QCheckBox* switchBox(int i) const { return switches_[i - 1]; }  // ft(1) ... ft(4)

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* switches_[4];
    QLineEdit* boxes_[4];
    QPushButton* command1_;
    QPushButton* command2_;
};

// The main window's Project item: the dialog, modal; when it closes the help browser's
// pending navigation is switched off and the browser stops.
void OpenProjectDialog(QWidget* mainWindow);

}  // namespace varkan::gui
