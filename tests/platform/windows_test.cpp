// What the stand-in windows and queue do on their own account: the pump's count
// and its limits, the queue's bound, handles never reused, the receiver's own copy
// of WM_COPYDATA, the foreground window. What any system does is checked in
// contract/windows_test.cpp.
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/platform/SimPlatform.h"

namespace {

// Every window of the test class logs "caption:message" and may have a handler,
// chosen by its caption; without one (or when it returns nothing) DefWindowProcA answers.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
std::vector<std::string> messageLog;
std::map<std::string, Handler> handlers;

std::string MessageName(UINT message) {
  switch (message) {
    case WM_CREATE:
      return "CREATE";
    case WM_DESTROY:
      return "DESTROY";
    case WM_NCDESTROY:
      return "NCDESTROY";
    case WM_CLOSE:
      return "CLOSE";
    case WM_COPYDATA:
      return "COPYDATA";
    default:
      return message >= WM_USER ? "USER+" + std::to_string(message - WM_USER) : std::to_string(message);
  }
}

std::string Caption(HWND hwnd) {
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::string caption = Caption(hwnd);
  messageLog.push_back(caption + ":" + MessageName(message));
  auto it = handlers.find(caption);
  if (it != handlers.end())
    if (std::optional<LRESULT> result = it->second(hwnd, message, wParam, lParam)) return *result;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPlatform();
    messageLog.clear();
    handlers.clear();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = "QvTestWindow";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
  }
  void TearDown() override { handlers.clear(); }

  static HWND Create(const char* caption, DWORD style = 0, HWND parent = nullptr, LPVOID param = nullptr) {
    return CreateWindowExA(0, "QvTestWindow", caption, style, 0, 0, 100, 100, parent, nullptr, nullptr, param);
  }
  static std::vector<std::string> Messages(const std::string& caption) {
    std::vector<std::string> found;
    for (const std::string& entry : messageLog)
      if (entry.rfind(caption + ":", 0) == 0) found.push_back(entry);
    return found;
  }
};

TEST_F(WindowsTest, ThePumpCountsWhatItDispatched) {
  HWND window = Create("Signal");
  handlers["Signal"] = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER + 26) PostMessageA(hwnd, WM_USER + 30, 0, 0);
    return std::nullopt;
  };
  ASSERT_TRUE(PostMessageA(window, WM_USER + 1, 0, 0));
  EXPECT_EQ(sim::PendingMessageCount(), 1u);
  EXPECT_EQ(sim::PumpMessages(), 1u);
  EXPECT_EQ(sim::PumpMessages(), 0u);

  PostMessageA(window, WM_USER + 26, 0, 0);
  EXPECT_EQ(sim::PumpMessages(), 2u);  // with the one posted while dispatching

  COPYDATASTRUCT data{0, 0, nullptr};
  EXPECT_FALSE(PostMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
  EXPECT_EQ(sim::PendingMessageCount(), 0u);
}

TEST_F(WindowsTest, AWindowThatPostsForeverCannotHangThePump) {
  HWND window = Create("Runaway");
  handlers["Runaway"] = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER) PostMessageA(hwnd, WM_USER, 0, 0);
    return std::nullopt;
  };
  PostMessageA(window, WM_USER, 0, 0);
  EXPECT_EQ(sim::PumpMessages(1000), 1000u);
  EXPECT_EQ(sim::PendingMessageCount(), 1u);
}

TEST_F(WindowsTest, TheQueueIsBounded) {
  HWND window = Create("Signal");
  std::size_t posted = 0;
  while (posted < 20'000 && PostMessageA(window, WM_USER, 0, 0)) ++posted;
  EXPECT_EQ(posted, 10'000u);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
}

// FindWindowA's own page speaks of top-level windows only, and the stand-in leaves
// message-only windows out; FindWindowEx's says that without a parent it searches
// them too, and Wine's FindWindowA finds them.
TEST_F(WindowsTest, FindWindowLeavesMessageOnlyWindowsOut) {
  CreateWindowExA(0, "QvTestWindow", "Hidden", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  EXPECT_EQ(FindWindowA(nullptr, "Hidden"), nullptr);
}

TEST_F(WindowsTest, CopyDataArrivesAsTheReceiversOwnCopy) {
  HWND window = Create("Signal");
  std::string sentBytes("C:\\Data\\Book1.xlsx\0", 19);
  const void* receivedAddress = nullptr;
  handlers["Signal"] = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_COPYDATA) return std::nullopt;
    auto* data = reinterpret_cast<COPYDATASTRUCT*>(lParam);
    receivedAddress = data->lpData;
    if (data->cbData > 0) static_cast<char*>(data->lpData)[0] = 'X';  // its own copy, not the sender's bytes
    return TRUE;
  };
  COPYDATASTRUCT data{2, static_cast<DWORD>(sentBytes.size()), sentBytes.data()};
  EXPECT_EQ(SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  EXPECT_NE(receivedAddress, sentBytes.data());
  EXPECT_EQ(sentBytes[0], 'C');
}

TEST_F(WindowsTest, DestroyedWindowsAreGoneForGood) {
  HWND owner = Create("Owner");
  Create("Owned", WS_POPUP, owner);
  Create("Child", WS_CHILD, owner);
  ASSERT_TRUE(DestroyWindow(owner));
  EXPECT_EQ(sim::WindowCount(), 0u);

  HWND next = Create("Signal");
  EXPECT_NE(next, owner);  // handles are never reused
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x12345))));
}

// A window refused by its WM_CREATE is destroyed the way DestroyWindow destroys one.
TEST_F(WindowsTest, CreationFailures) {
  handlers["Refused"] = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE) return -1;
    return std::nullopt;
  };
  messageLog.clear();
  EXPECT_EQ(Create("Refused"), nullptr);
  EXPECT_EQ(messageLog, (std::vector<std::string>{"Refused:CREATE", "Refused:DESTROY", "Refused:NCDESTROY"}));

  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

TEST_F(WindowsTest, TheForegroundWindow) {
  HWND main = Create("Main");
  HWND child = Create("Child", WS_CHILD | WS_VISIBLE, main);
  HWND other = Create("Other");
  EXPECT_TRUE(SetForegroundWindow(child));
  EXPECT_EQ(GetForegroundWindow(), main);  // the top-level window comes forward
  EXPECT_EQ(SetActiveWindow(other), main);
  EXPECT_EQ(GetForegroundWindow(), other);
  DestroyWindow(other);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

WNDPROC previousProc = nullptr;
LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(previousProc, hwnd, message, wParam, lParam);
}

TEST_F(WindowsTest, AWindowKeepsAProcedure) {
  HWND window = Create("Signal");
  previousProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  EXPECT_EQ(SetWindowLongPtrA(window, GWLP_WNDPROC, 0), 0);  // refused: it would leave no procedure
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));
}

}  // namespace
