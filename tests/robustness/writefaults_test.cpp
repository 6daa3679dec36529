// The one file writer when the system fails it: at creating the temporary file, while
// writing it, at the final rename. Whatever the step, the old file stays whole, nothing is
// left behind, and the message gives the system's reason.
#include "base/errors.h"
#include "base/textfile.h"
#include "generators/common/sidefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace brelmont {
namespace {

namespace fs = std::filesystem;

// One way for a save to go wrong: the step it strikes and the errno value it reports there.
struct Fault {
    const char* name;
    WriteStep step;
    int error;
};

void PrintTo(const Fault& f, std::ostream* os)
{
    *os << f.name;
}

// Gives each test an empty folder of its own. The fault armed through FailWriteAt belongs to the
// process and not to the fixture, so it would outlive the test that set it if TearDown did not
// clear it.
class WriteFaultTest : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("brelmont-writefaults-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would spoil the file counts, so it
        // goes first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        FailWriteAt(WriteStep::Create, 0, 0); // disarms a fault that did not strike
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes the bytes as given, with no change of line ends. The stream is a temporary, so the
    // file is flushed and closed when the statement ends.
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts every entry of the folder, names with a leading dot included, so a hidden temporary
    // file shows up too.
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    // Takes the wording from the system for the injected errno value, so the expected message
    // holds no text of its own for it.
    static std::string Reason() { return std::strerror(GetParam().error); }
    fs::path dir_;
};

// Goes through the whole life of a fault: an old file, a save that fails, the check that nothing
// changed, and a second save that succeeds.
TEST_P(WriteFaultTest, SaveKeepsTheOldFileWholeAndGivesTheReason)
{
    Put(Path("doc.tap"), "old line\r\n");
    FailWriteAt(GetParam().step, GetParam().error);
    try {
        // The new text has 100,001 characters against the 10 bytes of the old file, so even a
        // partly written target could not pass the comparison below.
        WriteTextFile(Path("doc.tap"), std::string(100000, 'x') + "\n");
        FAIL() << "the write did not fail";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + Path("doc.tap") + ": " + Reason());
    }
    EXPECT_EQ(ReadWholeFile(Path("doc.tap")), "old line\r\n");
    EXPECT_EQ(FilesInFolder(), 1u) << "a temporary file was left behind";
    // The fault struck once: the next save goes through.
    WriteTextFile(Path("doc.tap"), "new\n");
    // The line feed handed in comes back as carriage return and line feed: the writer converts
    // line ends, which is why the texts on disk differ from those passed.
    EXPECT_EQ(ReadWholeFile(Path("doc.tap")), "new\r\n");
}

TEST_P(WriteFaultTest, NewFileIsNotCreated)
{
    FailWriteAt(GetParam().step, GetParam().error);
    // There is no old file here, so the folder must end up empty: neither the target nor a
    // temporary file may remain.
    EXPECT_THROW(WriteTextFile(Path("new.tap"), "text\n"), FileError);
    EXPECT_EQ(FilesInFolder(), 0u);
}

// The variable lists are two files saved together: a failure at any step of either leaves
// both as they were, so the lists never disagree.
TEST_P(WriteFaultTest, FilesSavedTogetherKeepTheirOldContentWhicheverFails)
{
    // The number says which file the fault strikes: 1 is varlist1.ini, 2 is varlist2.ini. The
    // second is the harder case, since with the rename step the first file has already come that
    // far and must still read as before.
    for (int nth : {1, 2}) {
        SCOPED_TRACE("file " + std::to_string(nth) + " fails");
        // Both files are written again in each turn, so the second turn does not depend on what
        // the first left.
        Put(Path("varlist1.ini"), "30A\r\n");
        Put(Path("varlist2.ini"), "speed\r\n");
        FailWriteAt(GetParam().step, GetParam().error, nth);
        try {
            // Both lists gain an entry at the front, so a file that was replaced after all differs
            // from its old content, whichever of the two it is.
            SaveSideFiles({{Path("varlist1.ini"), {"33B", "30A"}}, {Path("varlist2.ini"), {"flaps", "speed"}}});
            FAIL() << "the save did not fail";
        } catch (const FileError& e) {
            // The message has to name the file that failed, not the first of the pair.
            const std::string failed = Path(nth == 1 ? "varlist1.ini" : "varlist2.ini");
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + failed + ": " + Reason());
        }
        EXPECT_EQ(ReadWholeFile(Path("varlist1.ini")), "30A\r\n");
        EXPECT_EQ(ReadWholeFile(Path("varlist2.ini")), "speed\r\n");
        // Two is the lists themselves; a temporary file or a kept copy of an old list would raise
        // the count.
        EXPECT_EQ(FilesInFolder(), 2u) << "a temporary or spare file was left behind";
    }
}

