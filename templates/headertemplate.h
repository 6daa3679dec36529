// The two fixed object skeletons: the normal template and the same skeleton behind the
// comment block of the Airport 2.6 header. Each window keeps the user's version in a side file.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

inline constexpr const char* kNormalTemplateFile = "templist1.ini";
inline constexpr const char* kAirportTemplateFile = "templist2.ini";

inline constexpr const char* kNormalTemplateCaption = "NormalHeader";
inline constexpr const char* kAirportTemplateCaption = "Object template with Airport 2.6 header";

// The message after a template was saved.
inline constexpr const char* kTemplateSavedMessage = "Template saved to drive!";

// The plain object skeleton: area, complexity test, perspective call, the RefPoint and the
// subroutine in which the user places the object code (29 lines).
std::vector<std::string> NormalTemplateLines();

// The ten comment lines of the Airport 2.6 header, then the normal skeleton (39 lines).
std::vector<std::string> AirportHeaderTemplateLines();

} // namespace brelmont
