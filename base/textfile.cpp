/*
 * Decodes files after reading them whole, and encodes text completely before the target is
 * touched.
 */
#include "base/textfile.h"

namespace brelmont {

std::string ReadTextFile(const std::string& path, std::size_t maxBytes)
{
    return DecodeTextFile(ReadWholeFile(path, maxBytes));
}

void WriteTextFile(const std::string& path, std::string_view text)
{
    WriteWholeFileAtomically(path, EncodeTextFile(text));
}

} // namespace brelmont
