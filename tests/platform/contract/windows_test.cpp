// Windows and messages as the module uses them: its signal window, its dialogs'
// owners, the posted requests it handles later. The system sends many messages
// of its own (sizing, activation, painting...): the tests follow only those the
// module deals with.
#include "platform/windows.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/contract/ContractEnvironment.h"
#include "tests/platform/contract/SystemCodePageTexts.h"

namespace {

// Registered in every SetUp and unregistered in every TearDown; class lookups ignore letter case,
// which the lookup by "qvcontractwindow" and the refused second registration rely on.
constexpr const char* kClass = "QvContractWindow";

// Every window of the test class logs "caption:message" for the messages below and
// may have a handler, chosen by its caption; without one (or when it returns
// nothing) DefWindowProcA answers.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
// Globals because RecordingProc is a plain window procedure with no other way to reach the test;
// both are cleared in SetUp and TearDown so one test's handlers never answer another test's
// windows.
std::vector<std::string> messageLog;
std::map<std::string, Handler> handlers;

// Chooses which messages are logged and how they are named; a message from WM_USER up to but not
// including WM_APP is named by its offset, so WM_USER + 26 becomes "USER+26", and every other
// message gets nothing.
std::optional<std::string> MessageName(UINT message) {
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
      if (message >= WM_USER && message < WM_APP) return "USER+" + std::to_string(message - WM_USER);
      return std::nullopt;
  }
}

// Reads at most 63 bytes plus the NUL. Handlers are looked up by this text, so windows that share
// a caption share a handler and a log prefix.
std::string Caption(HWND hwnd) {
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// Each logged message is written to the log before its handler runs, so the log keeps arrival
// order even when a handler sends, posts or destroys. A handler that returns nothing still leaves
// the answer to DefWindowProcA, which is how WM_CLOSE destroys by default.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::optional<std::string> name = MessageName(message);
  if (!name) return DefWindowProcA(hwnd, message, wParam, lParam);  // also the caption's own WM_GETTEXT
  std::string caption = Caption(hwnd);
  messageLog.push_back(caption + ":" + *name);
  auto it = handlers.find(caption);
  if (it != handlers.end())
    if (std::optional<LRESULT> result = it->second(hwnd, message, wParam, lParam)) return *result;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class WindowsContract : public ::testing::Test {
 protected:
  void SetUp() override {
    messageLog.clear();
    handlers.clear();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = kClass;
    // registered_ is set only after registration succeeds, so TearDown never unregisters a class
    // that was never registered.
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    registered_ = true;
    // Wine makes windows only with a display to put them on. With one named, a window
    // that cannot be made is a fault (Wine's display driver for this architecture
    // missing, say), not a reason to skip.
    HWND probe = CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The test is skipped only when all three hold; with no window made and a display named, the
    // assert below fails it instead.
    if (!probe && contract::RunningUnderWine() && !std::getenv("DISPLAY"))
      GTEST_SKIP() << "no display for Wine's windows: run under xvfb-run -a";
    ASSERT_NE(probe, nullptr) << "no window was made (error " << GetLastError() << ")";
    DestroyWindow(probe);
    // The probe's own CREATE, DESTROY and NCDESTROY entries, logged under an empty caption, are
    // dropped so each test starts from an empty log.
    messageLog.clear();
  }
  void TearDown() override {
    // IsWindow is checked because tests destroy some of their windows themselves; the pump that
    // follows drains whatever was still queued for them.
    for (HWND window : created_)
      if (IsWindow(window)) DestroyWindow(window);
    contract::PumpMessages();
    if (registered_) {
      // Unregistering fails while any window of the class is left, so everything is destroyed and
      // pumped first.
      EXPECT_TRUE(UnregisterClassA(kClass, nullptr));
    }
    handlers.clear();
  }

  // Only handles actually made are recorded; a refused creation returns nullptr and leaves nothing
  // for TearDown to destroy.
  HWND Create(const char* caption, DWORD style = 0, HWND parent = nullptr, LPVOID param = nullptr) {
    HWND window = CreateWindowExA(0, kClass, caption, style, 0, 0, 100, 100, parent, nullptr, nullptr, param);
    if (window) created_.push_back(window);
    return window;
  }

  std::vector<HWND> created_;
  bool registered_ = false;
};

TEST_F(WindowsContract, SendRunsAtOncePostWaitsForThePump) {
  HWND window = Create("Signal");
  // Any message from WM_USER up is answered with twice its wParam, so the send of 21 must return
  // 42.
  handlers["Signal"] = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message >= WM_USER) return static_cast<LRESULT>(wParam * 2);
    return std::nullopt;
  };
  messageLog.clear();
  ASSERT_TRUE(PostMessageA(window, WM_USER + 1, 0, 0));
  EXPECT_EQ(SendMessageA(window, WM_USER + 2, 21, 0), 42);
  // Only the sent message is logged yet: a send to a window of this thread calls its procedure
  // directly, while the posted one waits in the queue.
  EXPECT_EQ(messageLog, std::vector<std::string>{"Signal:USER+2"});
  MSG msg{};
  EXPECT_TRUE(PeekMessageA(&msg, window, 0, 0, PM_NOREMOVE));  // still queued
  EXPECT_EQ(msg.message, WM_USER + 1);

  // After the pump the posted message is logged second; a second pump adds nothing, so it was
  // dispatched exactly once.
  contract::PumpMessages();
  EXPECT_EQ(messageLog, (std::vector<std::string>{"Signal:USER+2", "Signal:USER+1"}));
  contract::PumpMessages();
  EXPECT_EQ(messageLog.size(), 2u);
}

