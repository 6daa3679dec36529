/*
 * Checks reading and writing of 8-bit text files against real files in a temporary folder. Most
 * tests put raw bytes on disk, pass them through the functions under test, and compare the raw
 * bytes or the error message that comes out. The fixture gives each test a folder of its own and
 * removes it afterwards, which lets some tests count the folder's entries to show that no
 * temporary file stays behind. Failure tests also read the old file again, since a refused write
 * must leave it as it was.
 */
#include "base/errors.h"
#include "base/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace brelmont {
namespace {

namespace fs = std::filesystem;

// Each test gets a new fixture object, so dir_ is set anew in SetUp, and files are reached through
// Path, which keeps them inside that folder.
class TextFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A case of a table is named "Test/row": the folder keeps one level, so that it goes whole.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        // The process number and the test name keep test processes that run side by side out of
        // each other's folders.
        dir_ = fs::temp_directory_path() / ("brelmont-textfile-" + std::to_string(::getpid()) + "-" + name);
        // A folder left by an earlier process with the same number would upset the tests that
        // count entries.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // With an error code passed, these calls report failures instead of throwing out of the
        // clean-up. The owner's rights come back first, because entries cannot be removed from a
        // folder that is not writable.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Put(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream is closed at the end of the statement, so the bytes can be read by
        // the next call. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path) { return ReadWholeFile(path); }
    fs::path dir_;
};

TEST_F(TextFileTest, CrLfFileWithEveryOtherByteValueRoundTripsExactly)
{
    // 16 lines of 16 byte values each, skipping CR and LF, every line ended by CR LF.
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
        if (b % 16 == 15)
            bytes += "\r\n";
    }
    Put(Path("all.tap"), bytes);
    std::string text = ReadTextFile(Path("all.tap"));
    EXPECT_EQ(SplitLines(text).size(), 16u);
    WriteTextFile(Path("out.tap"), text);
    EXPECT_EQ(Get(Path("out.tap")), bytes);
}

