// Windows-1252 files: any bytes decode, and encoding the decoded text gives the bytes back
// with every line end as CR LF; any text either encodes and decodes back or is refused with
// a message.
#include "base/errors.h"
#include "base/textfile.h"
#include "fuzzinput.h"

namespace {

// The bytes as a save writes them: every CR LF, lone CR and lone LF becomes CR LF, and a last
// line without a line end gets one.
std::string AsSaved(const std::string& bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += bytes[i];
        }
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

} // namespace

BRELMONT_FUZZ_TARGET(TextFileRoundTrip)
{
    using namespace brelmont;
    const bool asText = in.flag();
    if (!asText) {
        const std::string bytes = in.rest();
        const std::string text = DecodeTextFile(bytes);
        BRELMONT_FUZZ_CHECK(fuzz::IsUtf8(text), "decoded text is no UTF-8");
        BRELMONT_FUZZ_CHECK(text.find('\r') == std::string::npos, "a CR survived decoding");
        const std::string again = EncodeTextFile(text); // every decoded character maps back
        BRELMONT_FUZZ_CHECK(again == AsSaved(bytes), "decode then encode changed the bytes");
        std::string raw;
        std::size_t bad = 0;
        BRELMONT_FUZZ_CHECK(EncodeCp1252(text, raw, bad), "a decoded character does not encode");
        BRELMONT_FUZZ_CHECK(DecodeTextFile(raw) == text, "the code page does not round-trip");
        const std::vector<std::string> lines = SplitLines(text);
        BRELMONT_FUZZ_CHECK(EncodeTextFile(JoinLines(lines)) == again, "lines do not join back");
    } else {
        const std::string text = in.text(4096);
        try {
            const std::string bytes = EncodeTextFile(text);
            std::string expected = NormalizeLineEnds(text);
            if (!expected.empty() && expected.back() != '\n')
                expected += '\n';
            BRELMONT_FUZZ_CHECK(DecodeTextFile(bytes) == expected, "encode then decode changed the text");
        } catch (const UserError& e) {
            const std::string message = e.what();
            BRELMONT_FUZZ_CHECK(message.find("U+") != std::string::npos, message);
        }
    }
}
