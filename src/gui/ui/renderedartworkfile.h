// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

// A picture rendered from artwork, kept on disk for the next runs. Rendering the backdrop and
// the first screen at the size of the display takes the better part of a start-up; reading them
// back takes a few milliseconds. The file holds the pixels exactly as rendered, under a key made
// of the artwork's own bytes, the size and the Qt version, so that a picture is only ever read
// back for exactly what would be rendered; one file per artwork and size, replaced when the key
// no longer matches. A file may hold a part of the picture only (the backdrop's sides).
class RenderedArtworkFile
{
public:
    // The picture of the artwork at resource rendered at pixels, or its part in those pixels.
    RenderedArtworkFile(const QString &folder, const QString &resource, const QSize &pixels,
        const QRect &part = QRect());

    // The picture an earlier run kept, or a null image.
    QImage load() const;
    // Keeps picture; the file is replaced whole at once, so that another run reading it at the
    // same moment reads the old picture or the new one, never a mix. False when it cannot be
    // written (the picture is then simply rendered again next time).
    bool store(const QImage &picture) const;

    QString path() const { return m_path; }

    // Gives the memory of the picture's rows from firstRow on back to the system where it is
    // still the kept file's own (a picture load() mapped, in pages no one wrote to): the system
    // maps those pages again from its cache if the rows are read again. For a picture drawn once
    // and then dropped, so that it never lies in the program's memory whole. Pages of any other
    // memory are left alone.
    static void giveBackRows(const QImage &picture, int firstRow, int rowCount);

private:
    QString m_path;
    QByteArray m_key;
    // The size of what the file holds: the whole picture or its part.
    QSize m_pixels;
};