TEST_F(WindowsContract, MessagesPostedWhileDispatchingGoOutInTheSamePump) {
  HWND window = Create("Signal");
  handlers["Signal"] = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Posts while the earlier message is being dispatched; the expected log shows the same pump
    // still delivers it.
    if (message == WM_USER + 26) PostMessageA(hwnd, WM_USER + 30, 0, 0);  // draw after the call returns
    return std::nullopt;
  };
  messageLog.clear();
  PostMessageA(window, WM_USER + 26, 0, 0);
  contract::PumpMessages();
  EXPECT_EQ(messageLog, (std::vector<std::string>{"Signal:USER+26", "Signal:USER+30"}));
}

TEST_F(WindowsContract, FindWindowMatchesTheWholeCaption) {
  const char* caption = "2815DA81-AD05-4739-A2AA-3929B1E3CF56";
  HWND signal = Create(caption);
  HWND other = Create("Other");
  // A child with the same caption is made under Other; the lookup must still return signal, the
  // top-level window.
  Create(caption, WS_CHILD, other);  // children are not searched

  EXPECT_EQ(FindWindowA(nullptr, caption), signal);
  // Both class name and caption are matched regardless of letter case.
  EXPECT_EQ(FindWindowA("qvcontractwindow", "2815da81-ad05-4739-a2aa-3929b1e3cf56"), signal);
  EXPECT_EQ(FindWindowA(nullptr, "2815DA81"), nullptr);  // a part is not enough
  EXPECT_EQ(FindWindowA("OtherClass", caption), nullptr);
  // Once the window is gone the caption matches nothing.
  DestroyWindow(signal);
  EXPECT_EQ(FindWindowA(nullptr, caption), nullptr);
}

TEST_F(WindowsContract, CopyDataArrivesWhole) {
  HWND window = Create("Signal");
  // Nineteen bytes: the eighteen characters of the path and the trailing NUL, which the length
  // constructor keeps, so the check also proves the NUL arrives.
  std::string sentBytes("C:\\Data\\Book1.xlsx\0", 19);
  std::string received;
  ULONG_PTR kind = 99;
  handlers["Signal"] = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_COPYDATA) return std::nullopt;
    // The receiver only reads: the bytes are the sender's for all it may know.
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    kind = data->dwData;
    // The copy is sized by cbData rather than stopping at a NUL, so the trailing NUL is counted.
    received.assign(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
  };
  // dwData is 2, cbData is 19 and lpData points at the sender's bytes.
  COPYDATASTRUCT data{2, static_cast<DWORD>(sentBytes.size()), sentBytes.data()};
  EXPECT_EQ(SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  EXPECT_EQ(kind, 2u);
  EXPECT_EQ(received, std::string("C:\\Data\\Book1.xlsx\0", 19));

  // An empty block with a null pointer must still be delivered: kind changes to 1 and received
  // becomes empty.
  COPYDATASTRUCT empty{1, 0, nullptr};
  EXPECT_EQ(SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), TRUE);
  EXPECT_EQ(kind, 1u);
  EXPECT_EQ(received, "");
}

