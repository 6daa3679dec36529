#include "generators/library/libraryobject.h"

#include "base/errors.h"
#include "generators/common/numberforms.h"

#include <cmath>
#include <limits>
#include <random>

namespace brelmont {

std::uint32_t ReduceDraw(std::uint32_t draw, std::uint32_t modulus)
{
    return modulus == 0 ? 0 : draw % modulus;
}

ObjectId ObjectIdFromDraws(const std::array<std::uint32_t, 4>& draws, const std::optional<std::string>& personalId)
{
    ObjectId id;
    for (std::size_t k = 0; k < id.size(); ++k)
        id[k] = FormatHex8(ReduceDraw(draws[k], kObjectIdModuli[k]));
    if (personalId)
        id[3] = *personalId;
    return id;
}

std::uint32_t DrawIdentifierNumber()
{
    static std::mt19937 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937(seed);
    }();
    static std::uniform_int_distribution<std::uint32_t> below2To31(0, 0x7FFFFFFFu);
    return below2To31(generator);
}

std::vector<std::string> LibraryObjectLines(const LibraryObjectParams& p)
{
    const ObjectId& id = p.id;
    return {
        ";       Start of LibraryObject ",
        " ",
        "Header( 1 90 -89 -180 -179 ) ; object header",
        " ",
        "ObjId( " + id[0] + " " + id[1] + " " + id[2] + " " + id[3] + " ) ",
        " ",
        "LibObj( PWR " + FormatInt(p.power) + " SIZE " + FormatInt(p.size) + " SCALE " +
            FormatGeneral4(p.scale, p.decimalSeparator) + " TYPE " + p.type + " NAME " + p.name + " ) ",
        " ",
        " ",
        " ",
        "EndObj ; End of LibraryObject ",
    };
}

std::vector<std::string> LibraryDefaultLines(const LibraryObjectParams& p)
{
    return {FormatInt(p.power), FormatInt(p.size), FormatGeneral15(p.scale, p.decimalSeparator), p.type, p.name};
}

float ParseScale(const std::string& text, const std::string& decimalSeparator)
{
    const double value = ParseFloat(text, decimalSeparator);
    // Beyond single precision the value cannot be kept: refuse it like any other bad number.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ConversionError("'" + text + "' is not a valid floating point value");
    return static_cast<float>(value);
}

} // namespace brelmont
