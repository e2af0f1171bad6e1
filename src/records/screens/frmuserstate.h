#pragma once

#include "screen.h"

class ImageHotspot;
class ShrinkToFitLabel;

// The sign-in screen: a registered trainee gives a name and continues at their stored level;
// a visitor continues at once with every lesson open.
class FrmUserState : public Screen
{
    Q_OBJECT
public:
    static const QString RegisteredHint;
    static const QString VisitorHint;
    static const QString NamePrompt;
    static const QString NameTitle;
    static const QString Welcome;

    explicit FrmUserState(Stage &stage);

    void activate() override;

    // The registered sign-in once the name has been asked for.
    void signInWithName(const QString &typed);

private:
    void ImgUser_Click();
    void ImgVisitor_Click();
    void ImgExit_Click();

    ImageHotspot *m_user;
    ImageHotspot *m_visitor;
    ImageHotspot *m_exit;
    ShrinkToFitLabel *m_hint;
};
