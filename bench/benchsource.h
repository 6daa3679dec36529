// The benchmark source: realistic SCASM lines of about a given size, shared by the benchmarks
// that open it.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace brelmont::bench {

// A source of realistic SCASM lines, CR LF, of about `bytes` bytes.
inline std::string MakeSource(std::size_t bytes)
{
    const char* forms[] = {
        "Area( 5 N51:28:%02d E000:27:%02d 22 )",
        "    RefPoint( 7 :Skip%d 0.5 N51:28:%02d.4 E000:27:%02d.9 V1= 2000 V2= 100 )",
        "    Points( 0 %d 0 -%d  -10 0 10  10 0 10  10 0 -10 -10 0 -10 )",
        "    SetScaleX( :Far%d 1 1 2000 %d )",
        "    IfVarRange( :Step%d 30A %d 13106 )",
        "    RotatedCall( :object int[0+%d]  int[90+0]  int[0-%d]  )",
        "    TransformCall( :object %d 0 100+0 0 0 0+%d 0 0 0 )",
        "    RGBSColor( EF %d 128 %d ) ; set surface color ",
        "    TexPoly( 3 0 0   2 %d 0   1 %d 255  0 0 255 ) ; Gebäude Süd",
        "    LoadBitmap( 0 EF 0 0 0 0 0 hangar%d.bmp ) ; %d",
        ":Step%d ; %d",
        "    Return",
        " ",
    };
    std::string out;
    out.reserve(bytes + 256);
    char line[256];
    for (unsigned i = 0; out.size() < bytes; ++i) {
        const char* form = forms[i % (sizeof forms / sizeof *forms)];
        std::snprintf(line, sizeof line, form, static_cast<int>(i % 60), static_cast<int>((i * 7) % 60));
        for (char* c = line; *c; ++c) // the source is 8-bit: UTF-8 umlauts become Windows-1252
            if (static_cast<unsigned char>(*c) == 0xC3 && c[1]) {
                *c = static_cast<char>(static_cast<unsigned char>(c[1]) + 0x40);
                std::memmove(c + 1, c + 2, std::strlen(c + 2) + 1);
            }
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace brelmont::bench
