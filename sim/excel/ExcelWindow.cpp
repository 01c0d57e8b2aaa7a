/*
 * Keeps one top-level window per ExcelState: it is created on first need, shown or hidden to match
 * the state's visible flag, and destroyed by EndExcel, which a close request on the window also
 * triggers.
 */
#include "sim/excel/ExcelWindow.h"

#include "sim/excel/ExcelInstances.h"
#include "sim/excel/KeepLastError.h"

namespace sim {
namespace {

constexpr char kWindowClass[] = "XLMAIN";
constexpr char kCaption[] = "Microsoft Excel";

// A close request on a window owned by a known state ends that state and is not passed on. Every
// other message, and any unknown window, gets default handling.
LRESULT CALLBACK ExcelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    if (ExcelState* excel = FindExcelOfWindow(window)) {
      EndExcel(*excel);
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND ExcelWindow(ExcelState& excel) {
  // A handle destroyed elsewhere fails IsWindow, so a new window replaces it.
  if (excel.window && IsWindow(excel.window)) return excel.window;
  KeepLastError keep;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ExcelWindowProc;
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);  // fails harmlessly once registered
  DWORD style = WS_OVERLAPPEDWINDOW | (excel.visible ? WS_VISIBLE : 0);
  // If creation fails, window stays null and the next call tries again.
  excel.window = CreateWindowExA(0, kWindowClass, kCaption, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  return excel.window;
}

void ShowExcelWindow(ExcelState& excel) {
  KeepLastError keep;
  // Only a visible state can create a window; hiding never does.
  if (excel.visible) {
    if (HWND window = ExcelWindow(excel)) ShowWindow(window, SW_SHOW);
  } else if (excel.window && IsWindow(excel.window)) {
    ShowWindow(excel.window, SW_HIDE);
  }
}

void EndExcel(ExcelState& excel) {
  excel.ended = true;
  KeepLastError keep;
  HWND window = excel.window;
  // The field is cleared before DestroyWindow, so a later ExcelWindow call creates a new window
  // instead of returning the dying one.
  excel.window = nullptr;
  if (window && IsWindow(window)) DestroyWindow(window);
}

}  // namespace sim
