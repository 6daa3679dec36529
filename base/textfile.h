// Plain 8-bit text files as this program reads and writes them.
//
// On disk: Windows-1252, every line followed by CR LF. In memory: UTF-8 with LF line ends.
// Reading accepts CR LF, LF and CR as line ends and maps every byte value to a character
// (0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves unassigned, to U+0081 ...),
// so a CR LF file read and written again comes back byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelmont {

// UTF-8 text to Windows-1252 bytes. Returns false, leaving `badOffset` at the byte offset
// of the first character that the code page cannot hold (or of invalid UTF-8).
bool EncodeCp1252(std::string_view utf8, std::string& out, std::size_t& badOffset);

// Every CR LF and every lone CR becomes LF.
std::string NormalizeLineEnds(std::string_view text);

// Lines of an LF text. A final line end closes the last line instead of starting an empty
// one, so "a\nb\n" and "a\nb" both give {"a", "b"}, and "" gives no line at all.
std::vector<std::string> SplitLines(std::string_view lfText);

// The lines again, each followed by LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Whole-file access. Both throw FileError: "Cannot open file <path>" when the file cannot
// be read, "Cannot create file <path>" when it cannot be written.
std::string ReadWholeFile(const std::string& path);

// Writes through a temporary file beside the target that then replaces it, so a failed
// write leaves the old file whole. A target whose permissions forbid writing is refused,
// as is a target that is not a regular file.
void WriteWholeFileAtomically(const std::string& path, std::string_view bytes);

// Several files at once: all are written in full first, then each replaces its target, so
// a failed write (a full disk, a read-only target) leaves every old file as it was.
void WriteWholeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files);

// Reads a text file into UTF-8 with LF line ends.
std::string ReadTextFile(const std::string& path);

// The bytes of an LF text on disk: Windows-1252 with CR LF after every line (a final line
// without a line end gets one). A character that the code page cannot hold throws
// UserError naming its line.
std::string EncodeTextFile(std::string_view lfText);

// Writes EncodeTextFile(lfText) atomically; on any error nothing is written.
void WriteTextFile(const std::string& path, std::string_view lfText);

// Number (from 1) of the line that holds byte offset `offset` of an LF text.
std::size_t LineNumberAt(std::string_view lfText, std::size_t offset);

} // namespace brelmont
