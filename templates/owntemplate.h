// The own template editor's state: the current file name and what its file commands make
// of it. The pane's lines and the files themselves are the dialog's; this is the pure rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelmont {

inline constexpr const char* kOwnTemplateCaption = "Create Template";
// The pane's first line, both at start and after "New".
inline constexpr const char* kOwnTemplateHeader = ";Template created with Tivvo's Brelmont V 1.0";
// The file name that "New" gives.
inline constexpr const char* kOwnTemplateNewName = "Untitled.set";
// The status panel before any file command.
inline constexpr const char* kOwnTemplateInitialStatus = " Filename: ";
// The file choosers' filters (the open filter has a blank before its first bar).
inline constexpr const char* kOwnTemplateOpenFilter =
    "Brelmont Templates |*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*";
inline constexpr const char* kOwnTemplateSaveFilter =
    "Brelmont Templates|*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*";

// The pane at start: the header and one empty line.
std::vector<std::string> OwnTemplateInitialLines();
// The pane after "New": the header alone.
std::vector<std::string> OwnTemplateNewLines();

// The status panel for a current file name: "Filename: " and the name.
std::string OwnTemplateStatus(const std::string& fileName);

// The folder part of a path ("" for a bare name; "/" for a file in the root).
std::string FolderPartOf(const std::string& path);

class OwnTemplateFile {
public:
    const std::string& currentName() const { return current_; }
    // The name the open chooser last returned (empty until one was chosen): a cancelled
    // "Load " falls back to it, as the chooser keeps its last answer.
    const std::string& lastOpened() const { return lastOpened_; }

    // "New": the current name becomes "Untitled.set".
    void newTemplate();
    // "Load " chose `chosen`, or was cancelled (nothing). The name the current file name
    // becomes once the file was read (on a cancel, at once): the chosen name, else the
    // chooser's last answer.
    std::string loadTarget(const std::optional<std::string>& chosen);
    // The file was read (or the chooser cancelled): the current name becomes `name`.
    void setCurrent(const std::string& name) { current_ = name; }

private:
    std::string current_;
    std::string lastOpened_;
};

} // namespace brelmont
