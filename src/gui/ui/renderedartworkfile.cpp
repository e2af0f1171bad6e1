#include "renderedartworkfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <sys/mman.h>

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
    // The pixels are read into memory of huge pages where the system offers them: a picture of
    // the display is a few thousand small pages, each of which the kernel would otherwise make
    // on its own as the read first touches it.
    constexpr size_t HugePage = size_t(2) << 20;
    const size_t length = size_t(size) + HugePage;
    void *mapped
        = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    auto *pixels = reinterpret_cast<void *>(
        (reinterpret_cast<quintptr>(mapped) + HugePage - 1) & ~quintptr(HugePage - 1));
    madvise(pixels, size_t(size), MADV_HUGEPAGE);
    struct Pages
    {
        void *address;
        size_t length;
    };
    const auto release = [](void *info) {
        auto *pages = static_cast<Pages *>(info);
        munmap(pages->address, pages->length);
        delete pages;
    };
    auto *pages = new Pages { mapped, length };
    if (file.read(static_cast<char *>(pixels), size) != size) {
        release(pages);
        return {};
    }
    QImage picture(static_cast<uchar *>(pixels), m_pixels.width(), m_pixels.height(), bytesPerLine,
        Format, release, pages);
    if (picture.isNull())
        release(pages);
    return picture;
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
