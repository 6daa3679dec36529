#include "base/lines.h"

#include <gtest/gtest.h>

#include <string>

namespace brelmont {
namespace {

// The scanners read sixteen bytes at a time: every length and place around the edges of
// those blocks is tried against a byte-by-byte count.
std::size_t LineFeedsOneByOne(const std::string& text)
{
    std::size_t n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

bool LoneCarriageReturnOneByOne(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return true;
    return false;
}

TEST(LineScanTest, CountsLineFeedsAtEveryPlaceOfTheBlocks)
{
    for (std::size_t size = 0; size <= 50; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            std::string text(size, 'x');
            text[at] = '\n';
            text[size - 1] = '\n';
            ASSERT_EQ(CountLineFeeds(text), LineFeedsOneByOne(text)) << "size " << size << ", LF at " << at;
        }
    }
    // Bytes with the high bit set are no line feeds, and counts past 255 a lane are kept.
    std::string mixed;
    for (int i = 0; i < 20000; ++i)
        mixed += static_cast<char>(i % 7 == 0 ? '\n' : 0x80 + i % 128);
    EXPECT_EQ(CountLineFeeds(mixed), LineFeedsOneByOne(mixed));
    EXPECT_EQ(CountLineFeeds(std::string(70000, '\n')), 70000u);
}

TEST(LineScanTest, FindsALoneCarriageReturnAtEveryPlaceOfTheBlocks)
{
    for (std::size_t size = 1; size <= 50; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            // A CR LF file but for one place: a lone CR there, or a CR LF across the edge.
            for (bool followedByLf : {false, true}) {
                std::string text(size, 'x');
                text[at] = '\r';
                if (followedByLf && at + 1 < size)
                    text[at + 1] = '\n';
                ASSERT_EQ(HasLoneCarriageReturn(text), LoneCarriageReturnOneByOne(text))
                    << "size " << size << ", CR at " << at << (followedByLf ? " before LF" : "");
            }
        }
    }
    EXPECT_FALSE(HasLoneCarriageReturn(""));
    std::string crlf;
    for (int i = 0; i < 1000; ++i)
        crlf += "Area( 5 )\r\n";
    EXPECT_FALSE(HasLoneCarriageReturn(crlf));
    crlf[crlf.size() - 1] = 'x';
    EXPECT_TRUE(HasLoneCarriageReturn(crlf));
}

} // namespace
} // namespace brelmont
