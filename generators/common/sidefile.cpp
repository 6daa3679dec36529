#include "generators/common/sidefile.h"

#include "base/errors.h"
#include "base/textfile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace brelmont {

std::vector<std::string> LoadSideFile(const std::string& name)
{
    return SplitLines(ReadTextFile(name));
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
    WriteTextFile(name, JoinLines(entries));
}

void SaveSideFiles(const std::vector<std::pair<std::string, std::vector<std::string>>>& files)
{
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const auto& [name, entries] : files)
        encoded.emplace_back(name, EncodeTextFile(JoinLines(entries)));
    WriteWholeFilesAtomically(encoded);
}

void RemoveSideFile(const std::string& name)
{
    // unlink() removes files only: a folder of that name is left alone and reported.
    if (::unlink(name.c_str()) != 0)
        throw FileError("Cannot delete file " + name);
}

} // namespace brelmont
