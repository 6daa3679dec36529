#include "base/atomicfile.h"

#include "base/errors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace brelmont {
namespace {

// Names of what a save leaves beside its target while it runs: "." + the target's name (cut
// to fit the folder's name limit) + kMark + a kind letter + six random letters.
constexpr std::string_view kMark = ".brelmont~";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kTail = kMark.size() + 1 + kRandomLetters;
constexpr char kTemp = 't';   // the new content, until it replaces the target
constexpr char kSpare = 'o';  // a second link to an old file, while files saved together are replaced
constexpr char kCopy = 'c';   // the old bytes of a file written in place
constexpr char kRecord = 'r'; // the list of replacements of files saved together

// An open file descriptor, closed when it goes (also when a simulated kill unwinds).
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Closes and returns the system's error of the close (0 when none).
    int close()
    {
        int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The fault a test asked for: the `countdown`-th file that reaches `step` from now strikes there.
struct InjectedFault {
    WriteStep step = WriteStep::Create;
    int error = 0;
    int countdown = 0; // 0: none armed
    bool kill = false;
};
// Files may be written from more than one thread (the recovery file, the document).
std::mutex faultMutex;
InjectedFault fault;
std::atomic<bool> unnamedTemporaries = true;

enum class Strike { None, Fail, Kill };

// Whether the file now at `step` is the one a test asked to fail or kill; a failure sets errno.
Strike StrikeAt(WriteStep step)
{
    const std::lock_guard<std::mutex> lock(faultMutex);
    if (fault.countdown <= 0 || fault.step != step || --fault.countdown != 0)
        return Strike::None;
    if (fault.kill)
        return Strike::Kill;
    errno = fault.error;
    return Strike::Fail;
}

// The same for steps that are a single call: a kill stops here.
bool Fails(WriteStep step)
{
    Strike s = StrikeAt(step);
    if (s == Strike::Kill)
        throw WriteKilled{};
    return s == Strike::Fail;
}

[[noreturn]] void CannotCreate(const std::string& path, int error)
{
    throw FileError("Cannot create file " + path + ": " + std::strerror(error));
}

[[noreturn]] void CannotOpen(const std::string& path, const std::string& reason)
{
    throw FileError("Cannot open file " + path + ": " + reason);
}

std::string DirOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Join(const std::string& dir, const std::string& name)
{
    return dir == "/" ? "/" + name : dir + "/" + name;
}

// The file a save replaces, as found before the save.
struct Target {
    std::string path; // as the caller named it, for messages
    std::string file; // links followed
    std::string dir;
    std::string base;
    bool exists = false;
    struct stat st {};
};

std::string FollowLinks(const std::string& path)
{
    std::string p = path;
    for (int hops = 0;; ++hops) {
        struct stat ls {};
        if (::lstat(p.c_str(), &ls) != 0 || !S_ISLNK(ls.st_mode))
            return p; // a file, a folder, or nothing yet: the save creates it there
        if (hops == 40)
            CannotCreate(path, ELOOP);
        std::string link(static_cast<std::size_t>(ls.st_size > 0 ? ls.st_size : PATH_MAX) + 1, '\0');
        ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size())
            return p;
        link.resize(static_cast<std::size_t>(n));
        p = link.front() == '/' ? link : Join(DirOf(p), link);
    }
}

Target Resolve(const std::string& path)
{
    Target t;
    t.path = path;
    t.file = FollowLinks(path);
    t.dir = DirOf(t.file);
    t.base = BaseOf(t.file);
    t.exists = ::stat(t.file.c_str(), &t.st) == 0;
    return t;
}

void RefuseUnwritable(const Target& t)
{
    if (!t.exists)
        return;
    if (S_ISDIR(t.st.st_mode))
        CannotCreate(t.path, EISDIR);
    if (!S_ISREG(t.st.st_mode))
        throw FileError("Cannot create file " + t.path + ": Not a regular file");
    // Root may write anything; a file nobody may write still counts as read-only.
    if ((t.st.st_mode & 0222) == 0 || ::access(t.file.c_str(), W_OK) != 0)
        CannotCreate(t.path, EACCES);
}

std::string LeftoverPrefix(const Target& t)
{
    long max = ::pathconf(t.dir.c_str(), _PC_NAME_MAX);
    std::size_t nameMax = max > static_cast<long>(kTail + 2) ? static_cast<std::size_t>(max) : 255;
    return "." + t.base.substr(0, std::min(t.base.size(), nameMax - 1 - kTail)) + std::string(kMark);
}

// The kind letter of a leftover name of that prefix, or 0.
char LeftoverKind(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + 1 + kRandomLetters || name.substr(0, prefix.size()) != prefix)
        return 0;
    return name[prefix.size()];
}

