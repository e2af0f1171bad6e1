// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderedartworkfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

// What a file starts with; the version changes whenever the layout below does.
constexpr char Magic[8] = { 'R', 'Q', 'A', 'R', 'T', '1', '\n', '\0' };
constexpr QImage::Format Format = QImage::Format_ARGB32_Premultiplied;

struct Header
{
    char magic[8];
    char key[20];
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
};

// Pages of memory given back when the picture that lies in them is dropped.
struct Pages
{
    void *address;
    size_t length;
};

void release(void *info)
{
    auto *pages = static_cast<Pages *>(info);
    munmap(pages->address, pages->length);
    delete pages;
}

// A mapped file whose pages later fail to read stops the program (SIGBUS) rather than failing a
// read. That cannot happen to a file on the PC's own disk that no one shortens in place (this
// program only ever replaces its files whole, by renaming), but it can to one on a network
// share or a user-space filesystem, which a school's home folders often are; only these known
// local filesystems are mapped.
bool safeToMap(int descriptor)
{
    struct statfs where
    {
    };
    if (fstatfs(descriptor, &where) != 0)
        return false;
    switch (static_cast<unsigned long>(where.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// The pixels straight from the page cache: mapped at once, with no copy and no cleared pages of
// the program's own; the file's pages are shared with every other run that shows them. The
// mapping is private and writable, so that a page the program changes becomes its own copy and
// the file stays as it is, while the picture remains an ordinary one that Qt does not copy
// whole before setting its scale, as it copies pixels it was told are read-only.
QImage mapped(QFile &file, qint64 offset, const QSize &pixels, qint64 bytesPerLine)
{
    const size_t length = size_t(file.size());
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.handle(), 0);
    if (address == MAP_FAILED)
        return {};
    // Mapped ahead for reading, many pages a fault; populating it for writing would copy them
    // all. A kernel without this advice maps them as they are first read.
    madvise(address, length, MADV_POPULATE_READ);
    auto *pages = new Pages { address, length };
    QImage picture(static_cast<uchar *>(address) + offset, pixels.width(), pixels.height(),
        bytesPerLine, Format, release, pages);
    if (picture.isNull())
        release(pages);
    return picture;
}

// The pixels read into memory of huge pages where the system offers them: a picture of the
// display is a few thousand small pages, each of which the kernel would otherwise make on its
// own as the read first touches it.
QImage read(QFile &file, const QSize &pixels, qint64 bytesPerLine)
{
    const qint64 size = bytesPerLine * pixels.height();
    constexpr size_t HugePage = size_t(2) << 20;
    const size_t length = size_t(size) + HugePage;
    void *address
        = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    auto *aligned = reinterpret_cast<void *>(
        (reinterpret_cast<quintptr>(address) + HugePage - 1) & ~quintptr(HugePage - 1));
    madvise(aligned, size_t(size), MADV_HUGEPAGE);
    auto *pages = new Pages { address, length };
    if (file.read(static_cast<char *>(aligned), size) != size) {
        release(pages);
        return {};
    }
    QImage picture(static_cast<uchar *>(aligned), pixels.width(), pixels.height(), bytesPerLine,
        Format, release, pages);
    if (picture.isNull())
        release(pages);
    return picture;
}

// What the kernel says of each page of the program's memory (proc(5), /proc/pid/pagemap); -1
// where it cannot be read.
int pageMap()
{
    static const int descriptor = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    return descriptor;
}

// A page mapped from a file and still the file's: present, and a file page rather than the
// program's own copy, which a written page of a private mapping becomes.
bool isFilesOwnPage(quint64 entry)
{
    constexpr quint64 Present = quint64(1) << 63;
    constexpr quint64 FilePage = quint64(1) << 61;
    return (entry & Present) && (entry & FilePage);
}

} // namespace

RenderedArtworkFile::RenderedArtworkFile(
    const QString &folder, const QString &resource, const QSize &pixels, const QRect &part)
    : m_pixels(part.isNull() ? pixels : part.size())
{
    const bool whole = part.isNull() || part == QRect(QPoint(), pixels);
    m_path = QStringLiteral("%1/%2-%3x%4")
                 .arg(folder, QFileInfo(resource).completeBaseName())
                 .arg(pixels.width())
                 .arg(pixels.height());
    QByteArray where;
    if (!whole) {
        where = QByteArray::number(part.x()) + ',' + QByteArray::number(part.y()) + '-'
            + QByteArray::number(part.width()) + 'x' + QByteArray::number(part.height());
        m_path += QLatin1Char('-') + QString::fromLatin1(where);
    }
    m_path += QStringLiteral(".argb");
    QCryptographicHash key(QCryptographicHash::Sha1);
    QFile artwork(resource);
    if (artwork.open(QIODevice::ReadOnly))
        key.addData(artwork.readAll());
    key.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    key.addData(where);
    key.addData(QByteArray(qVersion()));
    m_key = key.result();
}

QImage RenderedArtworkFile::load() const
{
    QFile file(m_path);
    if (m_key.size() != 20 || !file.open(QIODevice::ReadOnly))
        return {};
    Header header {};
    const qint64 bytesPerLine = qint64(m_pixels.width()) * 4;
    const qint64 size = bytesPerLine * m_pixels.height();
    if (file.size() != qint64(sizeof header) + size
        || file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.magic, Magic, sizeof Magic) != 0
        || std::memcmp(header.key, m_key.constData(), 20) != 0 || header.width != m_pixels.width()
        || header.height != m_pixels.height() || header.bytesPerLine != bytesPerLine)
        return {};
    return safeToMap(file.handle()) ? mapped(file, sizeof header, m_pixels, bytesPerLine)
                                    : read(file, m_pixels, bytesPerLine);
}

