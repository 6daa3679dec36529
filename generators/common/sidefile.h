// Side files: small plain-text lists in the working directory, one entry per line,
// always read and written whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brelmont {

// The most bytes a side file may have: far above any real list, and low enough that a
// broken or hostile file cannot stall the start or fill the memory.
inline constexpr std::size_t kSideFileLimit = 1024 * 1024;

// The entries of the file; throws FileError "Cannot open file <name>: <reason>" when it cannot
// be read, also when it holds more than kSideFileLimit bytes. What an interrupted save of the
// file left beside it is removed first.
std::vector<std::string> LoadSideFile(const std::string& name);

// The entries, or nothing when the file does not exist (a file that exists but cannot be
// read still throws).
std::optional<std::vector<std::string>> LoadSideFileIfPresent(const std::string& name);

// Writes the entries over the file, atomically; throws FileError "Cannot create file <name>"
// (or UserError for a character that 8-bit text cannot hold) and then leaves the old file whole.
// A side file that is a link to a file outside its folder is refused, and nothing is written.
void SaveSideFile(const std::string& name, const std::vector<std::string>& entries);

// Saves lists that belong together (parallel lists in two files): every list is encoded
// and written in full before any file is replaced, so a failure leaves all old files whole
// and the lists on disk never disagree; a program killed between the replacements has them
// finished at its next start.
void SaveSideFiles(const std::vector<std::pair<std::string, std::vector<std::string>>>& files);

// Deletes the file; throws FileError "Cannot delete file <name>" when it is not removed (it
// is missing or not a plain file, or its folder forbids it).
void RemoveSideFile(const std::string& name);

} // namespace brelmont
