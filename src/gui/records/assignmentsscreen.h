// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignment.h"
#include "printchoices.h"
#include "screen.h"
#include "screenrequest.h"

#include <QDate>
#include <memory>

class AssignmentProgressModel;
class ImageHotspot;
class PageFrame;
class PrintedTable;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QThread;

// The work the teacher sets a class, and how far each trainee is with it: a class chosen, its
// assignments in columns over a row per trainee of its roster, each cell the trainee's state in
// words and in its look (done solid, late hollow and dashed, open plain), with a summary under
// each; a small form sets another, and the chosen column is removed after a question. The table
// is printed or saved as PDF. Escape or the exit goes back.
//
// The records are read and written on a thread of their own, with a connection of their own, as
// the class overview reads them: a lab's server may be slow, and the window goes on drawing.
class AssignmentsScreen : public Screen
{
    Q_OBJECT
public:
    static const QString Title;
    static const QString ClassCaption;
    static const QString KindCaption;
    static const QString ItemCaption;
    static const QString SpeedCaption;
    static const QString ScoreCaption;
    static const QString TargetCaption;
    static const QString NoTargetCaption;
    static const QString DueCaption;
    static const QString AddCaption;
    static const QString RemoveCaption;
    static const QString RemoveQuestion;
    static const QString ReadingCaption;
    static const QString NoClassesCaption;
    static const QString EmptyClassCaption;
    static const QString NoAssignmentsCaption;
    static const QString NotKeptCaption;
    static const QString InvalidCaption;
    static const QString NoSuchClassCaption;

    // With request.classId, that class is shown first; else the first class by name.
    AssignmentsScreen(Stage &stage, const ScreenRequest &request = {});
    ~AssignmentsScreen() override;

    // Starts reading the classes, the first time the screen shows.
    void activate() override;

    // Whether nothing is being read or written now.
    bool isIdle() const { return !m_worker; }
    AssignmentProgressModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }

    // The assignment the form describes, for the class chosen.
    void addAssignment();
    // The assignment of the current column, once the teacher has agreed.
    void removeAssignment();
    void print();
    void saveAsPdf();
    void leave();

    // Tests answer the print and save dialogs.
    void setPrinterAsker(PrintChoices::PrinterAsker asker) { m_askPrinter = std::move(asker); }
    void setSavePathAsker(PrintChoices::SavePathAsker asker) { m_askSavePath = std::move(asker); }

Q_SIGNALS:
    // A reading or a writing has ended and shows (or what kept it from it).
    void read();

private:
    struct Job;

    void start(const std::shared_ptr<Job> &job);
    void showJob();
    void showState();
    void fillItems();
    void showKindChoices();
    QString chosenClassName() const;
    PrintedTable printedTable() const;
    static void tell(const QString &message);

    AssignmentProgressModel *m_model;
    QComboBox *m_class;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    QTableView *m_table;
    QLabel *m_state;
    QComboBox *m_kind;
    QComboBox *m_item;
    QComboBox *m_speed;
    QSpinBox *m_score;
    QSpinBox *m_target;
    QDateEdit *m_due;
    QPushButton *m_add;
    QPushButton *m_remove;
    ImageHotspot *m_exit;
    PrintChoices::PrinterAsker m_askPrinter;
    PrintChoices::SavePathAsker m_askSavePath;
    std::shared_ptr<Job> m_job;
    std::unique_ptr<QThread> m_worker;
    // The class asked for when the screen opened, until the classes are read.
    // The class shown; 0 for none.
    qint64 m_classId = 0;
    // The class chosen while another was being read: read once that ends.
    bool m_readAgain = false;
    bool m_read = false;
    bool m_kept = true;
    QString m_failure;
};
