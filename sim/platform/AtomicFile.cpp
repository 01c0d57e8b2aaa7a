/*
 * Writes a file by creating a uniquely named hidden temporary in the target's own folder, letting
 * the caller's callback fill it through a descriptor, flushing and closing it, and only then
 * moving it onto the target's name, so the target is never written in place. Each platform branch
 * supplies the same small set of primitives: Windows uses _mktemp_s, _open, _commit and a
 * write-through MoveFileExA; elsewhere mkostemp, fsync, rename or a no-replace renameat2, and an
 * fsync of the folder. Every step reports an errno-style code, 0 meaning success, and any failure
 * removes the temporary before returning.
 */
#include "sim/platform/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>

#include "platform/win32.h"
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <vector>

namespace sim {
namespace {

#ifdef _WIN32
// Windows paths may use either slash, so both count when splitting folder from name.
constexpr char kSeparators[] = "/\\";

int WriteSome(int fd, const char* bytes, std::size_t size) {
  // _write takes an unsigned count, so each call is capped at 1 GiB; WriteAllBytes loops for the
  // rest, e.g. 3 GiB takes three calls.
  return ::_write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

// Makes the temporary file from its pattern; its descriptor, or -1 with errno set.
int CreateTemporary(char* pattern, std::size_t size) {
  // _mktemp_s fills in the X's in place; _O_EXCL makes the open fail rather than reuse a name
  // taken in between.
  if (::_mktemp_s(pattern, size) != 0) return -1;
  return ::_open(pattern, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

int SyncFile(int fd) { return ::_commit(fd); }
int CloseFile(int fd) { return ::_close(fd); }
void RemoveFile(const char* path) { ::_unlink(path); }

// Maps the Win32 errors a move can meet to errno values, so both branches report one kind of code;
// anything else is EIO.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_DISK_FULL: return ENOSPC;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    default: return EIO;
  }
}

// One move, written through to the disk: replacing the target, or failing when it
// exists and must be kept.
int MoveInto(const char* from, const std::string& to, ExistingFile existing) {
  // Write-through returns only once the move is on disk, which is why SyncFolder does nothing on
  // Windows.
  DWORD flags = MOVEFILE_WRITE_THROUGH;
  if (existing == ExistingFile::Replace) flags |= MOVEFILE_REPLACE_EXISTING;
  return MoveFileExA(from, to.c_str(), flags) ? 0 : ErrnoOf(GetLastError());
}

void SyncFolder(const std::string&) {}  // the move was written through
#else
constexpr char kSeparators[] = "/";

int WriteSome(int fd, const char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes, size);
    // An interrupted write is retried; any other failure returns -1 with errno set.
    if (n >= 0 || errno != EINTR) return static_cast<int>(n);
  }
}

// mkostemp replaces the X's and opens the file exclusively; the buffer size is not needed.
int CreateTemporary(char* pattern, std::size_t) { return ::mkostemp(pattern, O_CLOEXEC); }
int SyncFile(int fd) { return ::fsync(fd); }
int CloseFile(int fd) { return ::close(fd); }
void RemoveFile(const char* path) { ::unlink(path); }

// Renames without replacing an existing target; falls back to a hard link where
// the file system has no such rename.
int RenameKeepingExisting(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE fails with EEXIST when the target exists, which keeps it.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS mean the flag is unsupported here; any other error, EEXIST included, is
  // returned.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A hard link also fails on an existing target; once it succeeds the temporary name is dropped.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

int MoveInto(const char* from, const std::string& to, ExistingFile existing) {
  if (existing == ExistingFile::Keep) return RenameKeepingExisting(from, to);
  return ::rename(from, to.c_str()) == 0 ? 0 : errno;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& folder) {
  // A directory's entries are flushed through a read-only descriptor; if it cannot be opened the
  // sync is skipped.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Examples: "out/data.bin" gives "out", "/data.bin" gives "/", and "data.bin" gives ".".
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  std::size_t slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Loops until every byte is written; a failed write returns its errno, and a write that makes no
// progress counts as ENOSPC.
int WriteAllBytes(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const int n = WriteSome(fd, bytes, size);
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int WriteFileAtomically(const std::string& path, const std::function<int(int fd)>& write, ExistingFile existing) {
  std::string folder = FolderOf(path);
  // Example: "out/data.bin" becomes "out/.data.bin.XXXXXX"; staying in the same folder keeps the
  // move on one file system.
  std::string pattern = folder + "/." + NameOf(path) + ".XXXXXX";
  // The creators rewrite the X's in place, so the pattern needs a mutable, NUL-terminated buffer.
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  int fd = CreateTemporary(temporary.data(), temporary.size());
  if (fd < 0) return errno;

  int error = write(fd);
  // Contents are flushed before the move, so the name never points at unsynced data.
  if (error == 0 && SyncFile(fd) != 0) error = errno;
  // A close error is reported only when nothing earlier failed.
  if (CloseFile(fd) != 0 && error == 0) error = errno;
  // The move is tried only after writing, syncing and closing succeeded.
  if (error == 0) error = MoveInto(temporary.data(), path, existing);
  if (error != 0) {
    RemoveFile(temporary.data());
    return error;
  }
  // Makes the new name durable; its own errors are ignored.
  SyncFolder(folder);
  return 0;
}

}  // namespace sim