bool RenderedArtworkFile::store(const QImage &picture) const
{
    if (m_key.size() != 20 || picture.size() != m_pixels || picture.format() != Format
        || picture.bytesPerLine() != qsizetype(m_pixels.width()) * 4)
        return false;
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Header header {};
    std::memcpy(header.magic, Magic, sizeof Magic);
    std::memcpy(header.key, m_key.constData(), 20);
    header.width = m_pixels.width();
    header.height = m_pixels.height();
    header.bytesPerLine = picture.bytesPerLine();
    // A picture cut short is never kept: without the commit the earlier file stays.
    if (file.write(reinterpret_cast<const char *>(&header), sizeof header) != qint64(sizeof header)
        || file.write(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes())
            != picture.sizeInBytes())
        return false;
    return file.commit();
}

void RenderedArtworkFile::giveBackRows(const QImage &picture, int firstRow, int rowCount)
{
    const int descriptor = pageMap();
    const int rows = qMin(rowCount, picture.height() - firstRow);
    if (descriptor < 0 || firstRow < 0 || rows <= 0)
        return;
    const quintptr pageSize = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<quintptr>(picture.constScanLine(firstRow));
    const quintptr end = start + quintptr(picture.bytesPerLine()) * quintptr(rows);
    // Whole pages only: a page shared with the rows around is still in use.
    const quintptr first = (start + pageSize - 1) / pageSize;
    const quintptr last = end / pageSize;
    if (last <= first)
        return;
    std::vector<quint64> entries(last - first);
    const auto bytes = qint64(entries.size() * sizeof(quint64));
    if (pread(descriptor, entries.data(), size_t(bytes), off_t(first * sizeof(quint64))) != bytes)
        return;
    // Runs of the file's own pages, each given back in one call.
    for (size_t i = 0; i < entries.size();) {
        if (!isFilesOwnPage(entries[i])) {
            ++i;
            continue;
        }
        size_t run = i;
        while (run < entries.size() && isFilesOwnPage(entries[run]))
            ++run;
        madvise(
            reinterpret_cast<void *>((first + i) * pageSize), (run - i) * pageSize, MADV_DONTNEED);
        i = run;
    }
}
