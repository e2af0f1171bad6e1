// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroster.h"
#include "screen.h"
#include "screenrequest.h"

#include <functional>
#include <optional>

class ImageHotspot;
class QCompleter;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TraineeDatabase;

// The teacher's classes, opened from the class overview: a class is made, renamed or removed; a
// trainee of the records, or a new one, is added to the chosen class or taken out of it; a
// roster file (CSV, or a name a line) is added to it whole, and what came of each line is told.
// Shown only once the teacher's gate is open. Escape or the exit goes back to the overview.
//
// Each change is one write of a class, made while the teacher waits with the busy cursor (on a
// lab's server, on a thread of its own: RecordsAccess), each outcome told.
class ClassRosterScreen : public Screen
{
    Q_OBJECT
public:
    static const QString ClassesCaption;
    static const QString NewClassCaption;
    static const QString RenameCaption;
    static const QString RemoveCaption;
    static const QString MembersCaption;
    static const QString TraineeCaption;
    static const QString AddCaption;
    static const QString TakeOutCaption;
    static const QString ImportCaption;
    static const QString NewClassPrompt;
    static const QString RenamePrompt;
    static const QString ImportTitle;
    static const QString NoClassesCaption;
    static const QString HintCaption;
    static const QString ServerBehind;

    // request names the class chosen first (the one the overview shows), if any.
    ClassRosterScreen(Stage &stage, const ScreenRequest &request);

    // Opens the records and reads the classes, each time the screen shows.
    void activate() override;
    QList<QWidget *> tabStops() const override;

    // The class chosen in the list; 0 for none.
    qint64 chosenClass() const;

    void makeClass();
    void renameClass();
    void removeClass();
    // The name typed, added to the chosen class.
    void addTrainee();
    // The member chosen in the list, taken out of the chosen class.
    void takeOutTrainee();
    // A roster file, asked for, added to the chosen class.
    void importRoster();
    void leave();

    // Tests answer the file dialog.
    using PathAsker = std::function<QString(QWidget *parent)>;
    void setOpenPathAsker(PathAsker asker) { m_askPath = std::move(asker); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Step = std::function<bool(TraineeDatabase &, ClassRoster &)>;
    // Runs step on the records opened, once (and again while the file is held and the teacher
    // asks to); false, told, when the records failed or have no classes.
    bool work(const Step &step);
    // The classes read again, the one of id chosen (the first when it is gone); false, told,
    // when they could not be.
    bool readClasses(qint64 choose);
    void readMembers();
    void readNames();
    QString chosenName() const;
    void showUsable(bool usable, const QString &why);
    void enableButtons();
    void say(const QString &text);
    // What the roster's outcome means for the teacher; false when it was not Done.
    bool told(ClassRoster::Outcome outcome, const QString &name,
        std::optional<RosterReport::Reason> reason = std::nullopt);

    QListWidget *m_classes;
    QListWidget *m_members;
    QLabel *m_membersCaption;
    QLineEdit *m_trainee;
    QCompleter *m_names;
    QPushButton *m_newClass;
    QPushButton *m_rename;
    QPushButton *m_remove;
    QPushButton *m_add;
    QPushButton *m_takeOut;
    QPushButton *m_import;
    QLabel *m_status;
    QLabel *m_state;
    ImageHotspot *m_exit;
    PathAsker m_askPath;
    qint64 m_firstClass;
};
