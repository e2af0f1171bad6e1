// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bidi.h"
#include "captioncut.h"
#include "lefttorighttextstyle.h"
#include "savefiledialog.h"

#include <QAbstractItemView>
#include <QCommonStyle>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextLayout>

namespace {

// The pieces of text (letters or digits) in the order they are drawn from the left, when text
// is laid out in a right-to-left line.
QStringList piecesFromTheLeft(const QString &text)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    QList<std::pair<qreal, QString>> pieces;
    for (qsizetype at = 0; at < text.size();) {
        if (!text.at(at).isLetterOrNumber()) {
            ++at;
            continue;
        }
        const bool digits = text.at(at).isDigit();
        qsizetype end = at;
        while (end < text.size() && text.at(end).isLetterOrNumber()
            && text.at(end).isDigit() == digits)
            ++end;
        // Where each of its characters begins; the cursor after a run's last one may stand at
        // the far end of the line.
        qreal left = line.cursorToX(int(at));
        for (qsizetype character = at + 1; character < end; ++character)
            left = std::min(left, line.cursorToX(int(character)));
        pieces.append({ left, text.mid(at, end - at) });
        at = end;
    }
    std::sort(pieces.begin(), pieces.end());
    QStringList ordered;
    for (const auto &piece : std::as_const(pieces))
        ordered << piece.second;
    return ordered;
}

} // namespace

// The save dialog in the program's language and right to left, with the file names in it read
// as the system writes them.
class TestSaveFileDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A file name shown inside Arabic lines reads left to right, its parts in their written
    // order, whatever letters and numbers it mixes.
    void aFileNameReadsInItsWrittenOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("the class, dated") << QStringLiteral("الصف-2026-12-13.pdf")
                                          << QStringList { "الصف", "2026", "12", "13", "pdf" };
        QTest::newRow("a trainee's report") << QStringLiteral(
            "/home/nour/تقرير-نور.pdf") << QStringList { "home", "nour", "تقرير", "نور", "pdf" };
        QTest::newRow("a number between Arabic words")
            << QStringLiteral("شهادة-نور-3.pdf") << QStringList { "شهادة", "نور", "3", "pdf" };
    }

    void aFileNameReadsInItsWrittenOrder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pieces);
        QStringList shown = piecesFromTheLeft(Bidi::path(name));
        // Arabic words side by side read from the right, as in any Arabic line.
        const auto arabic
            = [](const QString &piece) { return piece.front().script() == QChar::Script_Arabic; };
        for (auto at = shown.begin(); at != shown.end();) {
            const auto end = std::find_if_not(at, shown.end(), arabic);
            std::reverse(at, end);
            at = end == shown.end() ? end : std::next(end);
        }
        QCOMPARE(shown, pieces);
    }

    // The folder's path drawn by the dialog's style with the program's right-to-left painter
    // comes out as a left-to-right painter draws it: its first slash on the left.
    void aPathIsDrawnLeftToRight()
    {
        const QString path = QStringLiteral("/home/nour/");
        const auto drawn = [&](const QStyle &style, Qt::LayoutDirection direction) {
            QImage image(200, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setLayoutDirection(direction);
            style.drawItemText(&painter, image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QPalette(),
                true, path, QPalette::WindowText);
            return image;
        };
        QCommonStyle plain;
        LeftToRightTextStyle paths;
        QVERIFY(drawn(plain, Qt::RightToLeft) != drawn(plain, Qt::LeftToRight));
        QCOMPARE(drawn(paths, Qt::RightToLeft), drawn(plain, Qt::LeftToRight));
    }

    void theDialogShowsNamesLeftToRightAndWholeCaptions()
    {
        QFileDialog dialog(nullptr, QStringLiteral("حفظ PDF"),
            QDir::temp().filePath(QStringLiteral("الصف-2026-12-13.pdf")),
            QStringLiteral("PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        SaveFileDialog::arrange(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->layoutDirection(), Qt::LeftToRight);
        // The name offered is the file's own, with nothing added to it.
        QCOMPARE(name->text(), QStringLiteral("الصف-2026-12-13.pdf"));
        // Laid out left to right though it begins with an Arabic letter: its start on the left.
        name->setCursorPosition(0);
        QVERIFY(name->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
            < name->width() / 2);
        auto *list = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QVERIFY(list);
        auto *delegate = qobject_cast<QStyledItemDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(QStringLiteral("الصف-2026-12-13.pdf"), QLocale()),
            Bidi::path(QStringLiteral("الصف-2026-12-13.pdf")));

        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            const QString cut = captionCut(*button);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