TEST_F(WindowsContract, CopyDataCannotBePosted) {
  HWND window = Create("Signal");
  COPYDATASTRUCT data{0, 0, nullptr};
  // WM_COPYDATA may only be sent, never posted, and nothing may end up queued.
  EXPECT_FALSE(PostMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MESSAGE_SYNC_ONLY));
  MSG msg{};
  EXPECT_FALSE(PeekMessageA(&msg, window, 0, 0, PM_NOREMOVE));
}

TEST_F(WindowsContract, DestroyingTakesOwnedWindowsFirstThenTheChildren) {
  HWND owner = Create("Owner");
  HWND owned = Create("Owned", WS_POPUP, owner);
  HWND child = Create("Child", WS_CHILD, owner);
  HWND grandchild = Create("Grandchild", WS_CHILD, child);
  bool childAliveDuringOwnerDestroy = false;
  handlers["Owner"] = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) childAliveDuringOwnerDestroy = IsWindow(child);
    return std::nullopt;
  };
  messageLog.clear();
  ASSERT_TRUE(DestroyWindow(owner));
  // The owned popup goes completely before its owner hears anything; then the owner gets
  // WM_DESTROY, its children get theirs from the top down, their WM_NCDESTROY comes back bottom
  // up, and the owner's WM_NCDESTROY is last.
  EXPECT_EQ(messageLog, (std::vector<std::string>{"Owned:DESTROY", "Owned:NCDESTROY", "Owner:DESTROY", "Child:DESTROY",
                                                  "Grandchild:DESTROY", "Grandchild:NCDESTROY", "Child:NCDESTROY",
                                                  "Owner:NCDESTROY"}));
  // The child still exists while the owner handles WM_DESTROY, so an owner can still reach its
  // children there.
  EXPECT_TRUE(childAliveDuringOwnerDestroy);
  for (HWND window : {owner, owned, child, grandchild}) EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowsContract, DeadWindowsTakeNoMessages) {
  HWND window = Create("Signal");
  PostMessageA(window, WM_USER, 0, 0);  // still queued when the window goes
  ASSERT_TRUE(DestroyWindow(window));
  messageLog.clear();

  // Last error is cleared so that only this send can produce ERROR_INVALID_WINDOW_HANDLE; the send
  // itself returns 0.
  SetLastError(0);
  EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
  contract::PumpMessages();  // the queued message went with its window
  EXPECT_TRUE(messageLog.empty());
}

