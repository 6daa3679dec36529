#include "base/textfile.h"

#include "base/utf8.h"

#include "base/errors.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelmont {
namespace {

// Code points of the bytes 0x80 .. 0x9F; the unassigned five map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

bool EncodeCp1252(std::string_view s, std::string& out, std::size_t& badOffset)
{
    out.clear();
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const utf8::Decoded c = utf8::DecodeAt(s, i);
        int mapped = c.valid ? ToCp1252(c.value) : -1;
        if (mapped < 0) {
            badOffset = i;
            return false;
        }
        out += static_cast<char>(mapped);
        i += c.length;
    }
    return true;
}

std::string NormalizeLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

std::size_t LineNumberAt(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n')
            ++line;
    return line;
}

std::string ReadWholeFile(const std::string& path)
{
    auto fail = [&]() -> std::string { throw FileError("Cannot open file " + path); };
    // Without blocking: a named pipe or a device must be refused, not waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail();
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() + 65536); // the file may have grown meanwhile
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return fail();
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

namespace {

// A file written in full beside its target, waiting to replace it.
struct PreparedWrite {
    std::string path;   // as the caller named it, for the message
    std::string target; // the file that will be replaced (a link followed)
    std::string temp;
};

// The fault a test asked for: the `countdown`-th file that reaches `step` from now fails there.
struct InjectedFault {
    WriteStep step = WriteStep::Create;
    int error = 0;
    int countdown = 0; // 0: none armed
};
InjectedFault fault;

// Whether the file now at `step` is the one a test asked to fail; then sets errno.
bool Injected(WriteStep step)
{
    if (fault.countdown <= 0 || fault.step != step || --fault.countdown != 0)
        return false;
    errno = fault.error;
    return true;
}

[[noreturn]] void CannotCreate(const std::string& path, int error)
{
    throw FileError("Cannot create file " + path + ": " + std::strerror(error));
}

PreparedWrite PrepareWrite(const std::string& path, std::string_view bytes)
{
    // A link is followed: the file it points to is replaced, the link stays a link.
    std::string target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    mode_t mode = 0666;
    bool existing = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            CannotCreate(path, EISDIR);
        if (!S_ISREG(st.st_mode))
            throw FileError("Cannot create file " + path + ": Not a regular file");
        // Root may write anything; a file nobody may write still counts as read-only.
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            CannotCreate(path, EACCES);
        mode = st.st_mode & 07777;
        existing = true;
    }
    std::string temp = target + ".XXXXXX";
    int fd = Injected(WriteStep::Create) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        CannotCreate(path, errno);
    int error = 0;
    std::size_t done = 0;
    // An injected write fault strikes after half the bytes, as a disk that fills up does.
    const bool writeFault = Injected(WriteStep::Write);
    const int writeFaultError = errno;
    const std::size_t limit = writeFault ? bytes.size() / 2 : bytes.size();
    while (error == 0 && done < limit) {
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    if (error == 0 && writeFault)
        error = writeFaultError;
    if (error == 0) {
        // A new file gets the usual permissions under the user's umask.
        mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, existing ? mode : (0666 & ~mask)) != 0)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        CannotCreate(path, error);
    }
    return {path, target, temp};
}

void CommitWrite(const PreparedWrite& w)
{
    if (Injected(WriteStep::Rename) || ::rename(w.temp.c_str(), w.target.c_str()) != 0) {
        int error = errno;
        ::unlink(w.temp.c_str());
        CannotCreate(w.path, error);
    }
}

} // namespace

void FailWriteAt(WriteStep step, int error, int nth)
{
    fault = {step, error, nth};
}

void WriteWholeFileAtomically(const std::string& path, std::string_view bytes)
{
    CommitWrite(PrepareWrite(path, bytes));
}

void WriteWholeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files)
{
    // Every file is written in full before any replaces its target, so a failure while
    // writing leaves all old files as they were.
    std::vector<PreparedWrite> prepared;
    try {
        for (const auto& [path, bytes] : files)
            prepared.push_back(PrepareWrite(path, bytes));
    } catch (...) {
        for (const PreparedWrite& w : prepared)
            ::unlink(w.temp.c_str());
        throw;
    }
    // A second link to each old file, so that if one replacement fails after others were
    // done, those are put back and the files never disagree. Where the file system has no
    // links, that file is replaced without a way back.
    std::vector<std::string> backups(prepared.size());
    std::vector<bool> existed(prepared.size(), false);
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        struct stat st {};
        existed[i] = ::stat(prepared[i].target.c_str(), &st) == 0;
        std::string backup = prepared[i].temp + ".old";
        if (existed[i] && ::link(prepared[i].target.c_str(), backup.c_str()) == 0)
            backups[i] = backup;
    }
    auto dropBackups = [&] {
        for (const std::string& b : backups)
            if (!b.empty())
                ::unlink(b.c_str());
    };
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        try {
            CommitWrite(prepared[i]);
        } catch (...) {
            for (std::size_t k = i + 1; k < prepared.size(); ++k)
                ::unlink(prepared[k].temp.c_str());
            for (std::size_t k = 0; k < i; ++k) {
                if (!backups[k].empty()) {
                    if (::rename(backups[k].c_str(), prepared[k].target.c_str()) == 0)
                        backups[k].clear();
                } else if (!existed[k]) {
                    ::unlink(prepared[k].target.c_str());
                }
            }
            dropBackups();
            throw;
        }
    }
    dropBackups();
}

namespace {

// Length of the leading run of plain ASCII without `stop`: the bytes that pass unchanged.
// Eight bytes at a time while neither a high bit nor `stop` is among them.
std::size_t PlainRun(const char* p, std::size_t n, char stop)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh8 = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(stop));
        if (((w | ((x - kOnes) & ~x)) & kHigh8) != 0)
            break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80 && p[i] != stop)
        ++i;
    return i;
}

} // namespace

std::string ReadTextFile(const std::string& path)
{
    return DecodeTextFile(ReadWholeFile(path));
}

std::string DecodeTextFile(std::string_view bytes)
{
    // One pass that decodes and turns CR LF and lone CR into LF, so a large file is held
    // only twice at the peak: as read and as decoded.
    const std::size_t n = bytes.size();
    const char* data = bytes.data();
    std::string out;
    out.reserve(n + n / 8);
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = PlainRun(data + i, n - i, '\r');
        out.append(data + i, run);
        i += run;
        if (i == n)
            break;
        unsigned char b = static_cast<unsigned char>(data[i++]);
        if (b == '\r') {
            out += '\n';
            if (i < n && data[i] == '\n')
                ++i;
        } else {
            utf8::Append(out, b < 0xA0 ? kHigh[b - 0x80] : b);
        }
    }
    return out;
}

namespace {

// "U+200E" for the character that the UTF-8 bytes `c` hold.
std::string CodeName(std::string_view c)
{
    const char32_t code = c.empty() ? 0 : utf8::DecodeAt(c, 0).value;
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(code));
    return buf;
}

} // namespace

std::string EncodeTextFile(std::string_view text, std::string_view fileName)
{
    // One pass that encodes and writes CR LF for every LF, plain ASCII runs copied whole. A
    // CR LF or a lone CR in the text ends a line too, as it does when a file is read, so that
    // what is written reads back as the same lines.
    const std::size_t n = text.size();
    const char* data = text.data();
    std::string out;
    out.reserve(n + n / 16 + 2);
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = PlainRun(data + i, n - i, '\n');
        if (const void* cr = std::memchr(data + i, '\r', run))
            run = static_cast<std::size_t>(static_cast<const char*>(cr) - (data + i));
        out.append(data + i, run);
        i += run;
        if (i == n)
            break;
        if (data[i] == '\n' || data[i] == '\r') {
            out += "\r\n";
            if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            ++i;
            continue;
        }
        // One character of two to four bytes.
        std::size_t len = 1;
        while (i + len < n && len < 4 && utf8::IsContinuation(static_cast<unsigned char>(data[i + len])))
            ++len;
        std::string one;
        std::size_t bad = 0;
        if (!EncodeCp1252(text.substr(i, len), one, bad) || one.size() != 1)
            throw UserError("Line " + std::to_string(LineNumberAt(text, i)) +
                            (fileName.empty() ? std::string() : " of " + std::string(fileName)) +
                            " holds the character \"" + std::string(text.substr(i, len)) + "\" (" +
                            CodeName(text.substr(i, len)) + "), which 8-bit text cannot hold. Nothing was saved.");
        out += one;
        i += len;
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

void WriteTextFile(const std::string& path, std::string_view text)
{
    WriteWholeFileAtomically(path, EncodeTextFile(text));
}

} // namespace brelmont
