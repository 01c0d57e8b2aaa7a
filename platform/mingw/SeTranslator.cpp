// The per-thread hook that turns processor faults into C++ exceptions, for builds
// with mingw-w64. MSVC's runtime calls its hook from its own exception handling,
// which code built by GCC never passes through. Here a vectored handler sees the
// fault first, on the faulting thread, with every frame still in place; it makes the
// thread continue in a function that calls the translator, as if the faulting
// instruction had called it, so that the translator's exception unwinds the faulting
// frames and is caught where the command expects it (the module is built with
// -fnon-call-exceptions, so every instruction that can fault has unwind data).
#include "platform/win32.h"

#include <cstring>
#include <exception>

namespace {

thread_local _se_translator_function translator = nullptr;
thread_local EXCEPTION_RECORD faultRecord;
thread_local CONTEXT faultContext;

bool IsProcessorFault(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_INVALID_OPERATION:
      return true;
    default:
      return false;
  }
}

// Faults inside the system's own libraries are theirs to handle: some of them probe
// memory under structured handlers of their own.
bool IsInSystemLibrary(const void* address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCSTR>(address), &module))
    return false;
  char path[MAX_PATH];
  char system[MAX_PATH];
  const DWORD pathLength = GetModuleFileNameA(module, path, MAX_PATH);
  const UINT systemLength = GetSystemDirectoryA(system, MAX_PATH);
  return pathLength > systemLength && systemLength > 0 && _strnicmp(path, system, systemLength) == 0 &&
         path[systemLength] == '\\';
}

}  // namespace

extern "C" [[noreturn]] void qvCallTranslator() {
  EXCEPTION_POINTERS pointers{&faultRecord, &faultContext};
  translator(faultRecord.ExceptionCode, &pointers);
  // A translator that returns leaves the fault unhandled.
  std::terminate();
}

#if defined(__x86_64__)
// A fault may strike where the stack is not aligned as a call expects (in a leaf
// function, say), and the exception machinery needs it aligned. This frame aligns
// it; its unwind data restores the stack pointer from the frame pointer, so the
// unwinder still goes on to the faulting frame.
extern "C" void qvAlignedCallTranslator();
asm(R"(
  .text
  .p2align 4
  .def qvAlignedCallTranslator; .scl 2; .type 32; .endef
  .seh_proc qvAlignedCallTranslator
qvAlignedCallTranslator:
  push %rbp
  .seh_pushreg %rbp
  mov %rsp, %rbp
  .seh_setframe %rbp, 0
  .seh_endprologue
  and $-16, %rsp
  sub $32, %rsp
  call qvCallTranslator
  int3
  .seh_endproc
)");
#endif

namespace {

LONG CALLBACK OnException(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD& record = *info->ExceptionRecord;
  if (!translator || !IsProcessorFault(record.ExceptionCode) || IsInSystemLibrary(record.ExceptionAddress))
    return EXCEPTION_CONTINUE_SEARCH;
  faultRecord = record;
  faultContext = *info->ContextRecord;
  CONTEXT& context = *info->ContextRecord;
  // The return address is one past the faulting instruction's first byte, so that
  // the unwinder, which looks up the byte before a return address, finds the
  // faulting instruction itself.
#if defined(__x86_64__)
  context.Rsp -= sizeof(DWORD64);
  const DWORD64 returnAddress = context.Rip + 1;
  std::memcpy(reinterpret_cast<void*>(context.Rsp), &returnAddress, sizeof returnAddress);
  context.Rip = reinterpret_cast<DWORD64>(&qvAlignedCallTranslator);
#else
  context.Esp -= sizeof(DWORD);
  const DWORD returnAddress = context.Eip + 1;
  std::memcpy(reinterpret_cast<void*>(context.Esp), &returnAddress, sizeof returnAddress);
  context.Eip = reinterpret_cast<DWORD>(&qvCallTranslator);
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

_se_translator_function _set_se_translator(_se_translator_function newTranslator) {
  static const PVOID handler = AddVectoredExceptionHandler(1, OnException);
  (void)handler;
  const _se_translator_function previous = translator;
  translator = newTranslator;
  return previous;
}
