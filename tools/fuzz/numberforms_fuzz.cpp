// The number forms: every value is written without a crash, integers and hexadecimal read
// back exactly, general forms read back within their digits, and any typed text is read or
// refused with a short message.
#include "base/errors.h"
#include "fuzzinput.h"
#include "generators/common/numberforms.h"

#include <cmath>

BRELMONT_FUZZ_TARGET(NumberForms)
{
    using namespace brelmont;
    const std::string sep = in.flag() ? "." : ",";
    RunOneOf(
        in,
        [&] {
            const int v = in.anyInt();
            BRELMONT_FUZZ_CHECK(ParseInteger(FormatInt(v)) == v, FormatInt(v));
        },
        [&] {
            const std::uint32_t v = in.u32();
            const std::string hex = FormatHex8(v);
            // The length is tested first because reading back alone would accept missing leading
            // zeros: 255 has to fill all eight digits.
            BRELMONT_FUZZ_CHECK(hex.size() == 8 && std::stoul(hex, nullptr, 16) == v, hex);
        },
        [&] {
            const double v = in.anyDouble();
            const int precision = in.intIn(1, 15);
            const int exponentDigits = in.intIn(0, 4);
            const std::string general = FormatGeneral(v, precision, exponentDigits, sep);
            const std::string fixed = FormatFixed1(v, sep);
            // This covers infinities, NaN and zero too, which the reading back below leaves out.
            BRELMONT_FUZZ_CHECK(!general.empty() && !fixed.empty(), "empty number text");
            // Zero has no relative error, and close to the limits of double a rounded text could
            // read back as infinity or lose digits.
            if (std::isfinite(v) && std::fabs(v) < 1e300 && std::fabs(v) > 1e-300) {
                const double back = ParseFloat(general, sep);
                // The allowed error is relative. For 1234 and precision 3 it is 1234 * 0.01 =
                // 12.34, and the rounded 1230 is off by only 4.
                BRELMONT_FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * std::pow(10.0, 1 - precision),
                                    general + " is not near the value written");
            }
        },
        [&] {},
        [&] {
            const std::string typed = in.text(64);
            try {
                ParseInteger(typed);
            } catch (const ConversionError& e) {
                // The limit is 204 bytes however long the typed text is, so a message must not
                // repeat unlimited input.
                BRELMONT_FUZZ_CHECK(std::string(e.what()).size() <= 4 * 41 + 40, "conversion message too long");
            }
            try {
                const double d = ParseFloat(typed, sep);
                (void)d;
            } catch (const ConversionError& e) {
                BRELMONT_FUZZ_CHECK(std::string(e.what()).size() <= 4 * 41 + 50, "conversion message too long");
            }
        });
}
