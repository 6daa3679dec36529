// What a stretch of SCASM source draws: the points, faces, lines, dots, outlines and
// library-object marks of one block, each with the statement and line it comes from, and
// the problems met on the way. Reading runs nothing and writes nothing: values are worked
// out as the assembler would (see values.h), run-time conditions are not evaluated (what
// lies behind them is marked conditional), and whatever cannot be read is skipped or drawn
// as far as it goes and listed as a problem. Standard C++ only.
//
// Coordinates are kept as east, north, up. Source writes them x z y: east, up, north.
#pragma once

#include "editor/scasmstatements.h"
#include "geometry/values.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brelmont::scasm {
class CommandSet;
}

namespace brelmont::geometry {

using scasm::Statement;
using scasm::Token;

struct Vec3 {
    double e = 0;
    double n = 0;
    double u = 0;
};

// How an element was reached: behind a run-time condition (drawn pale, the condition on
// hover), or in a Mif branch chosen without knowing its condition.
struct Origin {
    int statement = -1;   // index into Scene::statements
    std::size_t line = 0; // where a click puts the caret
    int condition = -1;   // the statement of the run-time condition, or -1
    bool guessedMif = false;
    std::vector<int> movers; // transforms and calls that moved it, outermost first
};

struct ScenePoint {
    Vec3 pos;
    int number = 0;
    Origin origin; // its line is the point's own row in the list
};

struct Face {
    std::vector<Vec3> points;
    // The side that shows: a unit vector out of the visible side (0 0 0 when the face has no
    // area).
    Vec3 visible;
    std::string bitmap;                            // textured faces: the bitmap's name
    std::vector<std::pair<double, double>> texels; // one per point, for textured faces
    Origin origin;
};

struct Segment {
    Vec3 from;
    Vec3 to;
    Origin origin;
};

struct Outline {
    enum class Kind { SenseBorder, Elevation };
    Kind kind = Kind::SenseBorder;
    std::vector<Vec3> points; // a closed ring
    Origin origin;
};

struct LibraryMark {
    Vec3 pos;
    std::string id;
    Origin origin;
};

struct Problem {
    std::size_t line = 0; // 0-based
    std::string text;
};

struct Scene {
    std::vector<Statement> statements;
    std::vector<ScenePoint> points;
    std::vector<Face> faces;
    std::vector<Segment> segments;
    std::vector<ScenePoint> dots;
    std::vector<Outline> outlines;
    std::vector<LibraryMark> marks;
    std::vector<Problem> problems;
    std::size_t firstLine = 0; // the lines read
    std::size_t lastLine = 0;
    bool truncated = false; // the block was longer than the reading budget
};

// "Line N: text", N counted from 1.
std::string ProblemText(const Problem& problem);
// A statement as one line of text, for the hover over what it hides.
std::string StatementText(const Statement& statement);

struct ReadOptions {
    std::size_t caretLine = 0;
    std::map<int, std::string> parameters;       // %n
    const scasm::CommandSet* commands = nullptr; // known commands; without it none is unknown
};

// The scene of the block that holds the caret (Area … EndA, Area16 … End16, Area16N … End16,
// Area15 … End15), or, outside any block, of the text between the blocks around it.
// `text` holds the document from line `firstLine` on: the line that opens the Area block
// holding the caret (0 when none does), as far as the reading budget goes; `complete` tells
// whether it runs to the document's end (else a block cut short says so).
Scene ReadScene(std::string_view text, std::size_t firstLine, bool complete, const ReadOptions& options);

// The scene of statements already read.
Scene BuildScene(std::vector<Statement> statements, const ReadOptions& options);

// The statement whose lines hold `line`, or -1.
int StatementAtLine(const Scene& scene, std::size_t line);

} // namespace brelmont::geometry
