// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "signinscreen.h"

#include "appstate.h"
#include "captionpanel.h"
#include "hovercaption.h"
#include "imagehotspot.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "programsettings.h"
#include "recordsaccess.h"
#include "shrinktofitlabel.h"
#include "stage.h"
#include "textinputdialog.h"
#include "theme.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "twips.h"

const QString SignInScreen::RegisteredHint = QStringLiteral(
    "للمتدربين الذي لا يريدون الإنتقال إلى الدرس التالي إلا بعد اجتياز الدرس السابق");
const QString SignInScreen::VisitorHint
    = QStringLiteral("للمتدربين الذين يرغبون بالإنتقال عبر الدروس بحرية تامة");
const QString SignInScreen::NamePrompt = QStringLiteral("الرجاء إدخال الاسم");
const QString SignInScreen::NameTitle = QStringLiteral("اسم المستخدم");
const QString SignInScreen::Welcome = QStringLiteral("أهلا و سهلا بك ، أنت مستخدم جديد");
const QString SignInScreen::PractiseAsVisitor
    = QStringLiteral("ستتدرّب الآن كزائر، ولن يُحفظ تقدّمك باسمك.");
const QString SignInScreen::PinTitle = QStringLiteral("الرقم السري");
const QString SignInScreen::PinPrompt = QStringLiteral("الرجاء إدخال رقمك السري");
const QString SignInScreen::ChoosePin
    = QStringLiteral("اختر رقمًا سريًا من أربعة أرقام، واحفظه ولا تخبر به أحدًا");
const QString SignInScreen::RepeatPin = QStringLiteral("أعد كتابة رقمك السري للتأكيد");
const QString SignInScreen::PinsDiffer = QStringLiteral("الرقمان غير متطابقين، حاول مرة أخرى.");
const QString SignInScreen::WrongPin = QStringLiteral("الرقم السري غير صحيح.");
const QString SignInScreen::PinLocked = QStringLiteral(
    "أُوقف الدخول بهذا الاسم دقيقة واحدة بعد خمس محاولات خاطئة. حاول بعد قليل، أو اطلب من "
    "المعلم إعادة تعيين رقمك السري.");
const QString SignInScreen::PinNotKept = QStringLiteral("لم يُحفظ رقمك السري:");

namespace {

const QString ContinueWithoutSaving = QStringLiteral("تستطيع متابعة التدريب، لكن تقدّمك لن يُحفظ.");
const QString ContinueAsVisitor = QStringLiteral("تستطيع التدريب كزائر.");

void tellRefusal(const TraineeDatabase &trainees, TraineeDatabase::PinCheck check)
{
    switch (check) {
    case TraineeDatabase::PinCheck::Wrong:
        MessageBox::tell({ SignInScreen::WrongPin });
        return;
    case TraineeDatabase::PinCheck::Locked:
        MessageBox::tell({ SignInScreen::PinLocked });
        return;
    case TraineeDatabase::PinCheck::Failed:
        MessageBox::tell({ trainees.failureMessage() });
        return;
    case TraineeDatabase::PinCheck::Accepted:
    case TraineeDatabase::PinCheck::NotSet:
        return;
    }
}

} // namespace

SignInScreen::SignInScreen(Stage &stage)
    : Screen(stage, ScreenId::SignIn, QStringLiteral(":/assets/signin.svg"))
{
    m_user = new ImageHotspot(QStringLiteral("ImgUser"), twipsRect(480, 3000, 9135, 1335),
        QStringLiteral("متدرّب مسجّل"), this);
    m_visitor = new ImageHotspot(QStringLiteral("ImgVisitor"), twipsRect(480, 4800, 9135, 1335),
        QStringLiteral("زائر"), this);
    m_exit = new ImageHotspot(
        QStringLiteral("ImgExit"), twipsRect(9120, 7920, 2415, 615), QStringLiteral("خروج"), this);
    // The registered-trainee button carries the hand itself and lends it to the other two.
    m_user->setCursor(stage.handCursor());

    QFont hintFont = Theme::font(Theme::ArabicTransparent, 14.25, true);
    m_hint = new ShrinkToFitLabel(
        QStringLiteral("Label1"), twipsRect(600, 6600, 9015, 1095), hintFont, this);
    m_hint->setLayoutDirection(Qt::RightToLeft);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_hint->setMargin(6);
    m_hint->setStyleSheet(Theme::captionStyle());
    // The panel the design drew around the hint, a little larger than it.
    auto *hintPanel = new CaptionPanel(QStringLiteral("HintPanel"),
        m_hint->geometry().adjusted(-8, -4, 8, 4), CaptionPanel::SignInHint, m_hint);
    auto *hints = new HoverCaption(
        this,
        [this, hintPanel](const QString &caption) {
            m_hint->setCaption(caption);
            hintPanel->showFor(caption);
        },
        HoverCaption::OnBackground::Clear);
    hints->watch(m_user, RegisteredHint);
    hints->watch(m_visitor, VisitorHint);

    connect(m_user, &QAbstractButton::clicked, this, &SignInScreen::askName);
    connect(m_visitor, &QAbstractButton::clicked, this, &SignInScreen::signInAsVisitor);
    connect(m_exit, &QAbstractButton::clicked, this, &SignInScreen::leave);
    setExit(m_exit);
}

