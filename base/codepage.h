// The Windows-1252 code page as this program's files use it.
//
// On disk: Windows-1252, every line followed by CR LF. In memory: UTF-8 with LF line ends.
// Decoding accepts CR LF, LF and CR as line ends and maps every byte value to a character
// (0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves unassigned, to U+0081 ...),
// so a CR LF file decoded and encoded again comes back byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace brelmont {

// UTF-8 text to Windows-1252 bytes. Returns false, leaving `badOffset` at the byte offset
// of the first character that the code page cannot hold (or of invalid UTF-8).
bool EncodeCp1252(std::string_view utf8, std::string& out, std::size_t& badOffset);

// File bytes to UTF-8 with LF line ends: every byte value becomes a character, so encoding
// the result gives back the bytes (with every line end as CR LF).
std::string DecodeTextFile(std::string_view bytes);

// The bytes of an LF text on disk: Windows-1252 with CR LF after every line (a final line
// without a line end gets one; a CR LF or a lone CR in the text ends a line as LF does). A
// character that the code page cannot hold throws UserError naming its line and its code
// ("U+200E"), and the file when `fileName` is given:
// "Line 3 of varlist2.ini holds the character ...".
std::string EncodeTextFile(std::string_view lfText, std::string_view fileName = {});

} // namespace brelmont
