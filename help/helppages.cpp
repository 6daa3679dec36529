// Builds the help pages at build time: copies the sources of the help (pages, project and
// collection files, style sheet) into the output folder and replaces every marker
// "<!--example:NAME-->" in a page by the lines that the program's own generator core makes
// for the example NAME, so the examples in the help are always the program's real output.
// An unknown example name fails the build.
//
//     brelmont_helppages <source folder> <output folder>

#include "generators/areas/area16.h"
#include "generators/areas/area16n.h"
#include "generators/areas/pointlist.h"
#include "generators/areas/setscalex.h"
#include "generators/bitmaps/loadbitmap.h"
#include "generators/bitmaps/replacebitmap.h"
#include "generators/bitmaps/rgbscolor.h"
#include "generators/bitmaps/texpoly.h"
#include "generators/conditions/localvarbase.h"
#include "generators/conditions/mifsection.h"
#include "generators/conditions/variabletransfer.h"
#include "generators/library/librarycall.h"
#include "generators/library/libraryobject.h"
#include "generators/loops/movementloop.h"
#include "generators/loops/rotation.h"
#include "generators/matrices/transformmat.h"
#include "shapes/quickshapes.h"
#include "templates/headertemplate.h"
#include "templates/movingdoors.h"
#include "templates/owntemplate.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace brelmont {
namespace {

// Maps each marker name to a function that makes its lines. The map is built on the first call and
// kept; the functions run when Expand meets their marker, so an example that no page names is
// never generated. The keys are the names the pages use, so renaming one here breaks the pages
// that still hold the old one.
const std::map<std::string, std::function<Lines()>>& Examples()
{
    static const std::map<std::string, std::function<Lines()>> examples = {
        {"rotation",
         [] {
             RotationParams p;
             p.labelName = "Crane";
             p.objectName = "arm";
             p.degreesZ = 45;
             return BuildRotation(p);
         }},
        {"movementloop",
         [] {
             MovementLoopParams p;
             p.loopName = "Radar";
             p.objectName = "antenna";
             p.steps = 2;
             p.axes.rotationZ = {0, 120, false};
             return BuildMovementLoop(p);
         }},
        {"doubleloop",
         [] {
             DoubleLoopParams p;
             p.steps = 1;
             p.axes1.rotationZ = {0, 30, false};
             p.axes2.rotationZ = {0, -30, false};
             return BuildDoubleLoop(p);
         }},
        {"mif",
         [] {
             MifSectionParams p;
             p.first = {"%1", "", "==", "%2", ""};
             p.label1 = "Day";
             p.melse = true;
             p.label2 = "Night";
             return MifSectionLines(p);
         }},
        {"localvarbase", [] { return LocalVarbaseLines(); }},
        {"low64k2var", [] { return Lines{Low64k2varLine("0", "30A")}; }},
        {"var2low64k", [] { return Lines{Var2Low64kLine("0", "30A")}; }},
        {"loadbitmap",
         [] {
             LoadBitmapParams p;
             p.classNumber = "1";
             p.red = "FF";
             p.green = "FF";
             p.blue = "FF";
             p.bitmap = "stone.bmp";
             p.usedBitmap = "stone.bmp";
             return BuildLoadBitmap(p);
         }},
        {"replacebitmap",
         [] {
             LoadBitmapParams p;
             p.classNumber = "1";
             p.red = "FF";
             p.green = "FF";
             p.blue = "FF";
             p.bitmap = FoundBitmapFile("stone");
             std::string line = SubstitutionLine(WithFoundName(p, "stone"));
             // ExampleBlock puts a line feed after each item, so one already at the end of this
             // line would show as an empty line in the page.
             if (!line.empty() && line.back() == '\n')
                 line.pop_back();
             return Lines{line};
         }},
        {"library",
         [] {
             LibraryObjectParams p;
             p.power = 100;
             p.size = 50;
             p.type = "0x401";
             p.name = "MyHangar";
             p.id = {"0054A3F2", "0002B1C4", "03A1F0E9", "00C0FFEE"};
             return LibraryObjectLines(p);
         }},
        {"calllibrary",
         [] {
             LibraryCallParams p;
             // The same four id parts as in the "library" example above, so the call shown fits
             // the object shown there. Change both together.
             p.id = {"0054A3F2", "0002B1C4", "03A1F0E9", "00C0FFEE"};
             return LibraryCallLines(p);
         }},
        {"rgbscolor",
         [] {
             RgbsColorParams p;
             p.red = "255";
             p.green = "128";
             p.blue = "0";
             return BuildRgbsColor(p);
         }},
        {"texpoly", [] { return BuildTexPoly(TexPolyParams{}); }},
        {"area16",
         [] {
             Area16Params p;
             p.nsDistance = "25.0";
             p.ewDistance = "12.5";
             p.border = "10";
             return BuildArea16(p);
         }},
        {"area16n", [] { return BuildArea16N(Area16NParams{}); }},
        {"setscalex", [] { return BuildSetScaleX(SetScaleXParams{}); }},
        {"pointlist",
         [] {
             PointListParams p;
             p.count = 4;
             return BuildPointList(p);
         }},
        {"transformmat",
         [] {
             TransformMatModel m;
             m.refresh();
             return m.lines();
         }},
        {"normalheader", [] { return NormalTemplateLines(); }},
        {"airportheader", [] { return AirportHeaderTemplateLines(); }},
        {"owntemplate", [] { return OwnTemplateInitialLines(); }},
        {"movingdoors", [] { return MovingDoorsTemplateLines(); }},
        {"cube",
         [] {
             return BuildCube({10, 0, "brick.bmp"});
         }},
        {"hardenedsurface",
         [] {
             // Shows the surface part alone, without the box lines that BuildPlatform puts before
             // it. PlatformBox halves 40 and 20, so the SenseBorder corners lie at 20 and 10 on
             // either side of the centre.
             return BuildHardenedSurface(PlatformBox({40, 20, "concrete.bmp"}));
         }},
    };
    return examples;
}

// Makes text fit for HTML in one pass over the input. The entities go to a separate string and
// aren't read again, so the '&' of a fresh "&lt;" isn't escaped a second time.
std::string Escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The lines as a pane shows them: a line feed inside an item ends a line.
std::string ExampleBlock(const Lines& items)
{
    std::string text;
    // Items are escaped one by one and the tags added afterwards, so the <pre> element itself
    // stays markup while a '<' in a generated line is shown as a character.
    for (const std::string& item : items)
        text += Escape(item) + "\n";
    return "<pre class=\"example\">" + text + "</pre>";
}

// Replaces the markers in place, from left to right. On false the page may be partly expanded, so
// the caller must not write it; the message naming the file has then gone to cerr.
bool Expand(std::string& page, const fs::path& file)
{
    static const std::string open = "<!--example:";
    static const std::string close = "-->";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        // Takes the first "-->" after the marker's start. Without one, the rest of the page would
        // be an open comment, so this counts as an error and not as plain text.
        const std::size_t end = page.find(close, at);
        if (end == std::string::npos) {
            std::cerr << file.string() << ": unterminated example marker\n";
            return false;
        }
        // With "<!--example:cube-->" at 100, open is 12 characters long and end is 116, so the
        // name has 116 - 100 - 12 = 4 characters. The name isn't trimmed: a blank after the colon
        // becomes part of it and the lookup fails.
        const std::string name = page.substr(at + open.size(), end - at - open.size());
        const auto it = Examples().find(name);
        if (it == Examples().end()) {
            std::cerr << file.string() << ": no example named '" << name << "'\n";
            return false;
        }
        const std::string block = ExampleBlock(it->second());
        // The length covers the whole marker, closing "-->" included: for the "cube" marker at 100
        // that is 116 + 3 - 100 = 19 characters.
        page.replace(at, end + close.size() - at, block);
        // Goes on behind the inserted block, so generated text isn't searched for markers.
        at += block.size();
    }
    return true;
}

} // namespace
} // namespace brelmont

