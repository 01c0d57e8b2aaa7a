/*
 * Opens a path only when it names a regular file, then reads it whole up to a byte limit, through
 * the C runtime on Windows and POSIX calls elsewhere. OpenRegularFile yields a read-only
 * descriptor, or -1 with the reason in words. ReadRegularFile uses it, reads in 64 KiB pieces
 * through ReadSome, and closes the descriptor on every path. On failure the bytes are emptied and
 * the reason says why.
 */
#include "sim/platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sim {
namespace {

#ifdef _WIN32
int ReadSome(int fd, char* buffer, unsigned size) { return ::_read(fd, buffer, size); }
void CloseFile(int fd) { ::_close(fd); }
#else
// A read cut short by a signal (EINTR) is retried; any other error or count goes back to the
// caller.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}
void CloseFile(int fd) { ::close(fd); }
#endif

}  // namespace

#ifdef _WIN32
// Windows has no pipes or devices under a file's name, but a folder can be named.
int OpenRegularFile(const std::string& path, std::string* reason) {
  struct _stat64 st;
  // The type is checked from the name before opening, so a folder or device is refused without an
  // open.
  if (::_stat64(path.c_str(), &st) != 0) {
    *reason = errno == ENOENT ? "no such file" : std::strerror(errno);
    return -1;
  }
  if (!(st.st_mode & _S_IFREG)) {
    *reason = (st.st_mode & _S_IFDIR) ? "it is a folder" : "it is not a regular file (a pipe or a device)";
    return -1;
  }
  const int fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) *reason = errno == ENOENT ? "no such file" : std::strerror(errno);
  return fd;
}
#else
int OpenRegularFile(const std::string& linuxPath, std::string* reason) {
  // Not blocking, so that opening a pipe returns at once; reads block again after.
  const int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *reason = errno == ENOENT ? "no such file" : errno == EISDIR ? "it is a folder" : std::strerror(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    *reason = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  // A folder opened for reading is refused here, as is a pipe or device let through by the
  // non-blocking open.
  if (!S_ISREG(st.st_mode)) {
    *reason = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file (a pipe or a device)";
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
#endif

bool ReadRegularFile(const std::string& linuxPath, std::size_t maxBytes, std::string* bytes, std::string* reason) {
  const int fd = OpenRegularFile(linuxPath, reason);
  if (fd < 0) return false;
  bytes->clear();
  char buffer[64 * 1024];
  // Read in pieces, stopping past the limit in case the file grows meanwhile.
  for (;;) {
    const auto n = ReadSome(fd, buffer, sizeof buffer);
    if (n < 0) {
      *reason = std::strerror(errno);
      break;
    }
    // End of file is the only way to succeed.
    if (n == 0) {
      CloseFile(fd);
      return true;
    }
    // The limit is checked before each append, so exactly maxBytes is allowed: with a limit of
    // 100, a 100-byte file is read and a 101-byte one fails on the piece that crosses it.
    if (bytes->size() + static_cast<std::size_t>(n) > maxBytes) {
      *reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
      break;
    }
    bytes->append(buffer, static_cast<std::size_t>(n));
  }
  CloseFile(fd);
  // Partial contents are dropped so a caller never sees a cut file.
  bytes->clear();
  return false;
}

}  // namespace sim
