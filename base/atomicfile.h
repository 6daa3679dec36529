// Whole files read and written so that nothing is lost: a failed or interrupted write
// leaves the old file whole and leaves nothing behind.
//
// Paths are bytes, as the system takes them (no encoding is assumed).
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelmont {

// The bytes of a regular file. Throws FileError "Cannot open file <path>: <reason>" when it
// cannot be read (the reason is the system's, or "Not a regular file" for a folder, a named
// pipe or a device), and when the file holds more than `maxBytes` bytes:
// "Cannot open file <path>: the file has 104857600 bytes, more than 1048576".
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The bytes of a file read by ReadWholeFileOnThreads. A large file's buffer is not cleared
// before it is read into: clearing 20 MB costs as much as reading them.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string bytes) : string_(std::move(bytes)) {}
    FileBytes(std::unique_ptr<char[]> bytes, std::size_t size) : pieces_(std::move(bytes)), size_(size) {}
    std::string_view view() const
    {
        return pieces_ ? std::string_view(pieces_.get(), size_) : std::string_view(string_);
    }

private:
    std::string string_;
    std::unique_ptr<char[]> pieces_;
    std::size_t size_ = 0;
};

// The same bytes as ReadWholeFile, with the same errors; a large file is read in pieces on up
// to `threads` threads at once, several times quicker than in one read. A file that changes
// its size while it is read is read again as ReadWholeFile reads it.
FileBytes ReadWholeFileOnThreads(const std::string& path, unsigned threads);

// Writes `bytes` as the new content of `path`. A link is followed (also one whose target
// does not exist yet: the target is created); the link stays a link.
//
// The new content normally goes into a new file beside the target that then replaces it,
// carrying over mode, owner, group, ACL and extended attributes. Where the new file cannot
// be made the same (the target has other hard links, or an owner or group this process
// cannot give a file, or an attribute that cannot be copied), the target is written in
// place instead: a copy of the old bytes is made beside it first (in the user's private
// folder, $XDG_CACHE_HOME/brelmont-copies, when that folder may not be written), and a
// failure puts the old bytes back. A file of another user is always written in place. Either way a failure leaves the old content whole and throws FileError
// "Cannot create file <path>: <the system's reason>". A target whose permissions forbid
// writing is refused, as is a target that is not a regular file.
//
// The temporary file has no name where the file system allows it (a killed program leaves
// nothing); elsewhere it has a name that starts with "." and the target's name (cut to fit)
// and ends in ".brelmont~" and seven letters, which the next save or open of that file
// removes.
void WriteWholeFileAtomically(const std::string& path, std::string_view bytes);

// Several files at once: all are written in full first, then each replaces its target, so
// a failed write (a full disk, a read-only target) leaves every old file as it was. Files in
// one folder are committed together: a small record in the folder lists the replacements
// while they are made, so that a program killed between them has them finished by
// FinishInterruptedSaves() at the next start.
void WriteWholeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files);

// Finishes the saves of several files that a killed program left half done in `folder`
// (every file gets its new content) and removes their leftovers. Saves still running in
// another program are left alone.
void FinishInterruptedSaves(const std::string& folder);

// Removes what interrupted saves of `path` left beside it: temporary files and spare links
// no running save holds. A copy of the old bytes that an in-place write left is kept (it may
// be the only whole copy) until the next successful save of the file.
void RemoveLeftoversOf(const std::string& path);

// The file that `path` leads to: links followed one by one (also to a target that does not
// exist yet); `path` itself when it is not a link. Throws FileError "Cannot create file
// <path>: Too many levels of symbolic links" for a loop.
std::string LinkTarget(const std::string& path);

// Seam for tests of the failure paths (a full disk cannot be made on every machine): the
// `nth` file (from 1) that reaches `step` from now on fails there as if the system had
// answered `error` (an errno value). A write fault strikes after half the bytes. Creating
// the copy of the old bytes counts as Create for a write in place; it has no Rename.
enum class WriteStep { Create, Write, Rename };
void FailWriteAt(WriteStep step, int error, int nth = 1);

// The same, but there the writer stops as a killed program would: it throws WriteKilled and
// cleans nothing up (only its open files are closed, as the system does for a killed one).
struct WriteKilled {};
void KillWriteAt(WriteStep step, int nth = 1);

// Whether temporary files may be made without a name (on by default); tests turn it off to
// reach the named temporary files of file systems that cannot.
void AllowUnnamedTemporaries(bool allowed);

} // namespace brelmont
