// Conversions between the cores' UTF-8 strings and Qt's strings.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace brelmont {

// The size is passed, so a zero byte does not end the text. Bytes that are not UTF-8 are replaced
// and do not come back through U().
inline QString Q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// Not for file names: the lone surrogates of FileNameFromBytes do not survive toUtf8();
// LocalFileName restores them.
inline std::string U(const QString& s)
{
    QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
inline QStringList QStrings(const std::vector<std::string>& v)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (const std::string& s : v)
        out << Q(s);
    return out;
}
inline std::vector<std::string> UList(const QStringList& l)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(l.size()));
    for (const QString& s : l)
        out.push_back(U(s));
    return out;
}

} // namespace brelmont
