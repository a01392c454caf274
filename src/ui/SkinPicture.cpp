/*
 * Turns pictures into PNG bytes and back, optionally hiding a double-density PNG inside an
 * ordinary one. Encoding splices the second PNG in as an extra chunk. Decoding walks the chunks to
 * find it and falls back to the outer picture when it is absent or undecodable. No state is kept
 * between calls.
 */
#include "SkinPicture.h"

#include <QBuffer>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstring>

namespace tavrin {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype SignatureSize = 8;

QImage Prepared(QImage image, qreal ratio)
{
    // Null stays null, which is how Decode notices an unreadable dense copy and falls back.
    if (image.isNull())
        return {};
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    const quint32 length = qToBigEndian(static_cast<quint32>(data.size()));
    chunk.append(reinterpret_cast<const char*>(&length), 4);
    chunk.append(type, 4);
    chunk.append(data);
    // The length field counts the data alone, while the CRC covers type and data, hence the skip
    // of 4 bytes.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData() + 4), static_cast<uInt>(4 + data.size()));
    const quint32 crcBig = qToBigEndian(static_cast<quint32>(crc));
    chunk.append(reinterpret_cast<const char*>(&crcBig), 4);
    return chunk;
}

} // namespace

QImage SkinPicture::Decode(const QByteArray& bytes, qreal pixelRatio)
{
    if (bytes.isEmpty())
        return {};
    if (pixelRatio > 1.0) {
        const QByteArray dense = HighDensityData(bytes);
        if (!dense.isEmpty()) {
            // The ratio is 2 even for a 1.5 screen, since it describes the picture's density.
            QImage image = Prepared(QImage::fromData(dense), 2.0);
            if (!image.isNull())
                return image;
        }
    }
    return Prepared(QImage::fromData(bytes), 1.0);
}

QByteArray SkinPicture::Encode(const QImage& image)
{
    QImage copy = image;
    // Changing the ratio detaches the copy, so the caller's image keeps its own.
    copy.setDevicePixelRatio(1.0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, "PNG");
    return bytes;
}

QByteArray SkinPicture::EncodeWithHighDensity(const QImage& at1x, const QImage& at2x)
{
    QByteArray png = Encode(at1x);
    if (at2x.isNull() || png.size() < SignatureSize + 12)
        return png;
    // The chunk goes right before IEND, the last 12 bytes of the file.
    png.insert(png.size() - 12, Chunk(HighDensityChunk, Encode(at2x)));
    return png;
}

QByteArray SkinPicture::HighDensityData(const QByteArray& png)
{
    if (png.size() < SignatureSize || std::memcmp(png.constData(), PngSignature, SignatureSize) != 0)
        return {};
    qsizetype at = SignatureSize;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const char* type = png.constData() + at + 4;
        // Subtracting avoids overflow from a huge length, and the loop condition keeps the
        // difference from going negative.
        if (length > static_cast<quint32>(png.size() - at - 12))
            return {};
        if (std::memcmp(type, HighDensityChunk, 4) == 0)
            return png.mid(at + 8, static_cast<qsizetype>(length));
        if (std::memcmp(type, "IEND", 4) == 0)
            return {};
        // The 12 bytes are length, type and CRC: a 13-byte first chunk at 8 puts the next at 33.
        at += 12 + static_cast<qsizetype>(length);
    }
    return {};
}

QSize SkinPicture::LogicalSize(const QImage& image)
{
    if (image.isNull())
        return {0, 0};
    // Halves round away from zero: 41 pixels at ratio 2 give 20.5, so 21.
    const QSizeF size = image.deviceIndependentSize();
    return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

} // namespace tavrin
