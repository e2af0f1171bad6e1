// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class ImageHotspot;
class ShrinkToFitLabel;

// The sign-in screen: a registered trainee gives a name and continues at their stored level;
// a visitor continues at once with every lesson open.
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

    explicit SignInScreen(Stage &stage);

    void activate() override;

    // The registered sign-in once the name has been asked for.
    void signInWithName(const QString &typed);

private:
    // Tells why the name cannot be used now and goes on as a visitor.
    void practiseAsVisitor(const QString &why);
    void askName();
    void signInAsVisitor();
    void leave();

    ImageHotspot *m_user;
    ImageHotspot *m_visitor;
    ImageHotspot *m_exit;
    ShrinkToFitLabel *m_hint;
};
