#include "generators/library/librarycall.h"

namespace brelmont {

std::string LibraryCallLine(const LibraryCallParams& p)
{
    return "   CallLibObj( " + p.offset + " " + p.id[0] + " " + p.id[1] + " " + p.id[2] + " " + p.id[3] +
           " ) ; call library object ";
}

std::vector<std::string> LibraryCallLines(const LibraryCallParams& p)
{
    // %1 to %14 are parameters of the calling macro: they stand in the text as they are.
    return {
        "Area( 5 %1 %2 %3 ) ;   Start of library call",
        " ",
        " IfVarRange( : 346 %12 5 )",
        " PerspectiveCall( :Persp )",
        " Jump( : )",
        " ",
        ":Persp",
        " Perspective",
        " ",
        "     mif( %11 )",
        "         RefPoint 2 :EndC %4 %1 %2 v1= %10 E= %11 %13 %14 )",
        "     melse",
        "         RefPoint 7 :EndC %4 %1 %2 v1= %10 %13 %14 )",
        "     mifend",
        " ",
        " RotatedCall( :objcall 0 0 %5 ) ; rotate object to user preset",
        " ",
        ":EndC",
        "Return",
        " ",
        ":objcall ",
        LibraryCallLine(p),
        " ",
        "Return ",
        " ",
        ":EndP ",
        " ",
        "EndA ",
        " ",
    };
}

} // namespace brelmont
