// The hold on Windows: a lock on one byte far past anything the design file's database
// locks or holds, on a handle that lets readers, writers and the database's own
// renames through.
#include "tools/quorvelle/DesignFileLock.h"

#include <chrono>
#include <thread>

#include "platform/win32.h"
#include "tools/quorvelle/SystemErrorText.h"

namespace {

constexpr DWORD kHeldByteHigh = 0x40000000;  // at 2^62: no file gets there

bool LockHeldByte(HANDLE file) {
  OVERLAPPED at{};
  at.OffsetHigh = kHeldByteHigh;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// The open file is still the one the path names (it was not removed or replaced by
// the writer before).
bool StillThere(HANDLE file, const std::string& path) {
  HANDLE named = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION open{}, byName{};
  const bool same = GetFileInformationByHandle(file, &open) && GetFileInformationByHandle(named, &byName) &&
                    open.dwVolumeSerialNumber == byName.dwVolumeSerialNumber &&
                    open.nFileIndexHigh == byName.nFileIndexHigh && open.nFileIndexLow == byName.nFileIndexLow;
  CloseHandle(named);
  return same;
}

}  // namespace

CDesignFileLock::~CDesignFileLock() {
  if (!handle_) return;
  HANDLE file = static_cast<HANDLE>(handle_);
  LARGE_INTEGER size{};
  if (made_ && GetFileSizeEx(file, &size) && size.QuadPart == 0 && StillThere(file, path_))
    DeleteFileA(path_.c_str());  // goes once the handle is closed
  CloseHandle(file);  // lets the hold go
}

std::string CDesignFileLock::Take(const std::string& linuxPath, bool make, double waitSeconds) {
  path_ = linuxPath;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (;;) {
    made_ = false;
    HANDLE file = CreateFileA(linuxPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (error == ERROR_FILE_NOT_FOUND && !make) return "";
    if (error == ERROR_FILE_NOT_FOUND) {
      file = CreateFileA(linuxPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
      error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
      made_ = error == ERROR_SUCCESS;
      if (error == ERROR_FILE_EXISTS) continue;  // another writer made it just now
    }
    const DWORD attributes = GetFileAttributesA(linuxPath.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return "Cannot change the design file " + linuxPath + ": it is not a regular file.";
    if (error != ERROR_SUCCESS)
      return "Cannot change the design file " + linuxPath + ": " + SystemErrorText(error) + ".";
    if (LockHeldByte(file)) {
      if (StillThere(file, linuxPath)) {
        handle_ = file;
        return "";
      }
      // The writer before removed or replaced it meanwhile: hold the one there now.
      CloseHandle(file);
      continue;
    }
    CloseHandle(file);
    if (std::chrono::steady_clock::now() >= deadline)
      return linuxPath + " is being changed by another program; try again when it is done.";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
