/*
 * Replaces or creates a file whole on Windows: the caller's callback writes into a new temporary
 * file beside the target, which is flushed, closed and then moved onto the target in one step.
 * Failures come back as errno values (0 on success), with Windows error codes turned into errno by
 * ErrnoOf. Once the temporary file exists, any failure removes it.
 */
#include "sim/platform/AtomicFile.h"

#include "platform/win32.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace sim {
namespace {

// The trailing separator is kept so a name can be appended directly: "C:\data\reg.json" gives
// "C:\data\".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Any code not listed here becomes EIO.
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

}  // namespace

int WriteAllBytes(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // Pieces are capped at 1 GiB because _write takes an unsigned count and returns an int.
    const unsigned piece = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    const int n = ::_write(fd, bytes, piece);
    if (n < 0) return errno;
    // A write of nothing is taken as a full disk, so the loop cannot spin forever.
    if (n == 0) return ENOSPC;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// A temporary file beside the target, then one move: replacing it, or failing when
// the target exists and must be kept.
int WriteFileAtomically(const std::string& path, const std::function<int(int fd)>& write, ExistingFile existing) {
  // "C:\data\reg.json" gives "C:\data\.reg.json.XXXXXX"; _mktemp_s replaces the X's with a unique
  // suffix.
  const std::string pattern = FolderOf(path) + "." + NameOf(path) + ".XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  if (::_mktemp_s(temporary.data(), temporary.size()) != 0) return errno;
  const int fd = ::_open(temporary.data(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
  if (fd < 0) return errno;

  // The first error is kept: the file is flushed to disk only after a clean write, and always
  // closed, its close error reported only when nothing failed before.
  int error = write(fd);
  if (error == 0 && ::_commit(fd) != 0) error = errno;
  if (::_close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists, which comes back as
    // EEXIST.
    if (existing == ExistingFile::Replace) flags |= MOVEFILE_REPLACE_EXISTING;
    if (!MoveFileExA(temporary.data(), path.c_str(), flags)) error = ErrnoOf(GetLastError());
  }
  if (error != 0) ::_unlink(temporary.data());
  return error;
}

}  // namespace sim
