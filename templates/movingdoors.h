// The moving doors template window: one user-kept SCASM text in "doormove1.ini".
#pragma once

namespace brelmont {

inline constexpr const char* kMovingDoorsFile = "doormove1.ini";
inline constexpr const char* kMovingDoorsCaption = "Basic template for moving doors";
inline constexpr const char* kMovingDoorsLabel1 = "This template contains a subroutine called by a label ";
inline constexpr const char* kMovingDoorsLabel2 = "You may use it to open two parts of a door";
// Names the file that "Save changes" really writes.
inline constexpr const char* kMovingDoorsSavedMessage = "Changes saved to doormove1.ini!";

} // namespace brelmont

#include <string>
#include <vector>

namespace brelmont {

// The template that ships as "doormove1.ini": a commented subroutine, called by its label,
// that turns two door parts open about the vertical axis (0 to 90 degrees, in opposite
// directions) over the range of one variable, made by the double command loop, followed by
// empty subroutines for the two parts.
std::vector<std::string> MovingDoorsTemplateLines();

} // namespace brelmont