void SignInScreen::activate()
{
    m_exit->setCursor(m_user->cursor());
    m_visitor->setCursor(m_user->cursor());
}

void SignInScreen::askName()
{
    appState().unlockedLevel = 1;
    signInWithName(TextInputDialog::ask(NamePrompt, NameTitle, QString(), promptPosition()));
}

void SignInScreen::signInWithName(const QString &typed)
{
    AppState &state = appState();
    // A name of nothing but spaces is no name: the screen waits, as after Cancel.
    state.traineeName = TraineeName::isBlank(typed) ? QString() : typed;
    if (state.traineeName.isEmpty())
        return;
    state.visitorMode = false;
    state.traineeScores.clear();

    TraineeDatabase trainees(RecordsAccess::location());
    RecordsAccess access(trainees);
    TraineeDatabase::Lookup lookup = TraineeDatabase::Lookup::Failed;
    const auto find = [&] {
        lookup = trainees.openTraineeTable() ? trainees.findTrainee(state.traineeName)
                                             : TraineeDatabase::Lookup::Failed;
        return lookup != TraineeDatabase::Lookup::Failed;
    };
    RecordsAccess::Outcome found = access.run(find);
    // A server that is full, starting or promoting a standby often has room a moment later (one
    // that does not answer at all has been waited for already).
    for (int retry = 0; retry < ServerRetries && found == RecordsAccess::Outcome::Failed
         && trainees.failure() == TraineeDatabase::Failure::Unavailable;
         ++retry) {
        access.pause(ServerRetryMs);
        found = access.run(find);
    }
    switch (found) {
    case RecordsAccess::Outcome::Done:
        // Said at once, before the trainee practises: what the history will not keep, and what
        // the server refused of this PC's earlier results.
        access.tellSchemaBehind();
        access.tellSetAside();
        break;
    case RecordsAccess::Outcome::Failed:
        if (trainees.serverAwayForNow() && !stage().settings().pupilPins()) {
            signInWhileServerAway(trainees);
            return;
        }
        if (trainees.serverUnavailable()) {
            practiseAsVisitor(trainees.failureMessage());
            return;
        }
        // Without a trainee file nobody can sign in by name, but practice is still open.
        MessageBox::tell({ trainees.failureMessage(), ContinueAsVisitor });
        return;
    case RecordsAccess::Outcome::GivenUp:
        return;
    }

    const bool pupilPins = stage().settings().pupilPins();
    QString newPin;
    // A name not proved leaves nothing of its record behind.
    const auto notSignedIn = [&state] {
        state.traineeName.clear();
        state.unlockedLevel = 1;
    };
    if (lookup == TraineeDatabase::Lookup::NotFound && pupilPins) {
        newPin = chooseNewPin();
        if (newPin.isEmpty())
            return notSignedIn();
    } else if (lookup == TraineeDatabase::Lookup::Found
        && (pupilPins || trainees.location().isServer())) {
        if (!provePin(trainees, access, state.traineeName))
            return notSignedIn();
        // The records read before the PIN was proved hold no level or scores on a server.
        access.run([&] {
            return trainees.findTrainee(state.traineeName) != TraineeDatabase::Lookup::Failed;
        });
    }

    if (lookup == TraineeDatabase::Lookup::NotFound) {
        // A new trainee starts at the first lesson, whatever an earlier sign-in left. The record
        // is written before the welcome is shown, so that a PC switched off meanwhile loses
        // nothing.
        state.unlockedLevel = 1;
        const auto add = [&] { return trainees.addTrainee(state.traineeName); };
        const bool added = access.attempt(add);
        if (!added && trainees.serverUnavailable()) {
            practiseAsVisitor(trainees.failureMessage());
            return;
        }
        MessageBox::tell({ Welcome });
        const RecordsAccess::Outcome outcome
            = added ? RecordsAccess::Outcome::Done : access.settle(add);
        if (outcome == RecordsAccess::Outcome::Failed) {
            MessageBox::tell({ trainees.failureMessage(), ContinueWithoutSaving });
        }
        if (outcome != RecordsAccess::Outcome::Done) {
            stage().open(ScreenId::Hub, Stage::Opening::Instead);
            return;
        }
        // The record is there: a PIN that cannot be kept is asked for again at the next sign-in.
        if (!newPin.isEmpty() && access.run([&] {
                return trainees.setPin(state.traineeName, newPin);
            }) == RecordsAccess::Outcome::Failed)
            MessageBox::tell({ PinNotKept, trainees.failureMessage() });
    }
    state.traineeScores = trainees.readTestScores();
    // A name another copy of the program added a moment ago counts with its stored level.
    state.unlockedLevel
        = static_cast<qint16>(LessonCatalogue::progress().signInLevel(trainees.readTraineeLevel()));
    // For a sign-in while the server is full or away.
    access.run([&] {
        trainees.rememberSignIn();
        return true;
    });
    stage().open(ScreenId::Hub, Stage::Opening::Instead);
}

