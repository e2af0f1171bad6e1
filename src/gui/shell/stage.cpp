// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

#include "arabickeyboardfilter.h"
#include "devicesoundoutput.h"
#include "handcursor.h"
#include "layoutindicator.h"
#include "programsettings.h"
#include "readingorder.h"
#include "screen.h"
#include "svgpicture.h"
#include "texttospeechoutput.h"
#include "theme.h"
#include "voiceguide.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QShortcut>

namespace {

const QString Backdrop = QStringLiteral(":/assets/backdrop.svg");
constexpr int DesignWidth = 800;
constexpr int DesignHeight = 600;

// The layout badge's distance from the stage's corner.
constexpr int BadgeMargin = 6;
// Under the screens of a window of the design's width: a strip of its own for the badge, which
// would otherwise stand on the screens' corner.
constexpr int BadgeStrip = LayoutIndicator::Height + 2 * BadgeMargin;
const QSize WindowedSize(DesignWidth, DesignHeight + BadgeStrip);

// The window's size on display: with the badge's strip, unless the display, at the scale the run
// took for full screen, has no room for it.
QSize windowedSizeOn(const QScreen *display)
{
    if (display && display->availableGeometry().height() < WindowedSize.height())
        return QSize(DesignWidth, DesignHeight);
    return WindowedSize;
}

// Where the screens stand on a stage of size: in its middle, all of the design's size, unless
// there is no room beside them for the badge; then they stand clear of the strip below.
QRect screensArea(const QSize &size)
{
    QRect area(QPoint((size.width() - DesignWidth) / 2, (size.height() - DesignHeight) / 2),
        QSize(DesignWidth, DesignHeight));
    if (area.left() < LayoutIndicator::Width + 2 * BadgeMargin)
        area.moveTop(std::max(0, std::min(area.top(), size.height() - DesignHeight - BadgeStrip)));
    return area;
}

// Where the backdrop shows on a stage of size: around the screens.
QRegion aroundScreens(const QSize &size)
{
    QRegion shown(QRect(QPoint(), size));
    shown -= screensArea(size);
    return shown;
}

} // namespace