TEST_F(WindowsContract, CreationSendsCreateWithItsParameterAndShowsAfterwards) {
  int parameter = 7;
  LPVOID seenParameter = nullptr;
  // Starts TRUE, so a FALSE afterwards comes only from the handler's reading during WM_CREATE.
  BOOL visibleDuringCreate = TRUE;
  handlers["Shown"] = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      seenParameter = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
      visibleDuringCreate = IsWindowVisible(hwnd);
    }
    return std::nullopt;
  };
  HWND shown = Create("Shown", WS_VISIBLE, nullptr, &parameter);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(seenParameter, &parameter);
  // WS_VISIBLE takes effect only after WM_CREATE returns.
  EXPECT_FALSE(visibleDuringCreate);
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_FALSE(IsWindowVisible(Create("Hidden")));

  handlers["Refused"] = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Returning -1 from WM_CREATE makes creation fail, so Create returns nullptr and records
    // nothing.
    if (message == WM_CREATE) return -1;
    return std::nullopt;
  };
  messageLog.clear();
  EXPECT_EQ(Create("Refused"), nullptr);
  // The window is destroyed: whether its procedure hears WM_DESTROY before
  // WM_NCDESTROY is not said.
  const std::vector<std::string> withDestroy{"Refused:CREATE", "Refused:DESTROY", "Refused:NCDESTROY"};
  const std::vector<std::string> withoutDestroy{"Refused:CREATE", "Refused:NCDESTROY"};
  EXPECT_TRUE(messageLog == withDestroy || messageLog == withoutDestroy) << testing::PrintToString(messageLog);

  // Either code says that there is no such class.
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_TRUE(GetLastError() == static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS) ||
              GetLastError() == static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST))
      << GetLastError();
  WNDCLASSA again{};
  again.lpfnWndProc = RecordingProc;
  // Differs from kClass only in letter case, and that is enough to collide with it.
  again.lpszClassName = "QVCONTRACTWINDOW";
  EXPECT_EQ(RegisterClassA(&again), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  // This test's windows stay until TearDown destroys them, so unregistering only succeeds there.
  EXPECT_FALSE(UnregisterClassA(kClass, nullptr));  // it still has windows
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
}

TEST_F(WindowsContract, ShowStates) {
  HWND main = Create("Main");
  HWND child = Create("Child", WS_CHILD | WS_VISIBLE, main);
  struct Step {
    int command;
    BOOL visible;
    BOOL iconic;
  };
  // Minimizing keeps a window visible but iconic; SW_HIDE hides it without minimizing;
  // SW_SHOWNORMAL after a minimize brings it back un-iconic.
  const Step steps[] = {{SW_SHOW, TRUE, FALSE},      {SW_MINIMIZE, TRUE, TRUE},    {SW_RESTORE, TRUE, FALSE},
                        {SW_HIDE, FALSE, FALSE},     {SW_SHOWNORMAL, TRUE, FALSE}, {SW_SHOWMINIMIZED, TRUE, TRUE},
                        {SW_SHOWNORMAL, TRUE, FALSE}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    ShowWindow(main, step.command);
    EXPECT_EQ(IsWindowVisible(main) != FALSE, step.visible != FALSE);
    EXPECT_EQ(IsIconic(main) != FALSE, step.iconic != FALSE);
    EXPECT_EQ(IsWindowVisible(child) != FALSE, step.visible != FALSE);  // a child shows only with its parent
  }
  // ShowWindow returns whether the window was visible before the call, not whether it succeeded.
  EXPECT_TRUE(ShowWindow(main, SW_HIDE));  // it was visible
  EXPECT_FALSE(ShowWindow(main, SW_HIDE));
}