// The inputs are C strings, so a row cannot contain a zero byte: Put would receive only what
// stands before it.
struct LineEndCase {
    const char* name;
    const char* bytes;
    std::vector<std::string> lines;
    const char* written;
};
class LineEndTest : public TextFileTest, public testing::WithParamInterface<LineEndCase> {};
TEST_P(LineEndTest, ReadsLinesAndWritesCrLf)
{
    const LineEndCase& c = GetParam();
    Put(Path("in.txt"), c.bytes);
    std::string text = ReadTextFile(Path("in.txt"));
    EXPECT_EQ(SplitLines(text), c.lines);
    WriteTextFile(Path("out.txt"), text);
    EXPECT_EQ(Get(Path("out.txt")), c.written);
}
// The name of a row becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, LineEndTest,
    testing::Values(LineEndCase{"LfOnly", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
                    LineEndCase{"CrOnly", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
                    LineEndCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
                    LineEndCase{"EmptyLines", "\r\n\r\n \r\n", {"", "", " "}, "\r\n\r\n \r\n"},
                    LineEndCase{"NoFinalLineEnd", "x  ", {"x  "}, "x  \r\n"}, LineEndCase{"Empty", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileTest, HighBytesDecodeToTheirCharacters)
{
    // 0x80 is the euro sign in Windows-1252, while 0x81 has no character there and is carried as
    // U+0081, so that it can be written back.
    Put(Path("high.tap"), "\x80\xE4\x81");
    EXPECT_EQ(ReadTextFile(Path("high.tap")), "\u20AC\u00E4\u0081");
    std::string out;
    std::size_t bad = 0;
    ASSERT_TRUE(EncodeCp1252("\u20AC\u00E4\u0081", out, bad));
    EXPECT_EQ(out, "\x80\xE4\x81");
}

TEST_F(TextFileTest, UnmappableCharacterFailsNamingItsLineAndWritesNothing)
{
    Put(Path("doc.tap"), "old\r\n");
    try {
        // Encoding comes before any write, so the bad character on the second line stops the call
        // while the old file is untouched. Lines are counted from 1 in the message.
        WriteTextFile(Path("doc.tap"), "first\nsecond \u4E2D\nthird\n");
        FAIL() << "saved a character that 8-bit text cannot hold";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("Line 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Get(Path("doc.tap")), "old\r\n");
}

TEST_F(TextFileTest, MissingFileReportsCannotOpen)
{
    try {
        ReadTextFile(Path("missing.ini"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + Path("missing.ini") + ": No such file or directory");
    }
}

// A file is read whole up to its limit, also when it holds exactly as many bytes as
// allowed; one byte more is refused.
TEST_F(TextFileTest, ReadsWholeFilesUpToTheLimit)
{
    constexpr std::size_t kLimit = 4096;
    for (std::size_t size : {std::size_t(0), std::size_t(1), kLimit - 1, kLimit}) {
        std::string bytes(size, 'a');
        // Cycling letters make missing or shifted bytes visible, which a run of equal bytes would
        // hide.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        Put(Path("side.ini"), bytes);
        EXPECT_EQ(ReadWholeFile(Path("side.ini"), kLimit), bytes) << size << " bytes";
    }
    Put(Path("side.ini"), std::string(kLimit + 1, 'a'));
    EXPECT_THROW(ReadWholeFile(Path("side.ini"), kLimit), FileError);
}

// A large file read in pieces on several threads comes back byte for byte, whatever the
// number of pieces and however the size divides among them. Each byte tells its place, so a
// piece read into the wrong place shows.
TEST_F(TextFileTest, ReadingOnThreadsGivesTheFileByteForByte)
{
    constexpr std::size_t kMB = 1u << 20;
    struct Case {
        std::size_t size;
        unsigned threads;
    };
    // The size 7 MB + 13 leaves a remainder with 8 threads (5) and with 3 (2), so pieces of equal
    // size alone would not cover the file.
    const Case cases[] = {
        {0, 8},       {1, 8},           {2 * kMB - 1, 8},                                        // read in one piece
        {2 * kMB, 8}, {2 * kMB + 1, 2}, {7 * kMB + 13, 8}, {7 * kMB + 13, 3}, {7 * kMB + 13, 1}, // one thread: one read
    };
    for (const Case& c : cases) {
        std::string bytes(c.size, '\0');
        // Multiplying and shifting mixes the position into the byte: position 0 gives 0 and
        // position 1 gives 187.
        for (std::size_t i = 0; i < c.size; ++i)
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        Put(Path("big.tap"), bytes);
        const FileBytes read = ReadWholeFileOnThreads(Path("big.tap"), c.threads);
        // Compared as a plain truth value, so that a failure does not print megabytes of bytes.
        EXPECT_TRUE(read.view() == bytes) << c.size << " bytes on " << c.threads << " threads";
    }
}

// What cannot be read is refused with the same message as a read in one piece.
TEST_F(TextFileTest, ReadingOnThreadsRefusesWhatCannotBeRead)
{
    ASSERT_EQ(::mkfifo(Path("pipe.tap").c_str(), 0600), 0);
    fs::create_directory(Path("folder.tap"));
    for (const char* name : {"missing.tap", "pipe.tap", "folder.tap"}) {
        std::string single, threaded;
        try {
            ReadWholeFile(Path(name));
        } catch (const FileError& e) {
            single = e.what();
        }
        try {
            ReadWholeFileOnThreads(Path(name), 8);
        } catch (const FileError& e) {
            threaded = e.what();
        }
        // Two reads that both succeed would leave two equal empty strings, so the threaded read
        // must be seen to have thrown.
        EXPECT_FALSE(threaded.empty()) << name;
        EXPECT_EQ(threaded, single) << name;
    }
}

// Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does here,
// so a reader that waited would hang the test.
TEST_F(TextFileTest, NamedPipeIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(Path("pipe.tap").c_str(), 0600), 0);
    EXPECT_THROW(ReadTextFile(Path("pipe.tap")), FileError);
}

TEST_F(TextFileTest, ReadOnlyTargetIsRefusedAndKeptWhole)
{
    Put(Path("ro.tap"), "keep\r\n");
    ::chmod(Path("ro.tap").c_str(), 0444);
    // Renaming a new file over a read-only one needs rights on the folder only, so the refusal has
    // to come from a look at the target itself.
    EXPECT_THROW(WriteTextFile(Path("ro.tap"), "new\n"), FileError);
    EXPECT_EQ(Get(Path("ro.tap")), "keep\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, TargetThatIsAFolderIsRefused)
{
    fs::create_directory(Path("folder.tap"));
    try {
        WriteTextFile(Path("folder.tap"), "x\n");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + Path("folder.tap") + ": Is a directory");
    }
}

// Mode 0640 differs from the usual 0644 of a new file, so a replacement that did not take over the
// old mode would show.
TEST_F(TextFileTest, OverwriteKeepsThePermissionsOfTheOldFile)
{
    Put(Path("p.tap"), "a\r\n");
    ::chmod(Path("p.tap").c_str(), 0640);
    WriteTextFile(Path("p.tap"), "b\n");
    EXPECT_EQ(Get(Path("p.tap")), "b\r\n");
    EXPECT_EQ(fs::status(Path("p.tap")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(TextFileTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink)
{
    Put(Path("real.tap"), "old\r\n");
    fs::create_symlink(Path("real.tap"), Path("link.tap"));
    // A rename onto the link's own path would put a plain file in its place and leave real.tap
    // with the old text.
    WriteTextFile(Path("link.tap"), "new\n");
    EXPECT_TRUE(fs::is_symlink(Path("link.tap")));
    EXPECT_EQ(Get(Path("real.tap")), "new\r\n");
}

TEST_F(TextFileTest, FilesWrittenTogetherAreAllReplacedOrNone)
{
    Put(Path("a.ini"), "old a\r\n");
    Put(Path("b.ini"), "old b\r\n");
    // The folder stands last in the list, so a writer that replaced one file after another would
    // already have changed a.ini and b.ini when it failed.
    fs::create_directory(Path("c.ini")); // cannot be replaced
    EXPECT_THROW(WriteWholeFilesAtomically(
                     {{Path("a.ini"), "new a\r\n"}, {Path("b.ini"), "new b\r\n"}, {Path("c.ini"), "new c\r\n"}}),
                 FileError);
    EXPECT_EQ(Get(Path("a.ini")), "old a\r\n");
    EXPECT_EQ(Get(Path("b.ini")), "old b\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3); // no temporary left

    // The same two files without the folder are replaced, which shows that the folder alone caused
    // the refusal.
    WriteWholeFilesAtomically({{Path("a.ini"), "new a\r\n"}, {Path("b.ini"), "new b\r\n"}});
    EXPECT_EQ(Get(Path("a.ini")), "new a\r\n");
    EXPECT_EQ(Get(Path("b.ini")), "new b\r\n");
}

} // namespace
} // namespace brelmont
