// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classoverviewrow.h"
#include "printchoices.h"
#include "screen.h"

#include <QPair>
#include <QVector>
#include <memory>

class ClassOverviewModel;
class ImageHotspot;
class PageFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QThread;

// The class at a glance, for the teacher, opened from the students' report: a row per trainee
// in the records with the lesson reached, the best pass-test scores, the latest speed and
// accuracy and their trend, the week's attempts and the weakest keys; sorted by any column (a
// click on its heading, or the sort box), kept to the names holding what is typed in the name
// box. The class box keeps to one class's roster (ClassRoster), or shows everyone; the classes
// themselves are managed on the classes screen, opened from here. A row opens that trainee's
// progress; Escape or the exit goes back to the report.
//
// The records are read on a thread of their own, with a connection of their own: a lab's server
// may take a while over a whole class, and the window goes on drawing itself meanwhile.
class ClassOverviewScreen : public Screen
{
    Q_OBJECT
public:
    static const QString Title;
    static const QString FilterCaption;
    static const QString SortCaption;
    static const QString ReadingCaption;
    static const QString EmptyCaption;
    static const QString NoMatchCaption;
    static const QString AscendingCaption;
    static const QString DescendingCaption;
    static const QString ClassCaption;
    static const QString EveryoneCaption;
    static const QString ClassesCaption;
    static const QString AssignmentsCaption;
    static const QString EmptyClassCaption;

    explicit ClassOverviewScreen(Stage &stage);
    ~ClassOverviewScreen() override;

    // Starts reading the class, the first time the screen shows, and again on the way back from
    // the classes screen, where the classes may have changed.
    void activate() override;

    // Reads again for the class of classId (0 for every trainee), which the class box shows;
    // read() tells when its rows show.
    void chooseClass(qint64 classId);
    qint64 chosenClass() const { return m_classId; }
    // The classes screen, behind the teacher's gate.
    void openClasses();
    // The class's assignments, for the teacher.
    void openAssignments();

    // Whether the rows have been read (or the reading failed and says so).
    bool isRead() const { return m_read; }
    ClassOverviewModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }

    // Opens the progress of the trainee on the current row.
    void openProgress();
    // Back to the report.
    void leave();
    // The class as shown, in its order: printed, or saved as PDF.
    void print();
    void saveAsPdf();

    // Tests answer the print and save dialogs.
    void setPrinterAsker(PrintChoices::PrinterAsker asker) { m_askPrinter = std::move(asker); }
    void setSavePathAsker(PrintChoices::SavePathAsker asker) { m_askSavePath = std::move(asker); }

Q_SIGNALS:
    // The rows are shown (or what kept them from showing).
    void read();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Reading;

    void startReading();
    void showReading();
    void showClasses(const QVector<QPair<qint64, QString>> &classes);
    // The class's name as the box shows it; empty for every trainee.
    QString chosenName() const;
    void showState();
    void sortBy(int column, Qt::SortOrder order);
    static void tell(const QString &message);

    ClassOverviewModel *m_model;
    QTableView *m_table;
    QLineEdit *m_filter;
    QLabel *m_count;
    QLabel *m_state;
    QComboBox *m_sortColumn;
    QComboBox *m_class;
    QPushButton *m_classes;
    QPushButton *m_assignments;
    QPushButton *m_sortOrder;
    QPushButton *m_progress;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    PrintChoices::PrinterAsker m_askPrinter;
    PrintChoices::SavePathAsker m_askSavePath;
    ImageHotspot *m_exit;
    std::shared_ptr<Reading> m_reading;
    std::unique_ptr<QThread> m_worker;
    bool m_read = false;
    qint64 m_classId = 0;
    // A class chosen, or the classes changed, while a reading was under way.
    bool m_readAgain = false;
    bool m_classesOpened = false;
    QString m_failure;
};
