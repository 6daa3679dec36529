/*
 * Checks both directions of the identifier catalogue's text format. CatalogueLine joins four
 * identifier parts and a name into one line, and ExtractCatalogueSelection recovers the parts from
 * whatever piece of such a line was selected. Recovery goes by character position and not by
 * searching for separators, so the two functions have to agree on the column layout.
 */
#include "generators/library/objectcatalogue.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

TEST(ObjectCatalogueTest, LineAsTheCreatorAppendsIt)
{
    // The leading blank belongs to the format. With empty parts all separators remain, which
    // leaves five blanks before "name:".
    EXPECT_EQ(CatalogueLine({"0165EC16", "0034BF15", "0184BF80", "03625C99"}, "MyObject"),
              " 0165EC16 0034BF15 0184BF80 03625C99 name: MyObject");
    // Before the first draw the parts are empty.
    EXPECT_EQ(CatalogueLine({"", "", "", ""}, "MyObject"), "     name: MyObject");
}

struct SelectionCase {
    const char* label;
    const char* selected;
    const char* extracted;
    ObjectId id;
};

// Shown in test names and failures.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.label;
}

class ExtractTest : public ::testing::TestWithParam<SelectionCase> {};

// Positions count from 1 after leading blanks and line breaks are dropped, and each part takes up
// to eight characters. At most 36 characters are kept, so a whole line yields the 35 of the
// identifier plus one blank.
TEST_P(ExtractTest, CutAtPositions1_10_19_28)
{
    const SelectionCase& c = GetParam();
    CatalogueSelection s = ExtractCatalogueSelection(c.selected);
    EXPECT_EQ(s.extracted, c.extracted);
    EXPECT_EQ(s.id, c.id);
}

// In "two lines" the line break fills position 9 and the blank after it position 10, so the second
// part is " 0034BF1" and loses its last digit. In the last case eight two-byte characters fill the
// first part; cutting by bytes would keep only four of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractTest,
    ::testing::Values(SelectionCase{"whole line",
                                    " 0165EC16 0034BF15 0184BF80 03625C99 name: MyObject",
                                    "0165EC16 0034BF15 0184BF80 03625C99 ",
                                    {"0165EC16", "0034BF15", "0184BF80", "03625C99"}},
                      SelectionCase{"without its leading blank",
                                    "0165EC16 0034BF15 0184BF80 03625C99 name: MyObject",
                                    "0165EC16 0034BF15 0184BF80 03625C99 ",
                                    {"0165EC16", "0034BF15", "0184BF80", "03625C99"}},
                      SelectionCase{"exactly 35 characters",
                                    "   0165EC16 0034BF15 0184BF80 03625C99",
                                    "0165EC16 0034BF15 0184BF80 03625C99",
                                    {"0165EC16", "0034BF15", "0184BF80", "03625C99"}},
                      SelectionCase{"short", " 0165EC16 0034BF", "0165EC16 0034BF", {"0165EC16", "0034BF", "", ""}},
                      SelectionCase{"one character", "7", "7", {"7", "", "", ""}},
                      SelectionCase{"only blanks", "    ", "", {"", "", "", ""}},
                      SelectionCase{"from the end of the line before",
                                    "\n 0165EC16 0034BF15 0184BF80 03625C99 name: X",
                                    "0165EC16 0034BF15 0184BF80 03625C99 ",
                                    {"0165EC16", "0034BF15", "0184BF80", "03625C99"}},
                      SelectionCase{"two lines",
                                    " 0165EC16\n 0034BF15 0184BF80 03625C99",
                                    "0165EC16\n 0034BF15 0184BF80 03625C99",
                                    {"0165EC16", " 0034BF1", " 0184BF8", " 03625C9"}},
                      SelectionCase{"characters, not bytes",
                                    " \xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 b",
                                    "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 b",
                                    {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", "b", "", ""}}),
    [](const auto& info) {
        std::string s = info.param.label;
        // The cast below matters because isalnum is undefined for negative char values other than
        // EOF.
        for (char& c : s)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return s;
    });

} // namespace
} // namespace brelmont
