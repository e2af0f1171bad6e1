#pragma once

#include "lessoncatalogue.h"
#include "screen.h"

#include <array>

class ImageHotspot;
class QLabel;
class QLineEdit;
class QPushButton;

// The student report: looks a trainee up by name and shows the fourteen pass-test grades,
// green for a pass and yellow otherwise. It only reads the trainee records.
class Form1 : public Screen
{
    Q_OBJECT
public:
    static const QString Prompt;
    static const QColor Yellow;
    static const QColor Green;

    explicit Form1(Stage &stage);

    // Runs the search for the name in the name box.
    void Command1_Click();

private:
    void setGrade(int lesson, const QString &text, const QColor &colour);
    void Image1_Click();

    QLineEdit *m_name;
    QPushButton *m_search;
    std::array<QLabel *, LessonCatalogue::LessonCount> m_grades {};
    ImageHotspot *m_exit;
};
