// The geometry reader on any source: sources stitched from SCASM words, numbers, brackets
// and raw bytes are read at any caret, and every element and problem points at a line of the
// source, every position is a finite number, and painting and picking stay inside the scene.
#include "fuzzinput.h"
#include "geometry/projection.h"
#include "geometry/scene.h"

#include <cmath>

// Builds a source text, picks a caret line and a starting line, optionally cuts the text short,
// and reads the scene. The scene's line numbers, indices and coordinates are checked before it is
// painted and picked from, since the later stages work on that data.
BRELMONT_FUZZ_TARGET(GeometryReader)
{
    using namespace brelmont::geometry;
    // Many entries open a bracket or block without closing it, so unfinished statements are
    // common. The labels occur both as call targets and as definitions: ":a" followed by "Call(
    // :a" makes a routine that calls itself, and reading must still end. 1e309 exceeds the largest
    // double and 99999999999 a 32-bit int. The line break is listed three times to come up more
    // often.
    static const char* const kWords[] = {"Area( 5 N1 E1 22 )",
                                         "EndA",
                                         "Area16( a 1 2 3 4 )",
                                         "End16",
                                         "Area16N",
                                         "Points( 0",
                                         "Points( g 0",
                                         "DefPoint(",
                                         "VecPoints( m 0",
                                         "VecPoints( p 0",
                                         "Poly( a",
                                         "Poly( ai",
                                         "Poly( m",
                                         "TexPoly( a",
                                         "TexPoly( m",
                                         "ConcavePoly( a",
                                         "StartSurface",
                                         "EndSurface",
                                         "MoveToPt(",
                                         "DrawToPt(",
                                         "Dot(",
                                         "DotPt(",
                                         "VertexList( 0",
                                         "DrawTriList( 0",
                                         "DrawLineList( 0",
                                         "Transform_Mat(",
                                         "TransformEnd",
                                         "RotatedCall( :a",
                                         "TransformCall( :a",
                                         "Call( :a",
                                         "PerspectiveCall( :b",
                                         ":a",
                                         ":b",
                                         "Return",
                                         "SenseBorder( :",
                                         "Elevation(",
                                         "d",
                                         "CallLibObj( 0",
                                         "LoadBitmap( 0 6 EF 0 0 0",
                                         "Uvar( $v",
                                         "$v",
                                         "-$v",
                                         "%1",
                                         "%2",
                                         "Mif(",
                                         "Melse",
                                         "MifEnd",
                                         "IfVarRange( :a 346 3 5 )",
                                         "Jump( : )",
                                         "RefPoint( 7 :",
                                         "(",
                                         ")",
                                         "[",
                                         "]",
                                         "int[",
                                         "cos[",
                                         "sin[",
                                         "*",
                                         "/",
                                         "+",
                                         "-",
                                         "0",
                                         "1",
                                         "-1",
                                         "32767",
                                         "255",
                                         "0.5",
                                         "1e309",
                                         "C74",
                                         "0x1F",
                                         "99999999999",
                                         ";",
                                         "\n",
                                         "\n",
                                         "\n",
                                         " ",
                                         "\t",
                                         "\"",
                                         "N53:30:30.0",
                                         "E9:58.5"};
    std::string text;
    // Gives 0 to 510 pieces; with none the source is empty, which the reader must accept too.
    const std::size_t pieces = in.byte() * 2u;
    for (std::size_t i = 0; i < pieces && !in.empty(); ++i) {
        // 32 of the 256 byte values are divisible by 8, so about one piece in eight is raw bytes.
        // The other pieces pick a word by a single byte, which can reach a table of up to 256
        // entries.
        if (in.byte() % 8 == 0)
            text += in.bytes(8);
        else
            text += kWords[in.byte() % (sizeof kWords / sizeof *kWords)];
        text += in.flag() ? "\n" : " ";
    }
    // There is one more line than there are line breaks, so "a\nb\n" has three, the last one
    // empty. Raw bytes may contain breaks, so counting waits until the text is complete. The count
    // is at least 1, which keeps the remainder below from dividing by zero.
    std::size_t count = 1;
    for (char c : text)
        count += c == '\n';
    ReadOptions options;
    options.caretLine = in.u32() % count;
    // From a line start at or before the caret, cut off anywhere as the reading budget does.
    std::size_t first = in.u32() % (options.caretLine + 1);
    // Finds the offset where line number first begins. For "a\nb\nc" and first = 2, at goes 0, 2,
    // 4. The search cannot fail, because first is at most the caret line and so at most the number
    // of line breaks.
    std::size_t at = 0;
    for (std::size_t i = 0; i < first; ++i)
        at = text.find('\n', at) + 1;
    // This is a view into text, which must not change from here on. When the chosen line is the
    // empty last one, at equals the size and the view is empty.
    std::string_view from = std::string_view(text).substr(at);
    const bool complete = in.flag();
    // The + 1 lets the cut fall at the very end as well and avoids a remainder by zero for an
    // empty view. The cut may split a word or a multi-byte character.
    if (!complete)
        from = from.substr(0, in.u32() % (from.size() + 1));
    // Parameters are numbered from 1, like the "%1" and "%2" in the word table. Those not chosen
    // stay unset, so references to a missing parameter get read too.
    for (int n = 1; n <= 3; ++n)
        if (in.flag())
            options.parameters[n] = in.text(12);
    // The line number goes along with the shortened text so that lines are reported as positions
    // in the whole source; the checks below compare them with the full count.
    const Scene scene = ReadScene(from, first, complete, options);
    const std::size_t end = count;
    // The + 1 allows an empty range, where firstLine is one past lastLine. lastLine itself may
    // equal the line count.
    BRELMONT_FUZZ_CHECK(scene.firstLine <= scene.lastLine + 1 && scene.lastLine <= end,
                        "lines read outside the source");
    for (const Problem& p : scene.problems)
        BRELMONT_FUZZ_CHECK(p.line < end && !p.text.empty(), "a problem without its line");
    auto finite = [](const Vec3& v) { return std::isfinite(v.e) && std::isfinite(v.n) && std::isfinite(v.u); };
    auto placed = [&](const Origin& o) {
        // The sign of statement is tested before the cast, which would turn -1 into a huge number.
        // The condition index is compared as int and has only an upper limit, so a negative one
        // passes; an unsigned comparison would reject it.
        return o.line < end && o.statement >= 0 && static_cast<std::size_t>(o.statement) < scene.statements.size() &&
               o.condition < static_cast<int>(scene.statements.size());
    };
    for (const ScenePoint& p : scene.points)
        BRELMONT_FUZZ_CHECK(finite(p.pos) && placed(p.origin), "a point out of place");
    for (const Face& f : scene.faces) {
        // Fewer than three corners make no area, so such a face must not get into the scene.
        BRELMONT_FUZZ_CHECK(f.points.size() >= 3 && placed(f.origin), "a face out of place");
        for (const Vec3& v : f.points)
            BRELMONT_FUZZ_CHECK(finite(v), "a face corner that is no number");
    }
    const Projection projection = static_cast<Projection>(in.byte() % 4);
    const Basis basis = BasisFor(projection, in.intIn(-720, 720), in.intIn(-90, 90));
    // Adding 1 to a byte gives 1 to 256, so neither size is zero.
    const Mapping mapping = Fit(scene, basis, 1 + in.byte(), 1 + in.byte(), in.flag());
    // This must hold even for a scene with nothing in it, where there is no extent to derive a
    // scale from.
    BRELMONT_FUZZ_CHECK(std::isfinite(mapping.scale) && mapping.scale > 0, "a picture without a scale");
    const std::vector<Painted> painted = Paint(scene, basis, mapping);
    // The range reaches below 0 and above the largest size of 256, so picks outside the picture
    // occur. A null result means nothing was hit and is fine; a hit must lead back to a valid
    // origin.
    if (const Painted* hit = Pick(painted, in.intIn(-10, 300), in.intIn(-10, 300)))
        BRELMONT_FUZZ_CHECK(placed(OriginOf(scene, *hit)), "a pick outside the scene");
}