Stage::Stage(
    ArabicKeyboardFilter *keyboard, WindowMode mode, SoundOutput *sound, SpeechOutput *speech)
    : m_keyboard(keyboard)
    , m_mode(mode)
    , m_programFolder(QCoreApplication::applicationDirPath())
    , m_sound(sound ? sound : new DeviceSoundOutput(this))
    , m_voice(new VoiceGuide(speech ? *speech : *new TextToSpeechOutput(this), this))
{
    setObjectName(QStringLiteral("frm_back_ground"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setMinimumSize(DesignWidth, DesignHeight);
    resize(windowedSizeOn(QGuiApplication::primaryScreen()));
    setCursor(handCursor());
    setSettings(new ProgramSettings(ProgramSettings::Storage::RunOnly, this));
    // paintEvent covers all it is asked to paint: the window's own background, which Qt would
    // otherwise fill first, is never seen.
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::ApplicationShortcut);
    connect(fullScreen, &QShortcut::activated, this, &Stage::toggleFullScreen);

    if (m_keyboard) {
        m_layoutIndicator = new LayoutIndicator(m_keyboard, this);
        placeChildren();
    }
}

Stage::~Stage()
{
    SvgPicture::dropRenderedAhead();
}

void Stage::setSettings(ProgramSettings *settings)
{
    if (m_settings)
        m_settings->disconnect(this);
    m_settings = settings;
    m_sound->setRecordingVolume(m_settings->recordingVolume());
    connect(m_settings, &ProgramSettings::recordingVolumeChanged, this,
        [this](int volume) { m_sound->setRecordingVolume(volume); });
    // The voice follows the stored setting, and F4 is remembered for the next run as the settings
    // screen's box is: a pupil who cannot see the screen should not have to find the key again.
    m_voice->setEnabled(m_settings->spokenGuidance());
    connect(m_settings, &ProgramSettings::spokenGuidanceChanged, m_voice, &VoiceGuide::setEnabled);
    disconnect(m_voice, &VoiceGuide::enabledChanged, this, nullptr);
    connect(m_voice, &VoiceGuide::enabledChanged, this, [this](bool on) {
        if (m_settings->spokenGuidance() != on)
            m_settings->setSpokenGuidance(on);
    });
}

void Stage::adopt(Screen *screen)
{
    screen->setParent(this);
    screen->move(screensArea(size()).topLeft());
}

void Stage::makeCurrent(Screen *screen)
{
    m_screens.removeAll(screen);
    m_screens.append(screen);
    screen->show();
    screen->raise();
    if (m_layoutIndicator)
        m_layoutIndicator->raise();
    m_voice->screenOpening(screen);
    screen->setFocus(Qt::OtherFocusReason);
    screen->activate();
    // After activation, which may show, hide or lock the screen's controls.
    ReadingOrder::apply(screen, screen->tabStops());
    m_voice->screenOpened(screen->focusWidget() != screen ? screen->focusWidget() : nullptr);
    Q_EMIT screenActivated(screen);
}

Screen *Stage::current() const
{
    for (auto it = m_screens.crbegin(); it != m_screens.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

Screen *Stage::openScreen(ScreenId id) const
{
    for (const QPointer<Screen> &screen : m_screens) {
        if (screen && screen->id() == id)
            return screen;
    }
    return nullptr;
}

Screen *Stage::open(ScreenId id, Opening opening, const ScreenRequest &request)
{
    Screen *next = openScreen(id);
    if (!next)
        next = m_directory.create(id, *this, request);
    if (!next) {
        qWarning("No screen has been entered for %s", qUtf8Printable(screenName(id)));
        return nullptr;
    }
    present(next, opening);
    return next;
}

void Stage::present(Screen *next, Opening opening)
{
    Screen *previous = current();
    adopt(next);
    if (m_firstFramePending)
        next->renderBackgroundAhead();
    makeCurrent(next);
    if (!previous || previous == next)
        return;
    previous->hide();
    if (opening == Opening::Instead) {
        m_screens.removeAll(previous);
        previous->deleteLater();
    }
}

void Stage::close(Screen *screen)
{
    const bool wasCurrent = screen == current();
    m_screens.removeAll(screen);
    screen->hide();
    screen->deleteLater();
    if (wasCurrent) {
        if (Screen *behind = current())
            makeCurrent(behind);
    }
}

Startup::Hooks Stage::startupHooks()
{
    Startup::Hooks hooks;
    hooks.loadArabicLayout = [this] {
        if (!m_keyboard)
            return;
        QCoreApplication::instance()->installEventFilter(m_keyboard);
        m_keyboard->setMode(ArabicKeyboardFilter::Mode::Arabic);
    };
    hooks.showBackdrop = [this] { showBackdrop(); };
    return hooks;
}

void Stage::renderBackdropAhead(WindowMode mode)
{
    const QScreen *display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    // The size showBackdrop gives the stage.
    const QSize size
        = mode == WindowMode::FullScreen ? display->geometry().size() : windowedSizeOn(display);
    SvgPicture::renderPartsAhead(Backdrop, size, display->devicePixelRatio(), aroundScreens(size));
    // The stage puts on the hand cursor as it is made: its picture is read back meanwhile.
    HandCursor::renderAhead(display->devicePixelRatio());
}

void Stage::showBackdrop()
{
    if (m_mode == WindowMode::FullScreen) {
        // Without a window manager a full-screen request alone leaves the window at its size.
        if (const QScreen *display = screen())
            setGeometry(display->geometry());
    }
    m_firstFramePending = true;
    SvgPicture::renderPartsAhead(Backdrop, size(), devicePixelRatioF(), aroundScreens(size()));
    for (const QPointer<Screen> &screen : std::as_const(m_screens)) {
        if (screen)
            screen->renderBackgroundAhead();
    }
    if (m_mode == WindowMode::FullScreen)
        showFullScreen();
    else
        QWidget::show();
    raise();
    activateWindow();
}

void Stage::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        // The design's size, in the middle of the display, as the window first opens.
        QRect window(QPoint(), windowedSizeOn(screen()));
        if (const QScreen *display = screen())
            window.moveCenter(display->availableGeometry().center());
        setGeometry(window);
    } else {
        if (const QScreen *display = screen())
            setGeometry(display->geometry());
        showFullScreen();
    }
}

QCursor Stage::handCursor() const
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_handCursorRatio) {
        m_handCursor = HandCursor::create(ratio);
        m_handCursorRatio = ratio;
    }
    return m_handCursor;
}

void Stage::applyHandCursor(QWidget *target) const
{
    target->setCursor(handCursor());
}

void Stage::paintEvent(QPaintEvent *event)
{
    // Screens cover the middle: the backdrop shows at the sides, and is not kept.
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Navy);
    SvgPicture::paintPart(
        painter, QStringLiteral(":/assets/backdrop.svg"), rect(), event->region());
}

void Stage::resizeEvent(QResizeEvent *)
{
    placeChildren();
}

void Stage::placeChildren()
{
    const QPoint topLeft = screensArea(size()).topLeft();
    for (Screen *screen : std::as_const(m_screens)) {
        if (screen)
            screen->move(topLeft);
    }
    if (m_layoutIndicator) {
        m_layoutIndicator->move(BadgeMargin, height() - LayoutIndicator::Height - BadgeMargin);
        m_layoutIndicator->raise();
    }
}
