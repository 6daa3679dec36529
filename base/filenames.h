// File names as the system has them: bytes. Qt's own conversion (QFile::decodeName) turns
// bytes that are not UTF-8 into U+FFFD, so such a file could not be named again. These two
// keep every byte: a byte that is not part of valid UTF-8 becomes the character U+DC80 ..
// U+DCFF (a lone low surrogate, which no valid name holds) and turns back into that byte.
// Valid UTF-8 names give the same text as QFile::decodeName.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace brelmont {

QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);
// The same as a std::string, for the file functions of base/atomicfile.h.
std::string LocalFileName(const QString& name);

// The program's arguments, each converted as above.
QStringList ArgumentsFromBytes(int argc, char** argv);

} // namespace brelmont
