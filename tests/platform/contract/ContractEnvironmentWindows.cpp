// The contract tests' surroundings on Windows: the system itself. Files are
// prepared and inspected through the UTF-16 functions, not the 8-bit ones the tests
// check.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/windows.h"
#include "tests/platform/contract/ContractEnvironment.h"

namespace contract {
namespace {

// The runtime's default answer to a bad argument ends the process; the functions'
// documented results are what they return once the handler has returned.
void __cdecl IgnoreInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, uintptr_t) {}

// A crash a death test causes on purpose ends the process with the fault's code,
// without a dialog or a debugger being started for it.
LONG WINAPI EndQuietly(EXCEPTION_POINTERS* fault) {
  // The fault code in hex on stderr, so a death test can match it.
  std::fprintf(stderr, "fault 0x%08lx\n", static_cast<unsigned long>(fault->ExceptionRecord->ExceptionCode));
  std::fflush(stderr);
  // Runs the handler, which ends the process with the fault's code and no error dialog.
  return EXCEPTION_EXECUTE_HANDLER;
}

// Messages still queued for an earlier test's windows are not the next one's.
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
  // Drains messages still queued for an earlier test's windows before each test starts, and again
  // after it ends.
  void OnTestStart(const ::testing::TestInfo&) override { PumpMessages(); }
  void OnTestEnd(const ::testing::TestInfo&) override { PumpMessages(); }
};

// Runs during static initialisation, before any test.
[[maybe_unused]] const bool prepared = [] {
  _set_invalid_parameter_handler(IgnoreInvalidParameter);
  // Suppresses the system's critical-error, fault and missing-file message boxes, which would
  // otherwise stop an unattended run.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(EndQuietly);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
  return true;
}();

std::wstring Wide(const std::string& text) {
  // A first call with no buffer gets the length in the ANSI code page; an empty input gives an
  // empty result.
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  // Same two-call pattern in the other direction.
  int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

// The names in a folder, "." and ".." left out.
std::vector<std::wstring> WideNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  // `\*` matches every entry. A missing folder returns no names.
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

void RemoveTree(const std::wstring& folder) {
  for (const std::wstring& name : WideNames(folder)) {
    std::wstring path = folder + L"\\" + name;
    DWORD attributes = GetFileAttributesW(path.c_str());
    // The original attributes are read first so the directory test still works. Read-only is then
    // cleared because `DeleteFileW` fails on read-only files.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      RemoveTree(path);
    else
      DeleteFileW(path.c_str());
  }
  // The folder itself goes only after its contents.
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

void PumpMessages() {
  MSG msg;
  // A window that posts to itself for ever must not hang the test program.
  for (int dispatched = 0; dispatched < 100'000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++dispatched) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool RunningUnderWine() {
  // Computed once; Wine's ntdll exports `wine_get_version`, Windows' does not.
  static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

bool KnownWineDifference(const std::string& what) {
  if (!RunningUnderWine()) return false;
  ::testing::Test::RecordProperty("KnownWineDifference", what);
  std::printf("[ WINE     ] skipped, a known difference of Wine: %s\n", what.c_str());
  return true;
}

struct ScratchFolder::Native {
  std::wstring folder;
  std::wstring operator/(const std::string& relative) const { return folder + L"\\" + Wide(relative); }
};

ScratchFolder::ScratchFolder() : native_(std::make_unique<Native>()) {
  // Shared across instances, so each folder in the process gets a new number.
  static unsigned counter = 0;
  wchar_t temp[MAX_PATH];
  DWORD length = GetTempPathW(MAX_PATH, temp);
  std::wstring base(temp, length);
  // `GetTempPathW` ends with a backslash; it is dropped so joined paths have exactly one.
  if (!base.empty() && base.back() == L'\\') base.pop_back();
  for (;;) {
    native_->folder =
        base + L"\\qvcontract-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    // The loop tries `qvcontract-<pid>-<n>` names until one is created. An existing name moves on
    // to the next number.
    if (CreateDirectoryW(native_->folder.c_str(), nullptr)) break;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      // Any other error stops the loop, leaving the folder uncreated.
      ADD_FAILURE() << "no scratch folder under the temporary folder";
      break;
    }
  }
  // The Windows path the tests see is the ANSI form of the wide one.
  path_ = Narrow(native_->folder);
}

ScratchFolder::~ScratchFolder() { RemoveTree(native_->folder); }

void ScratchFolder::Write(const std::string& relative, const std::string& content) const {
  std::wstring path = *native_ / relative;
  std::size_t cut = path.rfind(L'\\');
  // Folders are made only when `relative` contains a backslash. For "a\b.txt" the last backslash
  // lies past the base folder, so "a" is made; for "b.txt" it is the base folder's own, and
  // nothing is made.
  if (cut > native_->folder.size()) MakeFolder(relative.substr(0, relative.rfind('\\')));
  // `CREATE_ALWAYS` replaces an existing file.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // In a void function the assert returns early, so nothing is written.
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot write " << relative;
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
  CloseHandle(file);
}

std::optional<std::string> ScratchFolder::Read(const std::string& relative) const {
  // Shared read and write, so files the API under test still holds open can be read.
  HANDLE file = CreateFileW((*native_ / relative).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string content;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
  CloseHandle(file);
  return content;
}

void ScratchFolder::MakeFolder(const std::string& relative) const {
  std::wstring path = *native_ / relative;
  // Creates each folder along the path from the first one under the base. Failures for folders
  // that already exist are ignored.
  for (std::size_t at = native_->folder.size() + 1; at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(path.c_str(), nullptr);
}

std::vector<std::string> ScratchFolder::Names(const std::string& relative) const {
  std::vector<std::string> names;
  // An empty `relative` lists the scratch folder itself.
  for (const std::wstring& name : WideNames(relative.empty() ? native_->folder : *native_ / relative))
    names.push_back(Narrow(name));
  std::sort(names.begin(), names.end());
  return names;
}

void ScratchFolder::SetLastWriteTime(const std::string& relative, const FILETIME& utc) const {
  HANDLE file = CreateFileW((*native_ / relative).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot open " << relative;
  // Only the last-write time is set; creation and access times are left alone.
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
  CloseHandle(file);
}

void ScratchFolder::MakeReadOnly(const std::string& relative) const {
  std::wstring path = *native_ / relative;
  // Read-only is added to the file's existing attributes.
  EXPECT_TRUE(SetFileAttributesW(path.c_str(), GetFileAttributesW(path.c_str()) | FILE_ATTRIBUTE_READONLY));
}

RegistryArea::RegistryArea()
    : path_("Software\\QuorvelleContractTests\\Process" + std::to_string(GetCurrentProcessId())) {
  // Removes a key of the same name that an earlier process with the same id could have left.
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key_, nullptr),
            ERROR_SUCCESS);
}

RegistryArea::~RegistryArea() {
  RegCloseKey(key_);
  // Closed before the tree is deleted, then the whole area goes.
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  // Gone too once no other test program uses it.
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\QuorvelleContractTests");
}

LoadableLibrary ALibrary() {
  // A library of the system the test program does not import.
  char folder[MAX_PATH];
  UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  // The system folder's `version.dll` with one of its exports.
  return {std::string(folder, length) + "\\version.dll", "GetFileVersionInfoSizeA"};
}

}  // namespace contract