// Each step is tried with two different errno values where it can, so a message with a fixed
// reason would not pass.
INSTANTIATE_TEST_SUITE_P(Steps, WriteFaultTest,
                         testing::Values(Fault{"CreateDenied", WriteStep::Create, EACCES},
                                         Fault{"CreateNoSpace", WriteStep::Create, ENOSPC},
                                         Fault{"WriteNoSpace", WriteStep::Write, ENOSPC},
                                         Fault{"WriteIoError", WriteStep::Write, EIO},
                                         Fault{"RenameReadOnlyFileSystem", WriteStep::Rename, EROFS},
                                         Fault{"RenameIoError", WriteStep::Rename, EIO}),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Failures the system gives without a seam: the reason is its own.
TEST(WriteFailureReason, NamesWhatTheSystemSays)
{
    const fs::path dir = fs::temp_directory_path() / ("brelmont-reasons-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // A folder that bears the name of the document, so that the target exists but cannot be
    // written as a file.
    fs::create_directories(dir / "folder.tap");
    const std::string missing = (dir / "no such folder" / "doc.tap").string();
    const std::string folder = (dir / "folder.tap").string();
    const std::string readOnly = (dir / "ro.tap").string();
    std::ofstream(readOnly) << "keep\r\n";
    // Replaces all permission bits, which takes away the right to write. Renaming over a file asks
    // for write permission on the folder and not on the file, so the refusal expected below cannot
    // come from the rename.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    // The texts are those that strerror gives on Linux for ENOENT, EISDIR and EACCES, in this
    // order.
    const std::pair<std::string, std::string> cases[] = {
        {missing, "No such file or directory"},
        {folder, "Is a directory"},
        {readOnly, "Permission denied"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            WriteTextFile(path, "x\n");
            // Records the failure and goes on, where FAIL would return and skip the remaining
            // cases and the removal of the folder.
            ADD_FAILURE() << "wrote " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path + ": " + reason);
        }
    }
    EXPECT_EQ(ReadWholeFile(readOnly), "keep\r\n");
    fs::remove_all(dir);
}

// A program killed during a save of the two variable lists, at each step: the next start
// (FinishInterruptedSaves) and the next load leave both lists old or both new, never one of
// each, and nothing else in the folder.
struct KillCase {
    const char* name;
    WriteStep step;
    // Counts how often the step is reached before the kill: 1 is at the first file, 2 at the
    // second.
    int nth;
    bool newLists; // what the lists hold afterwards
};

class KilledPairSaveTest : public testing::TestWithParam<KillCase> {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("brelmont-killedpair-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        FailWriteAt(WriteStep::Create, 0, 0);
        // The test's last turn switches unnamed temporary files off; the setting is global, so it
        // is put back for the tests that follow.
        AllowUnnamedTemporaries(true);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_P(KilledPairSaveTest, TheListsAgreeAfterTheNextStart)
{
    // Each kill is tried with both kinds of temporary file, as they may leave different things in
    // the folder.
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary files" : "named temporary files");
        AllowUnnamedTemporaries(unnamed);
        // A former turn may have ended with the new lists, so the old ones are put back before the
        // next kill.
        std::ofstream(Path("varlist1.ini"), std::ios::binary) << "30A\r\n";
        std::ofstream(Path("varlist2.ini"), std::ios::binary) << "speed\r\n";
        KillWriteAt(GetParam().step, GetParam().nth);
        // WriteKilled leaves the save at the chosen point as an exception, so the test can go on
        // in the same process and look at the folder.
        EXPECT_THROW(
            SaveSideFiles({{Path("varlist1.ini"), {"33B", "30A"}}, {Path("varlist2.ini"), {"flaps", "speed"}}}),
            WriteKilled);
        // Comes before the loads, as at a program start, and works from the folder alone: it is
        // given no file names.
        FinishInterruptedSaves(dir_.string());
        const auto offsets = LoadSideFile(Path("varlist1.ini"));
        const auto explanations = LoadSideFile(Path("varlist2.ini"));
        // Both lists are compared in either branch, so one old and one new list fails whichever
        // result is expected.
        if (GetParam().newLists) {
            EXPECT_EQ(offsets, (std::vector<std::string>{"33B", "30A"}));
            EXPECT_EQ(explanations, (std::vector<std::string>{"flaps", "speed"}));
        } else {
            EXPECT_EQ(offsets, std::vector<std::string>{"30A"});
            EXPECT_EQ(explanations, std::vector<std::string>{"speed"});
        }
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // The order of a directory walk is not specified, so the names are sorted before the
        // comparison.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"varlist1.ini", "varlist2.ini"}));
    }
}

// The outcome turns between the steps: while a file is still being written the old lists win, but
// once the first rename is due both new files are complete and the next start finishes the job,
// even if no rename was done.
INSTANTIATE_TEST_SUITE_P(Steps, KilledPairSaveTest,
                         testing::Values(KillCase{"WritingTheFirst", WriteStep::Write, 1, false},
                                         KillCase{"WritingTheSecond", WriteStep::Write, 2, false},
                                         KillCase{"BeforeTheFirstRename", WriteStep::Rename, 1, true},
                                         KillCase{"BetweenTheRenames", WriteStep::Rename, 2, true}),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// A record of a pair save found in a folder names only leftovers of its own files in that
// folder; one that names anything else (a hostile or broken folder) moves nothing.
TEST(InterruptedSaveRecord, MovesNothingButItsOwnLeftovers)
{
    const fs::path dir = fs::temp_directory_path() / ("brelmont-records-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    // Built by count, because the literal "\0" would convert to an empty string and the separators
    // would vanish.
    const std::string n = std::string(1, '\0');
    // An entry is the target name, the leftover's name and an empty field, each ended by a NUL,
    // and the record closes with a line "end". The first three cases are complete but name
    // something that may not be moved; the last names a proper leftover and lacks the closing
    // line.
    const std::pair<const char*, std::string> cases[] = {
        {"a target in another folder", "sub/victim.ini" + n + ".victim.ini.brelmont~tabcdef" + n + n + "\nend\n"},
        {"a file that is not a leftover", "victim.ini" + n + "mine.txt" + n + n + "\nend\n"},
        {"a leftover of another file", "victim.ini" + n + ".mine.txt.brelmont~tabcdef" + n + n + "\nend\n"},
        {"a record cut short", "victim.ini" + n + ".victim.ini.brelmont~tabcdef" + n + n + "\n"},
    };
    for (const auto& [what, entry] : cases) {
        SCOPED_TRACE(what);
        // All files are written anew for each case. Whatever could be moved holds "planted", so a
        // wrong move shows as that word in a file that should say "keep".
        std::ofstream(dir / "victim.ini", std::ios::binary) << "keep\r\n";
        std::ofstream(dir / "sub" / "victim.ini", std::ios::binary) << "keep\r\n";
        std::ofstream(dir / "mine.txt", std::ios::binary) << "planted\r\n";
        std::ofstream(dir / ".mine.txt.brelmont~tabcdef", std::ios::binary) << "planted\r\n";
        std::ofstream(dir / "sub" / ".victim.ini.brelmont~tabcdef", std::ios::binary) << "planted\r\n";
        std::ofstream(dir / ".victim.ini.brelmont~tabcdef", std::ios::binary) << "planted\r\n";
        // The record differs from the leftovers in the letter after the tilde: "r" here, "t"
        // there.
        std::ofstream(dir / ".victim.ini.brelmont~rxyzxyz", std::ios::binary) << "brelmont saves together 1\n" + entry;
        FinishInterruptedSaves(dir.string());
        EXPECT_EQ(ReadWholeFile((dir / "victim.ini").string()), "keep\r\n");
        EXPECT_EQ(ReadWholeFile((dir / "sub" / "victim.ini").string()), "keep\r\n");
        EXPECT_EQ(ReadWholeFile((dir / "mine.txt").string()), "planted\r\n");
        // A refused record is deleted as well, so it is not met again at the next start.
        EXPECT_FALSE(fs::exists(dir / ".victim.ini.brelmont~rxyzxyz")) << "the record stays";
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace brelmont
