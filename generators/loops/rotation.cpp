/*
 * Builds the rotation text as six items from the parameters alone, without changing them. Names
 * and variable texts go in as given, so an empty variable leaves two blanks in a row in the call.
 */
#include "generators/loops/rotation.h"

#include "generators/common/numberforms.h"

namespace brelmont {

std::vector<std::string> BuildRotation(const RotationParams& p)
{
    std::string call = "TransformCall( :" + p.objectName + " " + FormatInt(p.deltaX) + " " + FormatInt(p.deltaZ) + " " +
                       FormatInt(p.deltaY) + " " + FormatInt(p.degreesX) + " " + p.variableX + " " +
                       FormatInt(p.degreesY) + " " + p.variableY + " " + FormatInt(p.degreesZ) + " " + p.variableZ +
                       " ) " + "   ; Rotated object = :" + p.objectName;
    return {"\n\n", ":" + p.labelName, std::move(call), "\n", "Return", "\n"};
}

} // namespace brelmont
