/*
 * Loads the module as a shared library with the platform's loader, copies its key-in table, and
 * matches typed key-ins against it. Load must succeed before Initialise, Export or Find return
 * anything. Unload, which the destructor also runs, calls the module's unload entry only after
 * Initialise has found its init entry, and then closes the library.
 */
#include "tools/quorvelle/ModuleLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "sim/ProgramPath.h"

#ifdef _WIN32
#include "platform/win32.h"
#include "tools/quorvelle/SystemErrorText.h"
#else
#include <dlfcn.h>
#endif

namespace {

// The host loads the module as the system loads any library.
#ifdef _WIN32
constexpr char kModuleFile[] = "MdlQuorvelle.dll";
void* OpenLibrary(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* LibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
std::string LibraryError() { return SystemErrorText(GetLastError()); }
#else
constexpr char kModuleFile[] = "libMdlQuorvelle.so";
// RTLD_NOW resolves every symbol at load time, so a missing one fails here. RTLD_LOCAL keeps the
// module's symbols from libraries loaded later.
void* OpenLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void* LibrarySymbol(void* library, const char* name) { return dlsym(library, name); }
void CloseLibrary(void* library) { dlclose(library); }
std::string LibraryError() {
  const char* e = dlerror();
  return e ? e : "unknown error";
}
#endif

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

ModuleLoader::~ModuleLoader() { Unload(); }

bool ModuleLoader::Load(const std::string& path) {
  handle_ = OpenLibrary(path);
  if (!handle_) {
    error_ = "Cannot load the module " + path + ": " + LibraryError();
    return false;
  }
  auto table = reinterpret_cast<MdlCommandTableFunc>(LibrarySymbol(handle_, kMdlCommandTableExport));
  if (!table) {
    error_ = "The module " + path + " has no key-in table.";
    CloseLibrary(handle_);
    handle_ = nullptr;
    return false;
  }
  int count = 0;
  const MdlCommandEntry* entries = table(&count);
  // A negative count is taken as zero, and the entries are copied into commands_.
  commands_.assign(entries, entries + std::max(count, 0));
  return true;
}

int ModuleLoader::Initialise() {
  auto init = reinterpret_cast<int (*)()>(Export("InitApplicationDll"));
  if (!init) return -1;
  // Set before init runs, so Unload still calls the unload entry even if init reports failure.
  initialised_ = true;
  return init();
}

void ModuleLoader::Unload() {
  if (!handle_) return;
  if (initialised_)
    if (auto unload = reinterpret_cast<int (*)()>(Export("UnloadApplicationDll"))) unload();
  initialised_ = false;
  CloseLibrary(handle_);
  handle_ = nullptr;
}

void* ModuleLoader::Export(const char* name) const { return handle_ ? LibrarySymbol(handle_, name) : nullptr; }

// Picks the longest key-in that prefixes the upper-cased input and ends at a space or at the end.
// With "QUORVELLE" and "QUORVELLE IMPORT" in the table, "quorvelle import x" matches both, the
// longer wins, and rest is "x". Table keys are compared against upper-cased input.
const MdlCommandEntry* ModuleLoader::Find(const std::string& keyin, std::string* rest) const {
  std::string upper = Upper(keyin);
  const MdlCommandEntry* best = nullptr;
  size_t bestLength = 0;
  for (const auto& c : commands_) {
    std::string k = c.keyin;
    bool matches = upper.compare(0, k.size(), k) == 0 && (upper.size() == k.size() || upper[k.size()] == ' ');
    if (matches && k.size() > bestLength) {
      best = &c;
      bestLength = k.size();
    }
  }
  if (best && rest) {
    // When the input equals the key exactly, the clamp makes rest empty.
    size_t start = std::min(bestLength + 1, keyin.size());
    *rest = keyin.substr(start);
  }
  return best;
}

std::string ModuleLoader::DefaultPath(const char* argv0) {
  // A non-empty QUORVELLE_MODULE overrides the default, and an empty value is ignored.
  if (const char* env = std::getenv("QUORVELLE_MODULE"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path self = sim::RunningProgramPath(ec);
  // If the running program's path is unavailable, argv0 made absolute is used instead.
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return (self.parent_path() / kModuleFile).string();
}
