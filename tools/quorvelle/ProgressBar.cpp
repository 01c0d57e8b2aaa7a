/*
 * Draws one completion bar in place on stderr when stderr is a terminal. Show takes the completion
 * events of the output stream and keeps their text and percent; Draw rewrites the line with a
 * carriage return and an erase-to-end escape, and Clear blanks it. Suspend and Resume bracket any
 * other output, so a message printed while a bar is open appears on its own line, and the bar is
 * redrawn below it.
 */
#include "tools/quorvelle/ProgressBar.h"

#include <algorithm>
#include <cstdio>

#ifdef _WIN32
#include <io.h>

#include "platform/win32.h"
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// The width of the terminal behind stderr; a failed query or a width under 20 columns gives 80.
int TerminalColumns() {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) {
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    if (columns >= 20) return columns;
  }
#else
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col >= 20) return size.ws_col;
#endif
  return 80;
}

}  // namespace

#ifdef _WIN32
bool CTerminalProgress::Available() { return _isatty(_fileno(stderr)) != 0; }
#else
bool CTerminalProgress::Available() { return isatty(STDERR_FILENO) == 1; }
#endif

bool CTerminalProgress::Show(const sim::OutputEvent& event) {
  switch (event.kind) {
    case sim::OutputKind::CompletionOpen:
    case sim::OutputKind::CompletionUpdate:
      open_ = true;
      text_ = event.text;
      // Percents outside 0..100 are clamped, so the bar's fill never goes negative or past its
      // width.
      percent_ = std::clamp(event.percent, 0, 100);
      Draw();
      return true;
    case sim::OutputKind::CompletionClose:
      Clear();
      open_ = false;
      return true;
    default:
      return false;
  }
}

void CTerminalProgress::Suspend() {
  if (open_) Clear();
  std::fflush(stderr);
}

void CTerminalProgress::Resume() {
  std::fflush(stdout);
  if (open_) Draw();
}

// "Drawing the contents: [##########..........]  50%", cut to the terminal's width.
void CTerminalProgress::Draw() {
  // One column short of the width. At 80 columns: columns 79, barWidth min(40, 26) = 26; at 50%
  // filled = 13; the bar with its brackets and spaces is 30 characters, so room = 79 - 30 - 4 = 45
  // characters of text before the 4-character " 50%".
  const int columns = TerminalColumns() - 1;
  const int barWidth = std::min(40, columns / 3);
  const int filled = barWidth * percent_ / 100;
  std::string bar = " [" + std::string(static_cast<size_t>(filled), '#') +
                    std::string(static_cast<size_t>(barWidth - filled), '.') + "] ";
  char number[8];
  std::snprintf(number, sizeof number, "%3d%%", percent_);
  const size_t room = static_cast<size_t>(std::max(0, columns - static_cast<int>(bar.size()) - 4));
  const std::string line = text_.substr(0, room) + bar + number;
  std::fprintf(stderr, "\r%s\033[K", line.c_str());
  std::fflush(stderr);
}

void CTerminalProgress::Clear() {
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
}
