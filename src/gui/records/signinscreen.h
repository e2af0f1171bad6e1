// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class ImageHotspot;
class RecordsAccess;
class ShrinkToFitLabel;
class TraineeDatabase;

// The sign-in screen: a registered trainee gives a name and continues at their stored level;
// a visitor continues at once with every lesson open. Where the lab asks for pupils' PINs, a new
// trainee chooses one and a registered one gives theirs; a record with a PIN asks for it on a
// server whatever this PC's setting, as the server reads nothing of it without.
class SignInScreen : public Screen
{
    Q_OBJECT
public:
    static const QString RegisteredHint;
    static const QString VisitorHint;
    static const QString NamePrompt;
    static const QString NameTitle;
    static const QString Welcome;
    // Said when the records server cannot be reached at sign-in, after what went wrong.
    static const QString PractiseAsVisitor;
    // Told when the records server is full or away at sign-in and the trainee goes on by name.
    static const QString ServerAway;
    static const QString PinTitle;
    static const QString PinPrompt;
    static const QString ChoosePin;
    static const QString RepeatPin;
    static const QString PinsDiffer;
    static const QString WrongPin;
    static const QString PinLocked;
    static const QString PinNotKept;

    explicit SignInScreen(Stage &stage);

    void activate() override;

    // The registered sign-in once the name has been asked for.
    void signInWithName(const QString &typed);

private:
    // Asks the trainee for the PIN of their record, or, when it has none and the lab asks for
    // PINs, for a new one. True once the records take the trainee; false, the reason told, when
    // the screen is to wait for another try.
    bool provePin(TraineeDatabase &trainees, RecordsAccess &access, const QString &name);
    // A new PIN, typed twice alike; empty when the trainee cancelled.
    QString chooseNewPin();
    // Where the name and PIN prompts open: over the sign-in buttons.
    QPoint promptPosition() const;
    // Tells why the name cannot be used now and goes on as a visitor.
    void practiseAsVisitor(const QString &why);
    void signInWhileServerAway(TraineeDatabase &trainees);

    // How often, and after how long, a sign-in asks again a server that is full or away.
    static constexpr int ServerRetries = 2;
    static constexpr int ServerRetryMs = 1000;
    void askName();
    void signInAsVisitor();
    void leave();

    ImageHotspot *m_user;
    ImageHotspot *m_visitor;
    ImageHotspot *m_exit;
    ShrinkToFitLabel *m_hint;
};