std::string RandomLetters()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
    std::string s;
    for (std::size_t i = 0; i < kRandomLetters; ++i)
        s += kLetters[generator() % (sizeof kLetters - 1)];
    return s;
}

// A new file of that kind beside the target, locked so that no cleanup removes it while
// this process holds it. Sets errno and returns no file on failure.
Fd CreateNamed(const Target& t, char kind, mode_t mode, std::string& name)
{
    const std::string prefix = LeftoverPrefix(t);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = Join(t.dir, prefix + kind + RandomLetters());
        Fd fd(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (fd) {
            ::flock(fd.get(), LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return Fd();
}

// The new content's file, without a name where the file system allows it.
struct Temp {
    Fd fd;
    std::string name; // empty while it has none
};

void Discard(Temp& temp)
{
    if (!temp.name.empty())
        ::unlink(temp.name.c_str());
    temp.name.clear();
    temp.fd.reset();
}

Temp CreateTemp(const Target& t, mode_t mode)
{
    Temp temp;
    if (Fails(WriteStep::Create))
        CannotCreate(t.path, errno);
    // An unnamed file gets its name later through /proc/self/fd; without /proc it could not.
    static const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    if (unnamedTemporaries && canName) {
        temp.fd = Fd(::open(t.dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (temp.fd) {
            ::flock(temp.fd.get(), LOCK_EX);
            return temp;
        }
        // File systems without unnamed files answer so; anything else is a real failure.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            CannotCreate(t.path, errno);
    }
    temp.fd = CreateNamed(t, kTemp, mode, temp.name);
    if (!temp.fd)
        CannotCreate(t.path, errno);
    return temp;
}

// Gives an unnamed temporary file its name beside the target.
void NameTemp(Temp& temp, const Target& t)
{
    if (!temp.name.empty())
        return;
    const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.get());
    const std::string prefix = LeftoverPrefix(t);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string name = Join(t.dir, prefix + kTemp + RandomLetters());
        error = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        if (error != 0 && error != EEXIST) // without /proc: the privileged way, where it is allowed
            error = ::linkat(temp.fd.get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
        if (error == 0) {
            temp.name = name;
            return;
        }
    }
    CannotCreate(t.path, error);
}

int WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes the bytes from the file's start; an injected write fault strikes after half the
// bytes, as a disk that fills up does. Returns the system's error, 0 when none.
int WriteContent(int fd, std::string_view bytes)
{
    const Strike s = StrikeAt(WriteStep::Write);
    const int injected = errno;
    int error = WriteAll(fd, s == Strike::None ? bytes : bytes.substr(0, bytes.size() / 2));
    if (s == Strike::Kill)
        throw WriteKilled{};
    if (error == 0 && s == Strike::Fail)
        error = injected;
    return error;
}

bool ReadAll(int fd, std::string& out)
{
    out.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

std::vector<std::string> AttributeNames(ssize_t (*list)(const char*, char*, size_t), const char* path, int fd, bool& ok)
{
    ok = true;
    std::string names;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ssize_t n = list ? list(path, nullptr, 0) : ::flistxattr(fd, nullptr, 0);
        if (n < 0) {
            ok = errno == ENOTSUP || errno == ENOSYS; // none can exist there
            return {};
        }
        names.resize(static_cast<std::size_t>(n));
        n = list ? list(path, names.data(), names.size()) : ::flistxattr(fd, names.data(), names.size());
        if (n >= 0) {
            names.resize(static_cast<std::size_t>(n));
            break;
        }
        if (errno != ERANGE) {
            ok = false;
            return {};
        }
    }
    std::vector<std::string> out;
    for (std::size_t at = 0; at < names.size();) {
        std::size_t end = names.find('\0', at);
        if (end == std::string::npos)
            end = names.size();
        if (end > at)
            out.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Makes the new file what the target was: owner, group, mode, ACL and the other extended
// attributes. Returns false where that cannot be done; the target is then written in place.
bool CarryOver(int fd, const Target& t)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != t.st.st_uid || now.st_gid != t.st.st_gid) && ::fchown(fd, t.st.st_uid, t.st.st_gid) != 0)
        return false;
    // After the owner, which clears the set-user and set-group bits.
    if (::fchmod(fd, t.st.st_mode & 07777) != 0)
        return false;
    bool ok = true;
    const std::vector<std::string> wanted = AttributeNames(::listxattr, t.file.c_str(), -1, ok);
    if (!ok)
        return false;
    // A folder's default ACL gives the new file one the target may not have.
    for (const std::string& name : AttributeNames(nullptr, nullptr, fd, ok))
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    if (!ok)
        return false;
    for (const std::string& name : wanted) {
        ssize_t n = ::getxattr(t.file.c_str(), name.c_str(), nullptr, 0);
        std::string value(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
        if (n < 0 || (n > 0 && ::getxattr(t.file.c_str(), name.c_str(), value.data(), value.size()) != n))
            return false;
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

void SyncFolder(const std::string& dir)
{
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

// Removes leftovers of the target: temporary files no running save holds, spare links, and
// with `copies` the copies of old bytes.
void RemoveLeftovers(const Target& t, bool copies)
{
    const std::string prefix = LeftoverPrefix(t);
    DIR* dir = ::opendir(t.dir.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        char kind = LeftoverKind(e->d_name, prefix);
        if (kind == kTemp || kind == kSpare || (copies && kind == kCopy))
            names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = Join(t.dir, name);
        Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A temporary file or copy that a running save holds is locked; a spare link shares
        // the lock of the file it links, which no save holds.
        if (LeftoverKind(name, prefix) != kSpare && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlink(path.c_str());
    }
}

// The user's own folder for copies of old bytes that cannot be made beside their file:
// $XDG_CACHE_HOME/brelmont-copies (~/.cache by default), made private; empty when there is none.
std::string PrivateFolder()
{
    std::string base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.cache";
    if (base.empty())
        return {};
    ::mkdir(base.c_str(), 0700);
    const std::string folder = base + "/brelmont-copies";
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder;
}

void WriteInPlace(const Target& t, std::string_view bytes)
{
    Fd fd(::open(t.file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        CannotCreate(t.path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        CannotCreate(t.path, errno);
    if (!S_ISREG(st.st_mode)) // replaced since it was looked at
        throw FileError("Cannot create file " + t.path + ": Not a regular file");
    std::string old;
    if (!ReadAll(fd.get(), old))
        CannotCreate(t.path, errno);
    // First a whole copy of the old bytes, synced, so that nothing is lost whatever happens next.
    std::string copyName;
    if (Fails(WriteStep::Create))
        CannotCreate(t.path, errno);
    Fd copy = CreateNamed(t, kCopy, 0600, copyName);
    std::string copyFolder = t.dir;
    if (!copy && (errno == EACCES || errno == EPERM)) {
        // A folder the user may not write: the copy goes to the user's private folder.
        Target aside;
        aside.dir = copyFolder = PrivateFolder();
        aside.base = std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino);
        if (!aside.dir.empty())
            copy = CreateNamed(aside, kCopy, 0600, copyName);
        if (!copy)
            errno = EACCES;
    }
    if (!copy)
        CannotCreate(t.path, errno);
    int error = WriteAll(copy.get(), old);
    if (error == 0 && ::fsync(copy.get()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(copyName.c_str());
        CannotCreate(t.path, error);
    }
    SyncFolder(copyFolder);
    error = WriteContent(fd.get(), bytes);
    if (error == 0 && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (error != 0) {
        bool restored = WriteAll(fd.get(), old) == 0 && ::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0 &&
                        ::fsync(fd.get()) == 0;
        if (!restored)
            throw FileError("Cannot create file " + t.path + ": " + std::strerror(error) +
                            " (the old content is kept in " + copyName + ")");
        ::unlink(copyName.c_str());
        CannotCreate(t.path, error);
    }
    if (fd.close() != 0) {
        // The bytes were synced; a late error of the close is still reported, the copy kept.
        throw FileError("Cannot create file " + t.path + ": " + std::strerror(errno) + " (the old content is kept in " +
                        copyName + ")");
    }
    ::unlink(copyName.c_str());
}

// A file written in full beside its target, with a name, waiting to replace it.
struct Prepared {
    Target target;
    Temp temp;
    std::string spare; // a second link to the old file, while others are replaced
};

// Writes the new content into a temporary file beside the target. With `exact`, returns
// false (nothing left) where the new file cannot be made what the target was.
bool PrepareTemp(Prepared& p, std::string_view bytes, bool exact)
{
    const Target& t = p.target;
    p.temp = CreateTemp(t, t.exists ? 0600 : 0666);
    try {
        if (t.exists && !CarryOver(p.temp.fd.get(), t) && exact) {
            Discard(p.temp);
            return false;
        }
        int error = WriteContent(p.temp.fd.get(), bytes);
        if (error == 0 && ::fsync(p.temp.fd.get()) != 0)
            error = errno;
        if (error != 0)
            CannotCreate(t.path, error);
    } catch (const WriteKilled&) {
        throw;
    } catch (...) {
        Discard(p.temp);
        throw;
    }
    return true;
}

// The temporary file replaces its target.
void Commit(Prepared& p)
{
    NameTemp(p.temp, p.target);
    if (Fails(WriteStep::Rename) || ::rename(p.temp.name.c_str(), p.target.file.c_str()) != 0) {
        int error = errno;
        Discard(p.temp);
        CannotCreate(p.target.path, error);
    }
    p.temp.name.clear();
    p.temp.fd.reset();
}

// The record of files saved together: per file its name, its temporary file's and its spare
// link's (empty when none), each ended by a NUL, every file on its own line.
constexpr std::string_view kRecordHead = "brelmont saves together 1\n";
constexpr std::string_view kRecordEnd = "end\n";

std::string RecordText(const std::vector<Prepared>& files)
{
    std::string text(kRecordHead);
    for (const Prepared& p : files) {
        text += p.target.base + '\0' + BaseOf(p.temp.name) + '\0' + (p.spare.empty() ? "" : BaseOf(p.spare)) + '\0';
        text += '\n';
    }
    return text + std::string(kRecordEnd);
}

// Completes the replacements a record lists; a record that does not read as one is dropped.
void FinishRecord(const std::string& folder, const std::string& text)
{
    // A record is whole when its last line is there: it was written and synced before the
    // first replacement, so one cut short means none was made, and nothing is to be done.
    if (text.substr(0, kRecordHead.size()) != kRecordHead || text.size() < kRecordHead.size() + kRecordEnd.size() ||
        text.substr(text.size() - kRecordEnd.size()) != kRecordEnd)
        return;
    struct Entry {
        Target target;
        std::string temp;
    };
    std::vector<Entry> entries;
    const std::size_t stop = text.size() - kRecordEnd.size();
    for (std::size_t at = kRecordHead.size(); at < stop;) {
        std::array<std::string, 3> field;
        for (std::string& f : field) {
            std::size_t end = text.find('\0', at);
            if (end == std::string::npos || end >= stop)
                return;
            f = text.substr(at, end - at);
            at = end + 1;
        }
        if (at >= stop || text[at] != '\n')
            return;
        ++at;
        Target t;
        t.dir = folder;
        t.base = field[0];
        // Only names of this folder, and only leftovers of that file: a record planted in a
        // hostile folder cannot move any other file.
        const std::string prefix = LeftoverPrefix(t);
        auto plain = [](const std::string& n) { return !n.empty() && n != "." && n != ".." && n.find('/') == n.npos; };
        if (!plain(field[0]) || LeftoverKind(field[1], prefix) != kTemp ||
            (!field[2].empty() && LeftoverKind(field[2], prefix) != kSpare))
            return;
        entries.push_back({std::move(t), Join(folder, field[1])});
    }
    // Every file that still has its temporary file gets it: the save is finished.
    for (const Entry& e : entries) {
        struct stat st {};
        if (::lstat(e.temp.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::rename(e.temp.c_str(), Join(folder, e.target.base).c_str());
    }
    SyncFolder(folder);
    for (const Entry& e : entries)
        RemoveLeftovers(e.target, false);
}

} // namespace

std::string LinkTarget(const std::string& path)
{
    return FollowLinks(path);
}

namespace {

// Opens a file to be read whole; `size` is its size now.
Fd OpenToRead(const std::string& path, std::size_t& size)
{
    // Without blocking: a named pipe or a device must be refused, not waited on.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        CannotOpen(path, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        CannotOpen(path, std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        CannotOpen(path, std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode))
        CannotOpen(path, "Not a regular file");
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

// Reads an opened file from where it stands to its end; `size` is what it is expected to hold.
std::string ReadOpened(const Fd& fd, const std::string& path, std::size_t size, std::size_t maxBytes)
{
    auto tooLarge = [&](std::size_t size) {
        CannotOpen(path,
                   "File too large (" + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes) + ")");
    };
    if (size > maxBytes)
        tooLarge(size);
    // One byte of room past the size: the read that finds the end of the file lands there, so
    // a file that did not grow is never copied to a larger buffer.
    std::string bytes;
    bytes.resize(size < maxBytes ? size + 1 : size);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got >= maxBytes) {
                // The file has grown meanwhile: one byte more tells whether past the limit.
                char extra;
                ssize_t n = ::read(fd.get(), &extra, 1);
                if (n > 0)
                    tooLarge(got + 1);
                if (n == 0)
                    break;
                if (errno == EINTR)
                    continue;
                CannotOpen(path, std::strerror(errno));
            }
            bytes.resize(std::min(maxBytes, bytes.size() + 65536)); // the file may have grown meanwhile
        }
        ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CannotOpen(path, std::strerror(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    std::size_t size = 0;
    const Fd fd = OpenToRead(path, size);
    return ReadOpened(fd, path, size, maxBytes);
}

FileBytes ReadWholeFileOnThreads(const std::string& path, unsigned threads)
{
    // Pieces of at least 1 MB: a smaller file is read at once in one read.
    constexpr std::size_t kPiece = 1u << 20;
    std::size_t size = 0;
    Fd fd = OpenToRead(path, size);
    const std::size_t pieces = std::min<std::size_t>(threads, size / kPiece);
    constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    if (pieces < 2)
        return FileBytes(ReadOpened(fd, path, size, kNoLimit));
    std::unique_ptr<char[]> bytes(new char[size]);
    // Each piece reads its part; `error` is the system's error of a read that failed,
    // `shorter` tells a file that ended early (it shrank while being read).
    struct Piece {
        int error = 0;
        bool shorter = false;
    };
    std::vector<Piece> results(pieces);
    auto readPiece = [&](std::size_t k) {
        std::size_t at = size / pieces * k;
        const std::size_t end = k + 1 == pieces ? size : size / pieces * (k + 1);
        while (at < end) {
            const ssize_t n = ::pread(fd.get(), bytes.get() + at, end - at, static_cast<off_t>(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                results[k].error = errno;
                return;
            }
            if (n == 0) {
                results[k].shorter = true;
                return;
            }
            at += static_cast<std::size_t>(n);
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t k = 1; k < pieces; ++k) {
        try {
            pool.emplace_back(readPiece, k);
        } catch (const std::system_error&) {
            readPiece(k); // no thread to be had: this one reads it
        }
    }
    readPiece(0);
    for (std::thread& t : pool)
        t.join();
    bool changed = false;
    for (const Piece& r : results) {
        if (r.error != 0)
            CannotOpen(path, std::strerror(r.error));
        changed = changed || r.shorter;
    }
    // A file that grew while it was read has more past its old end. A file that changed its
    // size is read again from the start (pread leaves the file's offset where it was).
    char extra;
    ssize_t more;
    do
        more = ::pread(fd.get(), &extra, 1, static_cast<off_t>(size));
    while (more < 0 && errno == EINTR);
    if (more < 0)
        CannotOpen(path, std::strerror(errno));
    if (changed || more > 0)
        return FileBytes(ReadOpened(fd, path, size, kNoLimit));
    return FileBytes(std::move(bytes), size);
}

void FailWriteAt(WriteStep step, int error, int nth)
{
    const std::lock_guard<std::mutex> lock(faultMutex);
    fault = {step, error, nth, false};
}

void KillWriteAt(WriteStep step, int nth)
{
    const std::lock_guard<std::mutex> lock(faultMutex);
    fault = {step, 0, nth, true};
}

void AllowUnnamedTemporaries(bool allowed)
{
    unnamedTemporaries = allowed;
}

void RemoveLeftoversOf(const std::string& path)
{
    RemoveLeftovers(Resolve(path), false);
}

void WriteWholeFileAtomically(const std::string& path, std::string_view bytes)
{
    Prepared p;
    p.target = Resolve(path);
    const Target& t = p.target;
    RefuseUnwritable(t);
    RemoveLeftovers(t, false);
    // A file with other names keeps them only when written in place, as does a file of
    // another user (only root can give a new file its owner); a group this process cannot
    // give shows when the new file is made.
    const bool inPlace = t.exists && (t.st.st_nlink > 1 || (::geteuid() != 0 && t.st.st_uid != ::geteuid()));
    if (inPlace || !PrepareTemp(p, bytes, true)) {
        WriteInPlace(t, bytes);
    } else {
        Commit(p);
        SyncFolder(t.dir);
    }
    // The file is whole and new: copies of old bytes that an earlier write left are not needed.
    RemoveLeftovers(t, true);
}

void WriteWholeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<Prepared> prepared(files.size());
    auto discardAll = [&] {
        for (Prepared& p : prepared) {
            Discard(p.temp);
            if (!p.spare.empty())
                ::unlink(p.spare.c_str());
            p.spare.clear();
        }
    };
    // Every file is written in full before any replaces its target, so a failure while
    // writing leaves all old files as they were.
    for (std::size_t i = 0; i < files.size(); ++i)
        prepared[i].target = Resolve(files[i].first);
    bool oneFolder = true;
    for (const Prepared& p : prepared)
        oneFolder = oneFolder && p.target.dir == prepared.front().target.dir;
    if (!prepared.empty() && oneFolder)
        FinishInterruptedSaves(prepared.front().target.dir);
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            RefuseUnwritable(prepared[i].target);
            RemoveLeftovers(prepared[i].target, false);
            PrepareTemp(prepared[i], files[i].second, false);
            NameTemp(prepared[i].temp, prepared[i].target);
        }
    } catch (const WriteKilled&) {
        throw;
    } catch (...) {
        discardAll();
        throw;
    }
    // A second link to each old file, so that if one replacement fails after others were
    // done, those are put back and the files never disagree. Where the file system has no
    // links, that file is replaced without a way back.
    for (Prepared& p : prepared) {
        if (!p.target.exists)
            continue;
        std::string name;
        Fd probe = CreateNamed(p.target, kSpare, 0600, name);
        if (!probe)
            continue;
        probe.reset();
        // The name is taken; the link replaces the empty file under it.
        if (::unlink(name.c_str()) == 0 && ::link(p.target.file.c_str(), name.c_str()) == 0)
            p.spare = name;
    }
    // The record of the replacements, so that a kill between them is finished at the next start.
    std::string recordName;
    Fd record;
    if (oneFolder && !prepared.empty()) {
        record = CreateNamed(prepared.front().target, kRecord, 0600, recordName);
        const std::string text = RecordText(prepared);
        if (!record || WriteAll(record.get(), text) != 0 || ::fsync(record.get()) != 0) {
            const int error = errno;
            if (record)
                ::unlink(recordName.c_str());
            discardAll();
            CannotCreate(prepared.front().target.path, error);
        }
        SyncFolder(prepared.front().target.dir);
    }
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        try {
            Commit(prepared[i]);
        } catch (const WriteKilled&) {
            throw;
        } catch (...) {
            for (std::size_t k = 0; k < i; ++k) {
                Prepared& done = prepared[k];
                if (!done.spare.empty()) {
                    if (::rename(done.spare.c_str(), done.target.file.c_str()) == 0)
                        done.spare.clear();
                } else if (!done.target.exists) {
                    ::unlink(done.target.file.c_str());
                }
            }
            discardAll();
            if (record)
                ::unlink(recordName.c_str());
            throw;
        }
    }
    if (!prepared.empty())
        SyncFolder(prepared.front().target.dir);
    discardAll();
    if (record)
        ::unlink(recordName.c_str());
}

void FinishInterruptedSaves(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> records;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name.size() > kTail + 1 && name.front() == '.' && name.substr(name.size() - kTail, kMark.size()) == kMark &&
            name[name.size() - 1 - kRandomLetters] == kRecord)
            records.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : records) {
        const std::string path = Join(folder, name);
        Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A record a running save holds is its own business.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        std::string text;
        if (st.st_size < 65536 && ReadAll(fd.get(), text))
            FinishRecord(folder, text);
        ::unlink(path.c_str());
    }
}

} // namespace brelmont
