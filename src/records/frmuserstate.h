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
    static const QString VisitorName;

    explicit FrmUserState(Stage &stage);
    ~FrmUserState() override;

    // The sign-in screen a visitor left loaded behind the hub, or a new one.
    static FrmUserState *loadedOrNew(Stage &stage);

    void activate() override;

    // The registered sign-in once the name has been asked for.
    void signInWithName(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void ImgUser_Click();
    void ImgVisitor_Click();
    void ImgExit_Click();

    ImageHotspot *m_user;
    ImageHotspot *m_visitor;
    ImageHotspot *m_exit;
    ShrinkToFitLabel *m_hint;
};
