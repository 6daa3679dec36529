/*
 * Turns file names from bytes to text and back. A name that decodes without error is returned at
 * once; otherwise it is walked in runs of bytes, and what does not decode is escaped. The way back
 * cuts the text at characters in the escape range and encodes the stretches between them as UTF-8.
 * The std::string and argument forms are built on these two.
 */
#include "base/filenames.h"

#include <QStringDecoder>

namespace brelmont {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

} // namespace

QString FileNameFromBytes(const QByteArray& bytes)
{
    {
        QStringDecoder whole(QStringDecoder::Utf8);
        QString name = whole(bytes);
        if (!whole.hasError())
            return name;
    }
    // Character by character: the shortest run of one to four bytes that decodes to one
    // character without error is one; a byte that starts none is kept as its escape.
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = 0;
        QString one;
        // An unfinished sequence gives no text and no error, so one more byte is tried; an error
        // ends the search with length still 0.
        for (qsizetype n = 1; n <= 4 && i + n <= bytes.size() && length == 0; ++n) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            QString part = decoder(bytes.mid(i, n));
            if (decoder.hasError())
                break;
            if (!part.isEmpty()) {
                length = n;
                one = part;
            }
        }
        if (length == 0) {
            // Byte 0xE9 becomes 0xDC00 | 0xE9 = U+DCE9. The cast keeps a negative char from
            // setting the higher bits.
            name += QChar(char16_t(kEscapeBase | static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += one;
            i += length;
        }
    }
    return name;
}

QByteArray FileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype start = 0;
    // Runs one step past the end, so that the last stretch is written too.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !IsEscape(name[i]))
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        if (i < name.size())
            bytes += char(name[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

std::string LocalFileName(const QString& name)
{
    const QByteArray b = FileNameBytes(name);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QStringList ArgumentsFromBytes(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromBytes(QByteArray(argv[i]));
    return arguments;
}

} // namespace brelmont
