/*
 * Walks a thread's call stack with the Windows debugging library and writes each frame as a line
 * of text. LoadModules starts the symbol handler once per object and reports every loaded module.
 * It can build a search path through SymbolSearchPath. WalkStack calls LoadModules first, then
 * steps StackWalk64 frame by frame, looking up the name, source line and module for each address.
 * The Report methods format results through WriteFormatted, which hands each line to WriteLine.
 * The destructor calls SymCleanup only if the handler was started.
 */
#include "support/StackWalker.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/process.h"
#include "platform/paths.h"
#include "platform/version.h"

namespace {

// The machine to walk and its first frame. Windows' library starts from the frame's
// addresses, taken from the context's registers; the stand-in reads the context
// itself when the frame is empty.
DWORD StartFrame(const CONTEXT& context, STACKFRAME64* frame) {
#if defined(_WIN64)
  // The walk starts from the context's instruction, frame and stack pointers, all given as flat
  // addresses.
  frame->AddrPC = {context.Rip, 0, AddrModeFlat};
  frame->AddrFrame = {context.Rbp, 0, AddrModeFlat};
  frame->AddrStack = {context.Rsp, 0, AddrModeFlat};
  return IMAGE_FILE_MACHINE_AMD64;
#elif defined(_WIN32)
  frame->AddrPC = {context.Eip, 0, AddrModeFlat};
  frame->AddrFrame = {context.Ebp, 0, AddrModeFlat};
  frame->AddrStack = {context.Esp, 0, AddrModeFlat};
  return IMAGE_FILE_MACHINE_I386;
#else
  (void)context;
  (void)frame;
  // On neither 32- nor 64-bit Windows the frame stays empty and the context goes unused.
  return IMAGE_FILE_MACHINE_I386;
#endif
}

constexpr char kPublicSymbolServer[] = "https://msdl.microsoft.com/download/symbols";

const char* SymTypeText(DWORD type) {
  static const char* const kTexts[] = {"-nosymbols-", "COFF", "CV",    "PDB",    "-exported-",
                                       "-deferred-",  "SYM",  "DIA",   "Virtual"};
  // The index is the library's SymType value; a value beyond the table gives an empty text rather
  // than a read past its end.
  return type < std::size(kTexts) ? kTexts[type] : "";
}

std::string Environment(const char* name) {
  char value[1024];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  // Empty both when the variable is unset and when its value needs 1024 bytes or more. In that
  // case GetEnvironmentVariableA returns the size it needs, not a length copied.
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

struct ModuleList {
  // Filled by CollectModule during EnumerateLoadedModules64 with each module's image name, base
  // address and size.
  std::vector<std::pair<std::string, std::pair<DWORD64, ULONG>>> modules;
};

BOOL CALLBACK CollectModule(PCSTR name, DWORD64 base, ULONG size, PVOID context) {
  static_cast<ModuleList*>(context)->modules.push_back({name, {base, size}});
  // Returning TRUE keeps the enumeration going through every module.
  return TRUE;
}

}  // namespace

StackWalker::StackWalker(int options, LPCSTR symbolPath, DWORD processId, HANDLE process)
    : options_(options), userSymbolPath_(symbolPath ? symbolPath : ""), processId_(processId), process_(process) {}

// modulesLoaded_ is not copied from other, so the copy keeps its own record of whether it started
// the symbol handler.
StackWalker::StackWalker(const StackWalker& other)
    : options_(other.options_),
      userSymbolPath_(other.userSymbolPath_),
      processId_(other.processId_),
      process_(other.process_) {}

StackWalker::~StackWalker() {
  if (modulesLoaded_) SymCleanup(process_);
}

void StackWalker::WriteFormatted(const char* format, ...) {
  char line[4096];
  va_list arguments;
  va_start(arguments, format);
  // Lines longer than 4095 characters are cut by vsnprintf, which still terminates the buffer.
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  WriteLine(line);
}

// Builds a semicolon-separated list in this order: the caller's path, "." and the current folder
// in full, then the program's folder. Next come the two _NT_ symbol path variables and the system
// root with its system32. With SymUseSymSrv a symbol server entry is added last.
std::string StackWalker::SymbolSearchPath() const {
  std::string path;
  if (!userSymbolPath_.empty()) path += userSymbolPath_ + ";";
  path += ".;";
  char folder[MAX_PATH];
  const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
  if (n > 0 && n < sizeof folder) path += std::string(folder, n) + ";";
  if (GetModuleFileNameA(nullptr, folder, sizeof folder) > 0) {
    std::string program = folder;
    // A slash, backslash or colon ends the folder: "C:\app\run.exe" gives "C:\app".
    const std::size_t slash = program.find_last_of("\\/:");
    if (slash != std::string::npos) path += program.substr(0, slash) + ";";
  }
  for (const char* variable : {"_NT_SYMBOL_PATH", "_NT_ALTERNATE_SYMBOL_PATH"}) {
    const std::string value = Environment(variable);
    if (!value.empty()) path += value + ";";
  }
  const std::string systemRoot = Environment("SYSTEMROOT");
  if (!systemRoot.empty()) path += systemRoot + ";" + systemRoot + "\\system32;";
  if (options_ & SymUseSymSrv) {
    std::string drive = Environment("SYSTEMDRIVE");
    if (drive.empty()) drive = "c:";
    // The SRV*cache*server form keeps downloaded symbols under the drive's websymbols folder.
    path += "SRV*" + drive + "\\websymbols*" + kPublicSymbolServer + ";";
  }
  return path;
}

// The debugging library is part of this platform, so there is no file to look for:
// starting its symbol handler and reading the process's modules is all there is.
bool StackWalker::LoadModules() {
  // Once the handler is started it is reused, and the modules are not reported a second time.
  if (modulesLoaded_) return true;
  // Without SymBuildPath only the caller's path is used; an empty path is passed as null.
  const std::string searchPath = (options_ & SymBuildPath) ? SymbolSearchPath() : userSymbolPath_;
  // With FALSE, SymInitialize loads no modules itself; the loop below loads each one.
  if (!SymInitialize(process_, searchPath.empty() ? nullptr : searchPath.c_str(), FALSE)) {
    ReportLibraryError("Error while initializing dbghelp.dll", GetLastError(), 0);
    return false;
  }
  // Set before the module loop, so the destructor calls SymCleanup even if no module loads.
  modulesLoaded_ = true;
  // SymSetOptions returns the options now in force, and those are what gets reported. Line loading
  // is turned on so frames can show a source file and line.
  const DWORD symOptions = SymSetOptions(SymGetOptions() | SYMOPT_LOAD_LINES | SYMOPT_FAIL_CRITICAL_ERRORS);
  char user[256] = "";
  DWORD userSize = sizeof user;
  if (!GetUserNameA(user, &userSize)) user[0] = '\0';
  char path[4096] = "";
  if (!SymGetSearchPath(process_, path, sizeof path)) path[0] = '\0';
  ReportSymbolInit(path, symOptions, user);

  ModuleList list;
  EnumerateLoadedModules64(process_, CollectModule, &list);
  for (const auto& [image, place] : list.modules) {
    // A zero base means loading failed. The error code then appears in that module's line, and the
    // module is still reported.
    const DWORD64 base = SymLoadModule64(process_, nullptr, image.c_str(), nullptr, place.first, place.second);
    const DWORD result = base ? ERROR_SUCCESS : GetLastError();
    IMAGEHLP_MODULE64 info{};
    info.SizeOfStruct = sizeof info;
    // Information is looked up by base address even after a failed load; empty texts stand in when
    // there is none.
    const bool known = SymGetModuleInfo64(process_, place.first, &info);
    // File versions are resources of Windows files; this platform's files carry none.
    ReportModule(image.c_str(), known ? info.ModuleName : "", place.first, place.second, result,
                 known ? SymTypeText(info.SymType) : "-nosymbols-", known ? info.LoadedPdbName : "", 0);
  }
  return true;
}

BOOL StackWalker::WalkStack(HANDLE thread, const CONTEXT* context) {
  if (!LoadModules()) return FALSE;
  // present must live for the whole walk, because context may point at it.
  CONTEXT present{};
  if (!context) {
    // Without a context only the calling thread can be walked, from its registers as captured
    // here.
    if (thread != GetCurrentThread()) {
      // Reading another thread's registers needs it suspended, which this
      // platform's threads do not offer.
      ReportLibraryError("GetThreadContext", ERROR_NOT_SUPPORTED, 0);
      return FALSE;
    }
    RtlCaptureContext(&present);
    context = &present;
  }
  CONTEXT walked = *context;  // the library may change the context as it walks

  STACKFRAME64 frame{};
  const DWORD machine = StartFrame(walked, &frame);

  // The symbol structure ends in a one-character name, so the buffer is enlarged by kMaxNameLength
  // to hold a full name.
  std::vector<char> symbolBuffer(sizeof(IMAGEHLP_SYMBOL64) + kMaxNameLength);
  auto* symbol = reinterpret_cast<IMAGEHLP_SYMBOL64*>(symbolBuffer.data());
  int recursions = 0;
  // The walk ends when StackWalk64 fails, when a frame repeats more than kMaxRecursionCount times
  // in a row, or when a frame has no return address.
  for (int frameNumber = 0;; ++frameNumber) {
    if (!StackWalk64(machine, process_, thread, &frame, &walked, nullptr, SymFunctionTableAccess64,
                     SymGetModuleBase64, nullptr)) {
      ReportLibraryError("StackWalk64", GetLastError(), frame.AddrPC.Offset);
      break;
    }
    CallstackEntry entry;
    entry.offset = frame.AddrPC.Offset;
    // An instruction address equal to the return address means the walk is not moving; any other
    // frame resets the count.
    if (frame.AddrPC.Offset == frame.AddrReturn.Offset) {
      if (++recursions > kMaxRecursionCount) {
        ReportLibraryError("StackWalk64-Endless-Callstack!", 0, frame.AddrPC.Offset);
        break;
      }
    } else {
      recursions = 0;
    }
    // A zero address has nothing to look up. Its entry is still passed on, and ReportFrame drops
    // it.
    if (frame.AddrPC.Offset != 0) {
      *symbol = IMAGEHLP_SYMBOL64{};
      // The symbol is reset for each frame so that nothing from the previous frame is left in it.
      symbol->SizeOfStruct = sizeof(IMAGEHLP_SYMBOL64);
      symbol->MaxNameLength = kMaxNameLength;
      if (SymGetSymFromAddr64(process_, frame.AddrPC.Offset, &entry.offsetFromSymbol, symbol)) {
        entry.name = symbol->Name;
        char undecorated[kMaxNameLength];
        // NAME_ONLY gives the bare name and COMPLETE the full signature; ReportFrame prefers the
        // full one.
        if (UnDecorateSymbolName(symbol->Name, undecorated, sizeof undecorated, UNDNAME_NAME_ONLY))
          entry.undName = undecorated;
        if (UnDecorateSymbolName(symbol->Name, undecorated, sizeof undecorated, UNDNAME_COMPLETE))
          entry.undFullName = undecorated;
      } else {
        ReportLibraryError("SymGetSymFromAddr64", GetLastError(), frame.AddrPC.Offset);
      }
      IMAGEHLP_LINE64 line{};
      line.SizeOfStruct = sizeof line;
      if (SymGetLineFromAddr64(process_, frame.AddrPC.Offset, &entry.offsetFromLine, &line)) {
        entry.lineNumber = line.LineNumber;
        entry.lineFileName = line.FileName ? line.FileName : "";
      } else {
        ReportLibraryError("SymGetLineFromAddr64", GetLastError(), frame.AddrPC.Offset);
      }
      IMAGEHLP_MODULE64 module{};
      module.SizeOfStruct = sizeof module;
      if (SymGetModuleInfo64(process_, frame.AddrPC.Offset, &module)) {
        entry.symType = module.SymType;
        entry.symTypeString = SymTypeText(module.SymType);
        entry.moduleName = module.ModuleName;
        entry.baseOfImage = module.BaseOfImage;
        entry.loadedImageName = module.LoadedImageName;
      } else {
        ReportLibraryError("SymGetModuleInfo64", GetLastError(), frame.AddrPC.Offset);
      }
    }
    // The first frame is marked firstEntry and every later one nextEntry.
    ReportFrame(frameNumber == 0 ? firstEntry : nextEntry, entry);
    // A return address of 0 is the bottom of the stack. An empty lastEntry then marks the end, and
    // ReportFrame writes nothing for it.
    if (frame.AddrReturn.Offset == 0) {
      CallstackEntry last;
      ReportFrame(lastEntry, last);
      break;
    }
  }
  // TRUE even when the walk stopped on an error; those errors were already written as lines.
  return TRUE;
}

void StackWalker::ReportSymbolInit(LPCSTR searchPath, DWORD symOptions, LPCSTR userName) {
  // The search path line is written only when the path was built or the symbol server was asked
  // for.
  if (options_ & (SymBuildPath | SymUseSymSrv))
    WriteFormatted("SymInit: Symbol-SearchPath: '%s', symOptions: %d, UserName: '%s'\n", searchPath, symOptions,
                   userName);
  OSVERSIONINFOEXA version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)))
    WriteFormatted("OS-Version: %d.%d.%d (%s) 0x%x-0x%x\n", version.dwMajorVersion, version.dwMinorVersion,
                   version.dwBuildNumber, version.szCSDVersion, version.wSuiteMask, version.wProductType);
}