void SignInScreen::signInWhileServerAway(TraineeDatabase &trainees)
{
    AppState &state = appState();
    // The trainee goes on under their own name from what this PC last knew of them; their
    // results wait on this PC and go, in order, when the server answers, whose rules decide.
    const KnownTrainees::Known known
        = trainees.lastKnown(state.traineeName).value_or(KnownTrainees::Known {});
    state.traineeScores = known.scores;
    state.unlockedLevel = static_cast<qint16>(LessonCatalogue::progress().signInLevel(known.level));
    MessageBox::tell({ ServerAway });
    stage().open(ScreenId::Hub, Stage::Opening::Instead);
}

bool SignInScreen::provePin(TraineeDatabase &trainees, RecordsAccess &access, const QString &name)
{
    using PinCheck = TraineeDatabase::PinCheck;
    PinCheck check = PinCheck::Failed;
    // Without a PIN typed, the check only tells whether the record has one.
    access.run([&] {
        check = trainees.checkPin(name, QString());
        return check != PinCheck::Failed;
    });
    if (check == PinCheck::NotSet) {
        // A record from before PINs, or one the teacher reset: the trainee chooses one now.
        if (!stage().settings().pupilPins())
            return true;
        const QString pin = chooseNewPin();
        if (pin.isEmpty())
            return false;
        if (access.run([&] { return trainees.setPin(name, pin); }) == RecordsAccess::Outcome::Done)
            return true;
        MessageBox::tell({ PinNotKept, trainees.failureMessage() });
        return false;
    }
    if (check != PinCheck::Wrong) {
        tellRefusal(trainees, check);
        return false;
    }
    const QString pin = TextInputDialog::askPin(PinPrompt, PinTitle, promptPosition());
    if (pin.isEmpty())
        return false;
    access.run([&] {
        check = trainees.checkPin(name, pin);
        return check != PinCheck::Failed;
    });
    if (check == PinCheck::Accepted)
        return true;
    tellRefusal(trainees, check);
    return false;
}

QString SignInScreen::chooseNewPin()
{
    for (;;) {
        const QString pin = TextInputDialog::askPin(ChoosePin, PinTitle, promptPosition());
        if (pin.isEmpty())
            return {};
        if (!TraineeDatabase::isPinForm(pin)) {
            MessageBox::tell({ ChoosePin });
            continue;
        }
        const QString again = TextInputDialog::askPin(RepeatPin, PinTitle, promptPosition());
        if (again.isEmpty())
            return {};
        if (again == pin)
            return pin;
        MessageBox::tell({ PinsDiffer });
    }
}

QPoint SignInScreen::promptPosition() const
{
    return mapToGlobal(twipsRect(3500, 3500, 0, 0).topLeft());
}

const QString SignInScreen::ServerAway
    = QStringLiteral("خادم السجلات لا يجيب الآن، فتابع باسمك، وستُرسل نتائجك حين يجيب.");

void SignInScreen::practiseAsVisitor(const QString &why)
{
    MessageBox::tell({ why, PractiseAsVisitor });
    signInAsVisitor();
}

void SignInScreen::signInAsVisitor()
{
    AppState &state = appState();
    state.traineeName = TraineeName::VisitorName;
    state.traineeScores.clear();
    state.unlockedLevel = 1;
    state.visitorMode = true;
    // The sign-in screen stays open behind the hub, and is shown again from the menu.
    stage().open(ScreenId::Hub, Stage::Opening::Over);
}

void SignInScreen::leave()
{
    stage().open(ScreenId::MainMenu, Stage::Opening::Instead);
}