TEST_F(WindowsContract, CaptionsParentsAndSlots) {
  HWND owner = Create("Owner");
  HWND popup = Create("Popup", WS_POPUP, owner);
  HWND overlapped = Create("Overlapped", 0, owner);
  HWND child = Create("Child", WS_CHILD, owner);
  EXPECT_EQ(GetParent(child), owner);
  EXPECT_EQ(GetParent(popup), owner);
  // Only a child or a popup reports its owner as parent; an owned overlapped window and a window
  // with no owner both report none.
  EXPECT_EQ(GetParent(overlapped), nullptr);
  EXPECT_EQ(GetParent(owner), nullptr);

  ASSERT_TRUE(SetWindowTextA(owner, "Caption"));
  EXPECT_EQ(GetWindowTextLengthA(owner), 7);
  // Five bytes hold four characters and the NUL.
  char text[5];
  EXPECT_EQ(GetWindowTextA(owner, text, sizeof text), 4);  // cut to the buffer, with its NUL
  EXPECT_STREQ(text, "Capt");

  // The user slot starts at 0, and each set returns the value it replaces: 0, then 1234.
  EXPECT_EQ(SetWindowLongPtrA(owner, GWLP_USERDATA, 1234), 0);
  EXPECT_EQ(SetWindowLongPtrA(owner, GWLP_USERDATA, 5678), 1234);
  EXPECT_EQ(GetWindowLongPtrA(owner, GWLP_USERDATA), 5678);
  // An index outside the window's slots reads as 0 and sets ERROR_INVALID_INDEX.
  EXPECT_EQ(GetWindowLongPtrA(owner, 12345), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

// A caption in the system code page comes back as it was set, and one cut short
// ends on a whole character.
TEST_F(WindowsContract, CaptionsInTheSystemCodePage) {
  // Each sample must come back byte for byte, with its length counted in bytes.
  HWND window = Create("Signal");
  for (const contract::SampleText& sample : contract::SystemCodePageSamples()) {
    SCOPED_TRACE(sample.label);
    ASSERT_TRUE(SetWindowTextA(window, sample.text.c_str()));
    EXPECT_EQ(GetWindowTextLengthA(window), static_cast<int>(sample.text.size()));
    char text[64];
    EXPECT_EQ(GetWindowTextA(window, text, sizeof text), static_cast<int>(sample.text.size()));
    EXPECT_EQ(std::string(text), sample.text);

    char cut[4];  // room for three bytes: less than any sample
    // The returned length must be under the buffer size and equal to what was actually stored, and
    // the stored bytes must be a prefix of the sample.
    int length = GetWindowTextA(window, cut, sizeof cut);
    EXPECT_LT(length, static_cast<int>(sizeof cut));
    EXPECT_EQ(length, static_cast<int>(std::strlen(cut)));
    EXPECT_EQ(sample.text.compare(0, static_cast<std::size_t>(length), cut), 0);
    // With MB_ERR_INVALID_CHARS the conversion returns 0 if the cut ends inside a multibyte
    // character, so a count above 0 means the cut fell on a character boundary.
    EXPECT_GT(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, cut, -1, nullptr, 0), 0) << "half a character";
  }
}

// Globals for the same reason as the log: SubclassProc is a plain window procedure and forwards
// everything to whichever procedure it replaced.
WNDPROC previousProc = nullptr;
int subclassCalls = 0;
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) ++subclassCalls;
  return CallWindowProcA(previousProc, hwnd, message, wParam, lParam);
}

TEST_F(WindowsContract, ASubclassSeesMessagesFirstAndPassesThemOn) {
  HWND window = Create("Signal");
  subclassCalls = 0;
  previousProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  // The replaced procedure is RecordingProc, so a single count together with a single log entry
  // shows that both ran, once each.
  EXPECT_EQ(previousProc, &RecordingProc);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));
  messageLog.clear();
  SendMessageA(window, WM_USER, 0, 0);
  EXPECT_EQ(subclassCalls, 1);
  EXPECT_EQ(messageLog, std::vector<std::string>{"Signal:USER+0"});
}

TEST_F(WindowsContract, CloseByDefaultDestroys) {
  HWND window = Create("Signal");
  // No handler is set for this caption, so WM_CLOSE falls through to DefWindowProcA, which
  // destroys the window.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowsContract, PeekFiltersByWindowAndRange) {
  HWND first = Create("First");
  HWND second = Create("Second");
  PostMessageA(first, WM_USER + 1, 0, 0);
  PostMessageA(second, WM_USER + 2, 0, 0);
  // Posted with no window, so it is a thread message.
  PostMessageA(nullptr, WM_USER + 3, 0, 0);
  MSG msg{};
  EXPECT_TRUE(PeekMessageA(&msg, second, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2);
  // The range is inclusive at both ends; second's message was queued before the thread message, so
  // it is removed first.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 2, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, second);
  // A window handle of -1 picks only thread messages, those whose hwnd is null.
  EXPECT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.message, WM_USER + 3);
  // Nothing is left for second.
  EXPECT_FALSE(PeekMessageA(&msg, second, 0, 0, PM_REMOVE));
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));  // what is left
  EXPECT_EQ(msg.hwnd, first);
  EXPECT_EQ(msg.message, WM_USER + 1);
  // The first window's message was the last one; the queue is now empty for this range.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_NOREMOVE));
}

}  // namespace
