// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVector>
#include <QWidget>
#include <memory>

class QTextLayout;

// Shows what the trainee has typed of the current line, right to left; it takes no input,
// focus or mouse. A keystroke adds a letter to the last word only, so each word is shaped once
// and kept, and only the word that changed is drawn again: a keystroke costs the same at the
// end of a long line as at its start.
class EchoBox : public QWidget
{
    Q_OBJECT
public:
    EchoBox(const QRect &geometry, QWidget *parent);
    ~EchoBox() override;

    QString text() const { return m_text; }
    void showTyped(const QString &typed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One word of the line (or, for text that mixes directions, the whole line), shaped, and
    // where it lies in the box.
    struct Piece
    {
        QString text;
        std::shared_ptr<QTextLayout> layout;
        // How far the next word starts, and how far the ink may reach past that at the left end.
        qreal width = 0;
        qreal overhang = 0;
        qreal left = 0;
    };

    QVector<Piece> piecesFor(const QString &text) const;
    void place(QVector<Piece> &pieces) const;
    QRect area(const Piece &piece) const;

    QString m_text;
    QVector<Piece> m_pieces;
    qreal m_space = 0;
};
