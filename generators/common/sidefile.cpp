#include "generators/common/sidefile.h"

#include "base/textfile.h"

#include <sys/stat.h>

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

} // namespace brelmont
