// Rotate object: one subroutine that calls an object once through TransformCall, displaced
// from the active reference point and turned about the three axes.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

struct RotationParams {
    std::string labelName = "Label";
    std::string objectName = "objekt";
    // Displacements in the operand order of TransformCall: X, Z, Y.
    int deltaX = 0;
    int deltaZ = 0;
    int deltaY = 0;
    int degreesX = 0;
    int degreesY = 0;
    int degreesZ = 0;
    // Variable texts, written as they stand (also when empty).
    std::string variableX = "0";
    std::string variableY = "0";
    std::string variableZ = "0";
};

// The items of the rotation text, one line each ("\n" items give blank lines).
std::vector<std::string> BuildRotation(const RotationParams& p);

} // namespace brelmont
