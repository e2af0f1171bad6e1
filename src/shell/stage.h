#pragma once

#include "startup.h"

#include <QCursor>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ArabicKeyboardFilter;
class LayoutIndicator;
class Screen;

// The backdrop: the one top-level window of the run, navy, full screen. It hosts the current
// screen centred on it, keeps screens that stay open behind another, and holds the hand cursor.
class Stage : public QWidget
{
    Q_OBJECT
public:
    enum class WindowMode { FullScreen, Windowed };

    explicit Stage(ArabicKeyboardFilter *keyboard, WindowMode mode = WindowMode::Windowed);
    ~Stage() override;

    // Shows next as the current screen, then closes and destroys the current one.
    void show(Screen *next);
    // Shows next; the current screen stays open behind it.
    void showOver(Screen *next);
    // Closes and destroys the screen; the screen behind it, if any, becomes current again.
    void close(Screen *screen);

    Screen *current() const;

    // Start-up's hooks: the Arabic keyboard and the backdrop.
    Startup::Hooks startupHooks();
    void showBackdrop();

    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

    QCursor handCursor() const;
    void applyHandCursor(QWidget *target) const;

    ArabicKeyboardFilter *keyboard() const { return m_keyboard; }

    void toggleFullScreen();

Q_SIGNALS:
    void screenActivated(Screen *screen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void adopt(Screen *screen);
    void makeCurrent(Screen *screen);
    void placeChildren();

    ArabicKeyboardFilter *m_keyboard;
    WindowMode m_mode;
    QString m_programFolder;
    // Open screens from the bottom (oldest) to the top (current).
    QVector<QPointer<Screen>> m_screens;
    LayoutIndicator *m_layoutIndicator = nullptr;
};
