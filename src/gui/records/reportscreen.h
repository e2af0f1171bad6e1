// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptexport.h"
#include "lessoncatalogue.h"
#include "screen.h"

#include <array>
#include <functional>

class ImageHotspot;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;

// The student report: looks a trainee up by name and shows the fourteen pass-test grades,
// green for a pass and yellow otherwise. Where the records have a teacher (TeacherGate), a pupil
// sees their own alone until the teacher signs in. It only reads the trainee records. It also opens
// the progress of the trainee found and the overview of the whole class, and exports every
// trainee's attempts for a spreadsheet.
class ReportScreen : public Screen
{
    Q_OBJECT
public:
    static const QString Prompt;
    static const QColor Yellow;
    static const QColor Green;
    static const QString ProgressCaption;
    static const QString ExportCaption;
    static const QString ClassCaption;
    static const QString ExportedMessage;
    static const QString ExportingCaption;
    static const QString CancelCaption;
    static const QString TeacherSignInCaption;
    static const QString TeacherSignOutCaption;

    static const QString NoGrade;

    explicit ReportScreen(Stage &stage);

    // Reads the trainees' names afresh, for the name box to offer as the teacher types.
    void activate() override;

    // Runs the search for the name in the name box.
    void search();
    // Opens the progress of the trainee the last search found.
    void openProgress();
    // Asks where to save, then writes every attempt kept as CSV there, off the screen's thread,
    // showing how far it has come; Cancel leaves the file that was there.
    void exportAttempts();
    // Opens the class overview over the report.
    void openClassOverview();
    // Signs the teacher in, or out when signed in.
    void toggleTeacher();

    // Where the export is saved, asked with the save dialog; tests answer it themselves.
    using SavePathAsker = std::function<QString(QWidget *parent)>;
    void setSavePathAsker(SavePathAsker asker) { m_askSavePath = std::move(asker); }

private:
    void setGrade(int lesson, const QString &text, const QColor &colour);
    void leave();
    void clearGrades();
    // The sign-in button's caption, and the names offered, as the teacher is signed in or not.
    void showTeacherState();
    AttemptExport::Result exportWithProgress(const QString &path);

    QLineEdit *m_name;
    QCompleter *m_names;
    QPushButton *m_search;
    std::array<QLabel *, LessonCatalogue::LessonCount> m_grades {};
    ImageHotspot *m_exit;
    QPushButton *m_progress;
    QPushButton *m_export;
    QPushButton *m_class;
    QPushButton *m_teacher;
    // The stored name of the trainee the last search found; empty when it found none.
    QString m_found;
    // Whether the teacher was told this screen that the server's records are of an earlier
    // version.
    bool m_toldOfServer = false;
    SavePathAsker m_askSavePath;
};
