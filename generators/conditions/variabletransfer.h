// Variable transfer commands and the list of known variables they are chosen from.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brelmont {

// "Low64k2var( local global ) ;   imports global <global> into local <local>".
std::string Low64k2varLine(const std::string& local, const std::string& global);

// "Var2Low64k( local global ) ;   exports local variable <global> into global variable <local>".
std::string Var2Low64kLine(const std::string& local, const std::string& global);

// Side files of the list: the offsets and the explanations, one entry per line, same order.
inline constexpr const char* kVariableOffsetsFile = "varlist1.ini";
inline constexpr const char* kVariableExplanationsFile = "varlist2.ini";

// The explanation stored for an entry added without one.
inline constexpr const char* kNoExplanation = "no explanation";

// Known variables as two parallel lists: the offset and its explanation at the same position.
// Lists read from files of different lengths are kept as read, so saving gives the files back.
struct VariableList {
    std::vector<std::string> offsets;
    std::vector<std::string> explanations;

    bool operator==(const VariableList&) const = default;
};

// The entries before any file is read.
VariableList BuiltInVariableList();

// Puts the entry at the top of both lists; an empty explanation becomes "no explanation".
// The offset is taken as given, also when empty.
void AddVariable(VariableList& list, const std::string& offset, const std::string& explanation);

// Removes position `index` from both lists (from each list that has it). Returns false and
// changes nothing when no list has that position.
bool DeleteVariable(VariableList& list, std::size_t index);

} // namespace brelmont
