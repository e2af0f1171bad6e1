// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsscreen.h"

#include "bidi.h"
#include "imagehotspot.h"
#include "messagebox.h"
#include "stage.h"
#include "theme.h"
#include "themedcheckbox.h"
#include "themedslider.h"
#include "twips.h"

#include <QDir>
#include <QLabel>
#include <QSignalBlocker>

// The captions go to the themed controls they name; the volume caption is also its label's text
// and accessible name.
const QString SettingsScreen::WrongKeyBeepCaption = QStringLiteral("صوت التنبيه عند الخطأ");
const QString SettingsScreen::RecordingVolumeCaption = QStringLiteral("مستوى صوت التسجيلات");
const QString SettingsScreen::FullScreenCaption = QStringLiteral("ملء الشاشة عند البدء");
// Shown under the full-screen row and also set as that checkbox's accessible description, so it is
// heard with the checkbox.
const QString SettingsScreen::FullScreenNote
    = QStringLiteral("يسري من التشغيل التالي، والمفتاح F11 يبدّل بين الشاشة الكاملة والنافذة الآن.");
const QString SettingsScreen::SpokenGuidanceCaption = QStringLiteral("التوجيه الصوتي");
// Shown only while at least one setting is locked; LockedTip below is the tooltip of each locked
// control.
const QString SettingsScreen::LockedNote
    = QStringLiteral("الإعدادات المعطّلة هنا يحدّدها مسؤول المختبر لكل الأجهزة.");
const QString SettingsScreen::LockedTip = QStringLiteral("يحدّده مسؤول المختبر");
// Three lines joined by CRLF; report fills %1 with the user settings file, kept left to right
// inside the Arabic.
const QString SettingsScreen::NotStoredMessage = QStringLiteral("تعذّر حفظ الإعداد في الملف")
    + QStringLiteral("\r\n") + QStringLiteral("%1") + QStringLiteral("\r\n")
    + QStringLiteral("ويبقى الإعداد الجديد معمولًا به حتى إغلاق البرنامج فقط.");

namespace {

// The rows of the panel drawn in the artwork, from the top.
const QRect WrongKeyBeepRow(70, 120, 660, 52);
// The volume row, from the right: caption at x 450 to 716, slider 150 to 440, percentage 76 to
// 146.
const QRect VolumeCaptionGeometry(450, 208, 266, 48);
const QRect VolumeSliderGeometry(150, 208, 290, 48);
const QRect VolumeValueGeometry(76, 208, 70, 48);
const QRect FullScreenRow(70, 296, 660, 52);
const QRect FullScreenNoteGeometry(84, 346, 596, 26);
const QRect SpokenGuidanceRow(70, 400, 660, 52);
// Below the spoken-guidance row, which ends at y 452.
const QRect LockedNoteGeometry(70, 462, 660, 34);

// Makes an empty label under parent; callers set its text. AlignAbsolute keeps AlignRight on the
// right edge, which Qt otherwise swaps in a right-to-left widget.
QLabel *caption(const QString &name, const QRect &geometry, const QFont &font, const QColor &ink,
    QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setStyleSheet(Theme::captionStyle(ink));
    return label;
}

} // namespace

