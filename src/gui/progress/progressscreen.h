// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"
#include "printchoices.h"
#include "screen.h"
#include "screenrequest.h"
#include "traineereport.h"

#include <functional>
#include <optional>

class ConfusionList;
class ImageHotspot;
class KeyHeatMap;
class PageFrame;
class AttemptsChart;
class QLabel;
class PrintedDocument;
class QPrinter;
class QPushButton;

// "تقدمي", the progress of one trainee: the net speed and the accuracy of the latest attempts kept,
// against the target speed; the keyboard coloured by each key's share of wrong keys; the most
// frequent confusions, by letter family or neighbouring keys. The hub opens it for the trainee
// signed in, the student report for the trainee looked up (the request names either). For
// the trainee signed in it offers a practice of the weakest keys, typed on the lesson screen.
class ProgressScreen : public Screen
{
    Q_OBJECT
public:
    static const QString Title;
    // The title as a teacher sees another trainee's progress.
    static const QString OtherTraineeTitle;
    static const QString NoAttemptsCaption;
    static const QString VisitorCaption;
    static const QString PracticeCaption;
    static const QString CertificateCaption;
    static const QString ResetPinCaption;
    static const QString ResetPinQuestion;
    static const QString ResetPinDone;

    explicit ProgressScreen(Stage &stage, const ScreenRequest &request = {});

    // Reads the trainee's history again: coming back from a practice shows it.
    void activate() override;

    QString trainee() const { return m_trainee; }
    // The latest attempts kept, as many as the chart shows, oldest first.
    const QVector<AttemptHistory::Entry> &attempts() const { return m_attempts; }
    // Every attempt's keys added together.
    const AttemptStatistics &keys() const { return m_keys; }

    // The seed of the next practice; without one each practice is drawn anew. Tests fix it.
    static void setPracticeSeed(std::optional<quint32> seed);

    // Makes the practice of the weakest keys over the lessons the trainee has opened and opens
    // it on the lesson screen in place of this one.
    void practiseWeakKeys();

    // Prints the trainee's report on the printer the print dialog chooses.
    void print();
    // Asks where to save, then writes the trainee's report there as PDF.
    void saveAsPdf();
    // Asks where to save, then writes the trainee's certificate there as PDF; a trainee who has
    // not passed every pass test is told why there is none.
    void saveCertificate();
    // The teacher's, where pupils sign in with PINs: removes the trainee's PIN, once the teacher
    // has said yes, so that the pupil chooses a new one at the next sign-in.
    void resetPin();

    // Where a PDF is saved, asked with the save dialog (suggested: the file name offered); and
    // whether to print, and where, asked with the print dialog. Tests answer them themselves.
    using SavePathAsker = PrintChoices::SavePathAsker;
    void setSavePathAsker(SavePathAsker asker) { m_askSavePath = std::move(asker); }
    using PrinterAsker = PrintChoices::PrinterAsker;
    void setPrinterAsker(PrinterAsker asker) { m_askPrinter = std::move(asker); }

private:
    void showTitle();
    void load();
    void savePdf(PrintedDocument &document, const QString &suggested);
    static void tell(const QString &message);
    void leave();
    bool showsTraineeSignedIn() const;

    QString m_trainee;
    QVector<AttemptHistory::Entry> m_attempts;
    AttemptStatistics m_keys;
    // The trainee's scores and attempts as read for the screen; its trainee is empty when the
    // records hold no such trainee.
    TraineeReport m_report;
    QLabel *m_title;
    QLabel *m_name;
    // Null when the charts module cannot be loaded: the screen shows the rest.
    AttemptsChart *m_chart;
    QLabel *m_noAttempts;
    KeyHeatMap *m_heatMap;
    ConfusionList *m_confusions;
    QPushButton *m_practice;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    QPushButton *m_certificate;
    QPushButton *m_resetPin;
    ImageHotspot *m_exit;
    SavePathAsker m_askSavePath;
    PrinterAsker m_askPrinter;
};
