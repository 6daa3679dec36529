// Side files: whole lists of entries, one a line, saved together or not at all.
#include "base/errors.h"
#include "base/textfile.h"
#include "generators/common/sidefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace brelmont {
namespace {

namespace fs = std::filesystem;

// Each case in a fresh folder of its own.
class SideFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("brelmont-sidefile-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Get(const std::string& path) { return ReadWholeFile(path); }
    fs::path dir_;
};

TEST_F(SideFileTest, ParallelSideFilesKeepTheirOldEntriesWhenOneCannotBeEncoded)
{
    SaveSideFiles({{Path("offsets.ini"), {"0", "33A"}}, {Path("texts.ini"), {"zero", "A"}}});
    EXPECT_THROW(
        SaveSideFiles({{Path("offsets.ini"), {"99", "0", "33A"}}, {Path("texts.ini"), {"\u03B1", "zero", "A"}}}),
        UserError);
    EXPECT_EQ(LoadSideFile(Path("offsets.ini")), (std::vector<std::string>{"0", "33A"}));
    EXPECT_EQ(LoadSideFile(Path("texts.ini")), (std::vector<std::string>{"zero", "A"}));
}

TEST_F(SideFileTest, SideFileSavesAndLoadsEntries)
{
    std::vector<std::string> entries = {"30A  ", "", "\u00E4 explanation"};
    SaveSideFile(Path("list.ini"), entries);
    EXPECT_EQ(Get(Path("list.ini")), "30A  \r\n\r\n\xE4 explanation\r\n");
    EXPECT_EQ(LoadSideFile(Path("list.ini")), entries);
    EXPECT_EQ(LoadSideFileIfPresent(Path("list.ini")), entries);
    EXPECT_FALSE(LoadSideFileIfPresent(Path("none.ini")).has_value());
    EXPECT_THROW(LoadSideFile(Path("none.ini")), FileError);
}

} // namespace
} // namespace brelmont