SettingsScreen::SettingsScreen(Stage &stage)
    : Screen(stage, ScreenId::Settings, QStringLiteral(":/assets/settings.svg"))
{
    setLayoutDirection(Qt::RightToLeft);

    m_wrongKeyBeep = new ThemedCheckBox(
        QStringLiteral("ChkWrongKeyBeep"), WrongKeyBeepRow, WrongKeyBeepCaption, this);

    auto *volumeCaption = caption(QStringLiteral("LblRecordingVolume"), VolumeCaptionGeometry,
        Theme::font(Theme::ArabicTransparent, 15, true), Theme::Navy, this);
    volumeCaption->setText(RecordingVolumeCaption);
    volumeCaption->setAccessibleName(RecordingVolumeCaption);
    m_recordingVolume = new ThemedSlider(
        QStringLiteral("SldRecordingVolume"), VolumeSliderGeometry, RecordingVolumeCaption, this);
    // Arrow keys move the slider by 5 and Page Up or Page Down by 20, so from 50 one Page Up gives
    // 70.
    m_recordingVolume->setRange(0, 100);
    m_recordingVolume->setSingleStep(5);
    m_recordingVolume->setPageStep(20);
    // Stored when let go (or at each key), not at every pixel of a drag.
    m_recordingVolume->setTracking(false);
    volumeCaption->setBuddy(m_recordingVolume);
    m_volumeValue = caption(QStringLiteral("LblVolumeValue"), VolumeValueGeometry,
        Theme::font(Theme::ArabicTransparent, 15, true), Theme::Navy, this);
    m_volumeValue->setAlignment(Qt::AlignCenter);

    m_fullScreen = new ThemedCheckBox(
        QStringLiteral("ChkFullScreen"), FullScreenRow, FullScreenCaption, this);
    auto *fullScreenNote = caption(QStringLiteral("LblFullScreenNote"), FullScreenNoteGeometry,
        Theme::font(Theme::ArabicTransparent, 11, false), Theme::QuietInk, this);
    fullScreenNote->setText(FullScreenNote);
    fullScreenNote->setAccessibleName(FullScreenNote);
    m_fullScreen->setAccessibleDescription(FullScreenNote);

    m_spokenGuidance = new ThemedCheckBox(
        QStringLiteral("ChkSpokenGuidance"), SpokenGuidanceRow, SpokenGuidanceCaption, this);

    m_lockedNote = caption(QStringLiteral("LblLockedNote"), LockedNoteGeometry,
        Theme::font(Theme::ArabicTransparent, 12, true), Theme::DarkRed, this);
    m_lockedNote->setAlignment(Qt::AlignCenter);
    m_lockedNote->setText(LockedNote);
    m_lockedNote->setAccessibleName(LockedNote);

    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(9120, 7920, 2415, 615),
        QStringLiteral("خروج"), this);

    // toggled also fires on setChecked, which is why activate blocks signals before loading the
    // values.
    connect(m_wrongKeyBeep, &QAbstractButton::toggled, this,
        [this](bool on) { report(settings().setWrongKeyBeep(on)); });
    // With tracking off, sliderMoved only updates the shown percentage during a drag; valueChanged
    // comes on release or a key and stores it, so a drag from 40 to 65 stores 65 once.
    connect(m_recordingVolume, &QSlider::sliderMoved, this, &SettingsScreen::showVolume);
    connect(m_recordingVolume, &QSlider::valueChanged, this, [this](int volume) {
        showVolume(volume);
        report(settings().setRecordingVolume(volume));
    });
    connect(m_fullScreen, &QAbstractButton::toggled, this,
        [this](bool on) { report(settings().setFullScreen(on)); });
    connect(m_spokenGuidance, &QAbstractButton::toggled, this,
        [this](bool on) { report(settings().setSpokenGuidance(on)); });
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); });
    setExit(m_exit);
}

// Runs on each activation, so locks and values changed since the last visit are read afresh.
void SettingsScreen::activate()
{
    stage().applyHandCursor(m_exit);
    const ProgramSettings &settings = this->settings();
    // Pairs each control with its settings key so one loop can apply the locks.
    const struct
    {
        QWidget *control;
        QString key;
    } controls[] = {
        { m_wrongKeyBeep, ProgramSettings::WrongKeyBeepKey },
        { m_recordingVolume, ProgramSettings::RecordingVolumeKey },
        { m_fullScreen, ProgramSettings::FullScreenKey },
        { m_spokenGuidance, ProgramSettings::SpokenGuidanceKey },
    };
    bool anyLocked = false;
    for (const auto &[control, key] : controls) {
        const bool locked = settings.isLocked(key);
        // A locked control is disabled and tipped with LockedTip; an unlocked one gets an empty
        // tip, clearing one left from an earlier visit.
        control->setEnabled(!locked);
        control->setToolTip(locked ? LockedTip : QString());
        anyLocked = anyLocked || locked;
    }
    m_lockedNote->setVisible(anyLocked);

    // Blocked until activate returns: loading values must not fire the handlers, which would write
    // each setting back and could show the not-stored message on every visit.
    const QSignalBlocker beepBlocker(m_wrongKeyBeep);
    const QSignalBlocker volumeBlocker(m_recordingVolume);
    const QSignalBlocker fullScreenBlocker(m_fullScreen);
    const QSignalBlocker guidanceBlocker(m_spokenGuidance);
    m_wrongKeyBeep->setChecked(settings.wrongKeyBeep());
    m_recordingVolume->setValue(settings.recordingVolume());
    // Called directly because the blocked valueChanged cannot update the label.
    showVolume(settings.recordingVolume());
    m_fullScreen->setChecked(settings.fullScreen());
    m_spokenGuidance->setChecked(settings.spokenGuidance());
}

ProgramSettings &SettingsScreen::settings() const
{
    // Read through the stage each time; the screen holds no settings of its own.
    return stage().settings();
}

void SettingsScreen::showVolume(int volume)
{
    // Arabic percent sign after the number: 75 gives "75٪"; the same text is the accessible name,
    // so the value is read out.
    const QString text = QStringLiteral("%1٪").arg(volume);
    m_volumeValue->setText(text);
    m_volumeValue->setAccessibleName(text);
}

void SettingsScreen::report(ProgramSettings::Change change)
{
    // Only a NotStored change is reported; every other result is silent.
    if (change != ProgramSettings::Change::NotStored)
        return;
    // Native separators, so on Windows the path shows with backslashes.
    const QString file = QDir::toNativeSeparators(settings().userFile());
    MessageBox::tell({ NotStoredMessage.arg(Bidi::leftToRight(file)) });
}

