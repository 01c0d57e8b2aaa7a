/*
 * Opens and reads a file only when it is a regular file, setting a reason text on each refusal or
 * failure. ReadRegularFile opens through OpenRegularFile, then reads in 64 KiB blocks until end of
 * file.
 */
#include "sim/platform/RegularFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace sim {

// Windows has no pipes or devices under a file's name, but a folder can be named.
int OpenRegularFile(const std::string& path, std::string* reason) {
  struct _stat64 st;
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

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string* bytes, std::string* reason) {
  const int fd = OpenRegularFile(path, reason);
  if (fd < 0) return false;
  bytes->clear();
  char buffer[64 * 1024];
  for (;;) {
    const int n = ::_read(fd, buffer, sizeof buffer);
    if (n < 0) {
      *reason = std::strerror(errno);
      break;
    }
    if (n == 0) {
      ::_close(fd);
      return true;
    }
    // Example: with maxBytes 100000, 65536 bytes already read and another 65536 arriving, the
    // total is 131072, so the read stops before appending.
    if (bytes->size() + static_cast<std::size_t>(n) > maxBytes) {
      *reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
      break;
    }
    bytes->append(buffer, static_cast<std::size_t>(n));
  }
  ::_close(fd);
  // A false return never leaves part of a file in bytes.
  bytes->clear();
  return false;
}

}  // namespace sim
