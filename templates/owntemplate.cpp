/*
 * Plain string rules behind the own template editor, free of Qt and of file access, so that the
 * dialog only has to carry out their results.
 */
#include "templates/owntemplate.h"

namespace brelmont {

std::vector<std::string> OwnTemplateInitialLines()
{
    return {kOwnTemplateHeader, ""};
}

std::vector<std::string> OwnTemplateNewLines()
{
    return {kOwnTemplateHeader};
}

std::string OwnTemplateStatus(const std::string& fileName)
{
    return "Filename: " + fileName;
}

std::string FolderPartOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    // For "/a.set" the cut below would give "", the same as for a bare name, so the root is
    // answered here.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

void OwnTemplateFile::newTemplate()
{
    current_ = kOwnTemplateNewName;
}

std::string OwnTemplateFile::loadTarget(const std::optional<std::string>& chosen)
{
    if (chosen)
        lastOpened_ = *chosen;
    return lastOpened_;
}

} // namespace brelmont