// Returns 2 for wrong arguments, 1 for a failure and 0 on success, so a build step can stop on it.
// The first failure ends the run; files written before it stay in the output folder.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: brelmont_helppages <source folder> <output folder>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    try {
        // No error if the folder is already there, so repeated builds can use the same one.
        fs::create_directories(output);
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
            if (!e.is_regular_file())
                continue;
            const fs::path ext = e.path().extension();
            // Other kinds of file are passed over without a message. A new kind, such as a
            // picture, has to be added here to reach the output. The comparison heeds case, so
            // ".HTML" isn't taken.
            if (ext != ".html" && ext != ".qhp" && ext != ".qhcp" && ext != ".css")
                continue;
            // Binary here and in the output stream, so line ends come out as they were read, on
            // Windows too.
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            std::string text = buffer.str();
            // Markers are expanded in ".html" files alone; the other kinds are copied unchanged.
            // Returning before the output stream is opened keeps a half-expanded page from being
            // written.
            if (ext == ".html" && !brelmont::Expand(text, e.path()))
                return 1;
            // Keeps the folder structure: with the source "help", "help/pages/a.html" goes to
            // "pages/a.html" below the output folder.
            const fs::path target = output / fs::relative(e.path(), source);
            // The loop skips directory entries, so subfolders come into being here, when their
            // first file is written.
            fs::create_directories(target.parent_path());
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) {
                std::cerr << "cannot write " << target.string() << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        // Takes file system errors as well as exceptions that an example's generator lets out, and
        // turns them into a failed build with a message.
        std::cerr << "brelmont_helppages: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
