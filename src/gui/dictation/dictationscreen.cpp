// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationscreen.h"

#include "appstate.h"
#include "attemptkeeper.h"
#include "bidi.h"
#include "caseinsensitivepath.h"
#include "dictationrecordings.h"
#include "messagebox.h"
#include "passagecatalogue.h"
#include "soundoutput.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"
#include "typingpanel.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

namespace {

// A free function because the face is needed in the base-class initializer, before this screen's
// own members exist.
QFont wordFont()
{
    return Theme::font(Theme::MsSansSerif, 12, true);
}

// Negative times show as zero and fractions are dropped, and minutes are not capped: 125.7 seconds
// reads "02:05", 6000 seconds reads "100:00".
QString minutesAndSeconds(double seconds)
{
    const int whole = int(std::floor(std::max(0.0, seconds)));
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

const QString DictationScreen::TimeoutMessage
    = QStringLiteral("لقد انتهى الوقت المحدد قبل أن تكمل القطعة");
const QString DictationScreen::RecordingDescription = QStringLiteral("القراءة الصوتية");
const QString DictationScreen::NoRecordingCaption = QStringLiteral("بلا قراءة صوتية");
const QString DictationScreen::RecordingMissing
    = QStringLiteral("لم يُعثر على القراءة الصوتية لهذا الاختبار:");
const QString DictationScreen::RecordingUnplayable
    = QStringLiteral("تعذّر تشغيل القراءة الصوتية لهذا الاختبار:");
const QString DictationScreen::RecordingBeingMade
    = QStringLiteral("القراءة الصوتية لهذا الاختبار قيد الإعداد، وستكون جاهزة بعد قليل:");

namespace {

// Second lines for the notices: the first follows every missing or unplayable recording, the other
// two tell an unreadable file from one that cannot be played as sound.
const QString WithoutTimeLimit = QStringLiteral("فيجري الاختبار بلا وقت محدد.");
const QString NotReadable = QStringLiteral("لا يملك البرنامج إذن قراءتها.");
const QString NotSound = QStringLiteral("ليست ملفًا صوتيًا يقرؤه البرنامج، أو أنها تالفة.");

} // namespace

// findRecording writes m_recordingSought while m_recordingPath is being initialised; this relies
// on m_recordingSought being declared, and so constructed, before m_recordingPath.
DictationScreen::DictationScreen(Stage &stage)
    : TypingScreen(stage, ScreenId::Dictation, QStringLiteral(":/assets/dictation.svg"),
        TypingVariant::dictation(), TypingLayout::dictation(), wordFont(),
        PassageCatalogue::lines(appState().selectedPassage))
    , m_recordingPath(findRecording(&m_recordingSought))
    , m_sound(&stage.sound())
{
    addExit(QRect(480, 7890, 2430, 525));

    // Neither timer starts here: syncTimers starts and stops both according to what the time limit
    // is doing.
    m_timer3 = new QTimer(this);
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    m_timer3->setInterval(1000);
    connect(m_timer3, &QTimer::timeout, this, &DictationScreen::watchRecording);
    m_timer4 = new QTimer(this);
    m_timer4->setObjectName(QStringLiteral("Timer4"));
    m_timer4->setInterval(1000);
    connect(m_timer4, &QTimer::timeout, this, &DictationScreen::countUnfinishedSecond);

    // The player's own strip: how much of the recording has played, beside the drawn speaker.
    m_playerTime = new QLabel(this);
    m_playerTime->setObjectName(QStringLiteral("MediaPlayer1"));
    m_playerTime->setGeometry(twipsRect(9210, 7950, 1800, 315));
    // Its times read from left to right, as the clock's.
    m_playerTime->setLayoutDirection(Qt::LeftToRight);
    m_playerTime->setAlignment(Qt::AlignCenter);
    m_playerTime->setFont(Theme::font(Theme::ArabicTransparent, 10.5, true));
    m_playerTime->setStyleSheet(Theme::captionStyle(Qt::white));
    m_playerTime->setAccessibleDescription(RecordingDescription);
    // Clicks pass through the label to whatever lies beneath it.
    m_playerTime->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_playerProgress = new QProgressBar(this);
    m_playerProgress->setObjectName(QStringLiteral("MediaPlayer1Progress"));
    m_playerProgress->setGeometry(twipsRect(9270, 8265, 1680, 120));
    m_playerProgress->setTextVisible(false);
    // It fills from the speaker, the way the screen reads.
    m_playerProgress->setLayoutDirection(Qt::RightToLeft);
    // A range of 0 to 1000 gives the bar tenths of a percent, matching the 1000 * position /
    // length that showPlayback sets.
    m_playerProgress->setRange(0, 1000);
    m_playerProgress->setValue(0);
    m_playerProgress->setStyleSheet(
        QStringLiteral("QProgressBar { background: rgb(20, 20, 110); border: 1px solid "
                       "rgb(150, 150, 230); border-radius: 4px; }"
                       "QProgressBar::chunk { background: rgb(255, 210, 0); }"));
    m_playerProgress->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Before playback this shows "00:00" when a recording was found, or the no-recording caption
    // and a hidden bar when none was.
    showPlayback();
    // An empty m_recordingSought means the speed asks for no recording, so nothing is told;
    // otherwise the notice says whether the recordings are still being made or the file is
    // missing.
    if (!m_recordingSought.isEmpty() && m_recordingPath.isEmpty()) {
        const AppState &state = appState();
        tellNoRecording(DictationRecordings::beingMade(state.mediaFolder, state.appFolder)
                ? RecordingBeingMade
                : RecordingMissing,
            WithoutTimeLimit);
    }
}

// m_sound is a QPointer, so a sound output already destroyed leaves it null and the recording is
// not touched.
DictationScreen::~DictationScreen()
{
    // The recording plays no longer than its screen is open.
    if (m_playing && m_sound)
        m_sound->stopRecording();
}

// When the speed asks for no recording the relative path is empty and *sought is left as it was;
// otherwise *sought receives the found path or, failing that, the expected path resolved against
// the application folder.
QString DictationScreen::findRecording(QString *sought)
{
    const AppState &state = appState();
    const QString relative
        = DictationRecordings::relativePath(state.dictationSpeed, state.selectedPassage);
    if (relative.isEmpty())
        return {};
    const QString found = DictationRecordings::find(
        state.mediaFolder, state.appFolder, state.dictationSpeed, state.selectedPassage);
    // Nothing found: the name told is the design's.
    *sought = found.isEmpty()
        ? CaseInsensitivePath::resolve(state.mediaFolder + relative, state.appFolder).path
        : found;
    return found;
}

// The tooltip keeps what and the path on the player strip after the notice; the notice adds why
// below them.
void DictationScreen::tellNoRecording(const QString &what, const QString &why)
{
    // The path stays left to right inside the Arabic text.
    const QString told = what + QLatin1Char('\n') + Bidi::path(m_recordingSought);
    m_playerTime->setToolTip(told);
    panel().showNotice(told + QLatin1Char('\n') + why);
}

// Only a keystroke that produced the first correct character is offered to the time limit, whose
// startDictation decides whether the dictation begins now.
void DictationScreen::keystrokeHandled(const KeystrokeResult &result)
{
    if (result.firstCorrectCharacter && m_timeLimit.startDictation())
        startDictation();
}

// On both failure paths m_playing stays false, so showPlayback shows the no-recording caption once
// the time limit counts the dictation as started.
void DictationScreen::startDictation()
{
    // A recording that is missing or cannot be read leaves the test without a time limit.
    if (m_recordingPath.isEmpty() || !m_sound) {
        showPlayback();
        return;
    }
    // A load that reports success but leaves no recording file counts as unplayable too; the
    // file's readability then picks which reason is told.
    if (!m_sound->loadRecording(m_recordingPath) || m_sound->recordingFile().isEmpty()) {
        tellNoRecording(RecordingUnplayable,
            (QFileInfo(m_recordingPath).isReadable() ? NotSound : NotReadable) + QLatin1Char('\n')
                + WithoutTimeLimit);
        showPlayback();
        return;
    }
    // The player takes a position beyond the end as the end: that is the length.
    m_sound->setRecordingPosition(DictationTimeLimit::LongestRecording);
    const double length = m_sound->recordingPosition();
    // Rewound after measuring, so playback starts from the beginning.
    m_sound->setRecordingPosition(0.0);
    m_sound->playRecording();
    m_playing = true;
    // The length goes to the time limit before syncTimers, which then starts Timer3 if the limit
    // is watching.
    m_timeLimit.recordingStarted(length);
    syncTimers();
    showPlayback();
}

void DictationScreen::watchRecording()
{
    // Without a sound output no position is fed in, but the timers and the strip are still brought
    // up to date.
    if (m_sound)
        m_timeLimit.watchRecording(m_sound->recordingPosition());
    syncTimers();
    showPlayback();
}

void DictationScreen::countUnfinishedSecond()
{
    const TypingGuidance &guidance = exercise().guidance();
    const bool timedOut
        = m_timeLimit.countUnfinishedSecond(guidance.typedText, exercise().text().line);
    // The timers are matched to the limit before the test ends, so a timed-out limit stops Timer4
    // first.
    syncTimers();
    if (timedOut)
        endExercise();
}

// Restarting an active QTimer would reset its phase, so each timer is started only when it is not
// already running.
void DictationScreen::syncTimers()
{
    // A running timer is left alone, so that it keeps its own beat.
    if (!m_timeLimit.watching())
        m_timer3->stop();
    else if (!m_timer3->isActive())
        m_timer3->start();
    if (!m_timeLimit.counting())
        m_timer4->stop();
    else if (!m_timer4->isActive())
        m_timer4->start();
}

void DictationScreen::showPlayback()
{
    const bool started = m_playing && m_sound;
    if (m_timeLimit.dictationStarted() && !started) {
        m_playerTime->setText(NoRecordingCaption);
        m_playerProgress->hide();
    } else if (m_recordingPath.isEmpty()) {
        m_playerTime->setText(NoRecordingCaption);
        m_playerProgress->hide();
    } else if (!started) {
        m_playerTime->setText(minutesAndSeconds(0));
    } else {
        const double length = m_timeLimit.recordingLength();
        // Clamped so the strip never reads past the length: at 65.4 of 130 seconds it shows "01:05
        // / 02:10" and the bar 503; a zero length shows the bar full.
        const double position = std::min(m_sound->recordingPosition(), length);
        m_playerTime->setText(
            minutesAndSeconds(position) + QStringLiteral(" / ") + minutesAndSeconds(length));
        m_playerProgress->setValue(length > 0 ? int(1000 * position / length) : 1000);
    }
    m_playerTime->setAccessibleName(m_playerTime->text());
}

Attempt DictationScreen::finishedAttempt(const std::optional<ExerciseGrade> &grade) const
{
    const AppState &state = appState();
    // The sentence exercise is told from a passage by its selected name matching the catalogue's
    // exercise name.
    const bool sayings = state.selectedPassage.toString() == PassageCatalogue::ExerciseName;
    // A passage is known by its number and the speed it was read at ("7/fast"); the sayings by
    // the speed alone, or nothing while they are typed without a recording.
    QString item = sayings ? QString() : state.selectedPassage.toString();
    // With no speed, a passage is known by its number alone.
    if (!state.dictationSpeed.isEmpty())
        item += (item.isEmpty() ? QString() : QStringLiteral("/")) + state.dictationSpeed;
    Attempt finished = attempt(sayings ? Attempt::Kind::Exercise : Attempt::Kind::Dictation, item);
    // A negative percent is kept as 0; without a grade the score stays as attempt() left it.
    if (grade)
        finished.score = std::max(0, grade->percent);
    finished.targetSpeed = ExerciseGrade::DictationTargetSpeed;
    return finished;
}

void DictationScreen::finishExercise()
{
    // The time limit is stopped and the timers matched to it before any message box opens, because
    // each box runs its own event loop in which a live timer could still fire.
    m_timeLimit.stop();
    syncTimers();
    // A test cut short by its time limit has no grade.
    std::optional<ExerciseGrade> grade;
    if (!m_timeLimit.timedOut())
        grade = exercise().gradeExercise(ExerciseGrade::DictationTargetSpeed);
    // The attempt is kept before either message is shown, and settled only after it has been
    // dismissed.
    AttemptKeeper history;
    history.keep(finishedAttempt(grade));

    if (m_timeLimit.timedOut()) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
            TimeoutMessage, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("TimeoutBox"));
        box.setLayoutDirection(Qt::RightToLeft);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
        box.exec();
    } else {
        // grade is present on this branch: it was made whenever timedOut was false above.
        MessageBox::tell({ grade->message });
    }
    history.settle();
    returnToHub();
}
