// The whole-file writer where the program runs as a user who cannot give a new file the old
// one's owner or group, and the leftovers of interrupted saves.
#include "base/atomicfile.h"
#include "base/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brelmont {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A case of a table is named "Test/row": the folder keeps one level, so that it goes whole.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("brelmont-atomicfile-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        AllowUnnamedTemporaries(true);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

struct OwnerCase {
    const char* name;
    uid_t fileUser;
    gid_t fileGroup;
    uid_t saver;      // the user that saves
    gid_t saverGroup; // and the one group it belongs to
};

void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

class OwnerKeptTest : public AtomicFileTest, public testing::WithParamInterface<OwnerCase> {};

// Saved by a user that may write the file but cannot give a new one its owner or group
// (a file shared through its group or its mode): the file is written in place and stays
// whose it was.
TEST_P(OwnerKeptTest, FileWrittenByAnotherUserKeepsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of other users";
    const OwnerCase& c = GetParam();
    const std::string file = Path("shared.tap");
    Put(file, "old\r\n");
    ASSERT_EQ(::chown(file.c_str(), c.fileUser, c.fileGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 3;
        if (::setgroups(0, nullptr) == 0 && ::setgid(c.saverGroup) == 0 && ::setuid(c.saver) == 0) {
            try {
                WriteWholeFileAtomically(file, "new\r\n");
                status = 0;
            } catch (...) {
                status = 1;
            }
        }
        ::_exit(status);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed";
    EXPECT_EQ(ReadWholeFile(file), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.fileUser);
    EXPECT_EQ(st.st_gid, c.fileGroup);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "something was left";
}

INSTANTIATE_TEST_SUITE_P(Users, OwnerKeptTest,
                         testing::Values(OwnerCase{"OwnFileOfAForeignGroup", 1234, 5678, 1234, 1234},
                                         OwnerCase{"FileOfAnotherUser", 4321, 4321, 1234, 1234},
                                         OwnerCase{"FileOfAnotherUserInTheSameGroup", 4321, 5678, 1234, 5678}),
                         [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

// A file with a second name in a folder its user may not write: written in place, with the
// copy of the old bytes in the user's private folder, which the save leaves empty.
TEST_F(AtomicFileTest, LinkedFileInAFolderTheUserCannotWriteIsWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of other users";
    const fs::path folder = dir_ / "theirs";
    const fs::path cache = dir_ / "cache";
    fs::create_directories(folder);
    fs::create_directories(cache);
    const std::string file = (folder / "doc.tap").string();
    Put(file, "old\r\n");
    ASSERT_EQ(::link(file.c_str(), (folder / "other.tap").c_str()), 0);
    ASSERT_EQ(::chown(file.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chown(cache.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 3;
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        if (::setgroups(0, nullptr) == 0 && ::setgid(1234) == 0 && ::setuid(1234) == 0) {
            try {
                WriteWholeFileAtomically(file, "new\r\n");
                status = 0;
            } catch (...) {
                status = 1;
            }
        }
        ::_exit(status);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed";
    EXPECT_EQ(ReadWholeFile(file), "new\r\n");
    EXPECT_EQ(ReadWholeFile((folder / "other.tap").string()), "new\r\n");
    ASSERT_TRUE(fs::is_directory(cache / "brelmont-copies")) << "the copy was not made there";
    EXPECT_TRUE(fs::is_empty(cache / "brelmont-copies"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Leftovers of a killed save are removed when the file is opened or saved again; a temporary
// file that a running save holds (it is locked) stays.
TEST_F(AtomicFileTest, LeftoversGoUnlessASaveHoldsThem)
{
    const std::string file = Path("doc.tap");
    Put(file, "text\r\n");
    Put(Path(".doc.tap.brelmont~tAAAAAA"), "killed save\r\n");
    Put(Path(".doc.tap.brelmont~oBBBBBB"), "spare link\r\n");
    Put(Path(".doc.tap.brelmont~tCCCCCC"), "running save\r\n");
    Put(Path(".other.tap.brelmont~tDDDDDD"), "another file's\r\n");
    Put(Path(".doc.tap.brelmont~cEEEEEE"), "old bytes of a write in place\r\n");
    const int held = ::open(Path(".doc.tap.brelmont~tCCCCCC").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    RemoveLeftoversOf(file);
    EXPECT_FALSE(fs::exists(Path(".doc.tap.brelmont~tAAAAAA")));
    EXPECT_FALSE(fs::exists(Path(".doc.tap.brelmont~oBBBBBB")));
    EXPECT_TRUE(fs::exists(Path(".doc.tap.brelmont~tCCCCCC")));
    EXPECT_TRUE(fs::exists(Path(".other.tap.brelmont~tDDDDDD")));
    EXPECT_TRUE(fs::exists(Path(".doc.tap.brelmont~cEEEEEE"))) << "an opening keeps the old bytes";

    // A successful save makes the copy of old bytes needless.
    WriteWholeFileAtomically(file, "new\r\n");
    EXPECT_FALSE(fs::exists(Path(".doc.tap.brelmont~cEEEEEE")));
    EXPECT_TRUE(fs::exists(Path(".doc.tap.brelmont~tCCCCCC")));
    ::close(held);
    RemoveLeftoversOf(file);
    EXPECT_FALSE(fs::exists(Path(".doc.tap.brelmont~tCCCCCC")));
}

// The temporary name is cut to fit the folder's limit, and leftovers of a long name are
// still found as that file's.
TEST_F(AtomicFileTest, LeftoversOfTheLongestNameAreFound)
{
    const std::string name(255, 'n');
    const std::string file = Path(name);
    Put(file, "old\r\n");
    AllowUnnamedTemporaries(false);
    KillWriteAt(WriteStep::Rename);
    EXPECT_THROW(WriteWholeFileAtomically(file, "new\r\n"), WriteKilled);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
    RemoveLeftoversOf(file);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadWholeFile(file), "old\r\n");
}

} // namespace
} // namespace brelmont