void StackWalker::ReportModule(LPCSTR image, LPCSTR module, DWORD64 baseAddress, DWORD size, DWORD result,
                               LPCSTR symType, LPCSTR pdbName, unsigned long long fileVersion) {
  // fileVersion packs four 16-bit parts, highest first: 0x000A000000004A61 prints as 10.0.0.19041.
  // LoadModules passes 0, so its lines take this short form.
  if (fileVersion == 0) {
    WriteFormatted("%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s'\n", image, module,
                   reinterpret_cast<void*>(baseAddress), size, result, symType, pdbName);
    return;
  }
  WriteFormatted("%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s', fileVersion: %d.%d.%d.%d\n", image,
                 module, reinterpret_cast<void*>(baseAddress), size, result, symType, pdbName,
                 static_cast<int>((fileVersion >> 48) & 0xFFFF), static_cast<int>((fileVersion >> 32) & 0xFFFF),
                 static_cast<int>((fileVersion >> 16) & 0xFFFF), static_cast<int>(fileVersion & 0xFFFF));
}

void StackWalker::ReportFrame(CallstackEntryType type, CallstackEntry& entry) {
  // Nothing is written for the end marker or for a frame without an address.
  if (type == lastEntry || entry.offset == 0) return;
  // Uses the fullest name available: the complete undecorated one, then the bare undecorated one,
  // then the raw symbol name.
  const std::string& function = !entry.undFullName.empty() ? entry.undFullName
                                : !entry.undName.empty()    ? entry.undName
                                : !entry.name.empty()       ? entry.name
                                                            : std::string("(function-name not available)");
  // With a source file the line reads "file (line): function"; otherwise the address and module
  // take its place.
  if (!entry.lineFileName.empty()) {
    WriteFormatted("%s (%d): %s\n", entry.lineFileName.c_str(), entry.lineNumber, function.c_str());
    return;
  }
  WriteFormatted("%p (%s): %s: %s\n", reinterpret_cast<void*>(entry.offset),
                 entry.moduleName.empty() ? "(module-name not available)" : entry.moduleName.c_str(),
                 "(filename not available)", function.c_str());
}

void StackWalker::ReportLibraryError(LPCSTR functionName, DWORD lastError, DWORD64 address) {
  WriteFormatted("ERROR: %s, GetLastError: %d (Address: %p)\n", functionName, lastError,
                 reinterpret_cast<void*>(address));
}

// Every line goes to OutputDebugStringA.
void StackWalker::WriteLine(LPCSTR text) { OutputDebugStringA(text); }
