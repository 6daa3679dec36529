#include "generators/common/sidefile.h"

#include "base/errors.h"
#include "base/textfile.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace brelmont {
namespace {

std::string RealPath(const std::string& path)
{
    std::string out;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        out = resolved;
        std::free(resolved);
    }
    return out;
}

std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A side file may be a link to another file of its folder (or below it), but a save never
// follows a link out of it: a shared or unpacked folder could otherwise have the dialogs
// overwrite any file of the user's.
void RefuseLinkOutside(const std::string& name)
{
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return;
    const std::string target = LinkTarget(name);
    const std::string folder = RealPath(FolderOf(name));
    const std::string targetFolder = RealPath(FolderOf(target));
    const bool inside = !folder.empty() && !targetFolder.empty() &&
                        (targetFolder == folder || targetFolder.rfind(folder == "/" ? folder : folder + "/", 0) == 0);
    if (!inside)
        throw FileError("Cannot create file " + name + ": it is a link to " + target +
                        ", outside the working folder. Nothing was saved.");
}

} // namespace

std::vector<std::string> LoadSideFile(const std::string& name)
{
    RemoveLeftoversOf(name);
    return SplitLines(ReadTextFile(name, kSideFileLimit));
}

std::optional<std::vector<std::string>> LoadSideFileIfPresent(const std::string& name)
{
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0)
        return std::nullopt;
    return LoadSideFile(name);
}

void SaveSideFile(const std::string& name, const std::vector<std::string>& entries)
{
    RefuseLinkOutside(name);
    WriteWholeFileAtomically(name, EncodeTextFile(JoinLines(entries), name));
}

void SaveSideFiles(const std::vector<std::pair<std::string, std::vector<std::string>>>& files)
{
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const auto& [name, entries] : files)
        RefuseLinkOutside(name);
    for (const auto& [name, entries] : files)
        encoded.emplace_back(name, EncodeTextFile(JoinLines(entries), name));
    WriteWholeFilesAtomically(encoded);
}

void RemoveSideFile(const std::string& name)
{
    // unlink() removes files only: a folder of that name is left alone and reported.
    if (::unlink(name.c_str()) != 0)
        throw FileError("Cannot delete file " + name);
}

} // namespace brelmont
