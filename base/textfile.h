// Plain 8-bit text files as this program reads and writes them.
//
// On disk: Windows-1252, every line followed by CR LF (base/codepage.h). In memory: UTF-8
// with LF line ends (base/lines.h). Files are read and written whole (base/atomicfile.h).
#pragma once

#include "base/atomicfile.h"
#include "base/codepage.h"
#include "base/lines.h"

#include <string>
#include <string_view>

namespace brelmont {

// Reads a text file into UTF-8 with LF line ends; throws as ReadWholeFile.
std::string ReadTextFile(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes EncodeTextFile(lfText) atomically; on any error nothing is written.
void WriteTextFile(const std::string& path, std::string_view lfText);

} // namespace brelmont
