// Configuration variables, text conversions and capabilities.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "host/mssystem.h"
#include "sim/host/HostCodePage.h"
#include "sim/host/HostState.h"

namespace {

// Expands $(NAME) references; undefined names expand to nothing. References nest at
// most a few levels deep so that a variable that names itself cannot loop.
std::string Expand(const std::string& text, int depth) {
  // Text without "$(" is copied unchanged, and a "$(" with no closing parenthesis is copied
  // literally. For example, with A="x$(B)" and B="y", "$(A)" expands to "xy". From depth 16 on, a
  // reference expands to nothing.
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "$(") == 0) {
      size_t close = text.find(')', i + 2);
      if (close != std::string::npos) {
        std::string name = text.substr(i + 2, close - i - 2);
        auto it = sim::Host().cfgVars.find(name);
        if (it != sim::Host().cfgVars.end() && depth < 16) out += Expand(it->second, depth + 1);
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// A capability that is present in this map is disabled, and any capability that is absent is
// enabled.
std::map<int, bool>& DisabledCapabilities() {
  static std::map<int, bool> disabled;
  return disabled;
}

}  // namespace

char* mdlSystem_getExpandedCfgVar(const char* name) {
  // Returns null for a null name or an undefined variable. Otherwise the buffer comes from strdup
  // and is released with mdlSystem_freeCfgVarBuffer.
  if (!name) return nullptr;
  auto it = sim::Host().cfgVars.find(name);
  if (it == sim::Host().cfgVars.end()) return nullptr;
  return strdup(Expand(it->second, 0).c_str());
}

void mdlSystem_freeCfgVarBuffer(char* buffer) { std::free(buffer); }

StatusInt mdlSystem_expandCfgVar(char* expanded, int maxChars, const char* text) {
  if (!expanded || maxChars <= 0 || !text) return ERROR;
  std::string e = Expand(text, 0);
  // The text needs room for its terminator, so a length equal to maxChars fails and nothing is
  // written.
  if (e.size() >= static_cast<size_t>(maxChars)) return ERROR;
  std::memcpy(expanded, e.c_str(), e.size() + 1);
  return SUCCESS;
}

StatusInt mdlCnv_convertMultibyteToUnicode(const char* multibyte, int length, MSWChar* unicode, int maxChars) {
  if (!multibyte || !unicode || maxChars <= 0) return ERROR;
  // A negative length means the input is read up to its NUL.
  std::string_view in = length < 0 ? std::string_view(multibyte) : std::string_view(multibyte, length);
  std::u16string w = sim::HostMultibyteToWide(in);
  size_t n = std::min(w.size(), static_cast<size_t>(maxChars - 1));
  // One slot is kept for the terminator, and a cut just after a high surrogate drops it. For
  // example, with maxChars 3 and "a" followed by a pair, n goes from 2 to 1, and "a" is written. A
  // truncated result still returns SUCCESS.
  if (n > 0 && n < w.size() && w[n - 1] >= 0xD800 && w[n - 1] <= 0xDBFF) --n;  // no half of a pair
  std::memcpy(unicode, w.data(), n * sizeof(MSWChar));
  unicode[n] = 0;
  return SUCCESS;
}

StatusInt mdlCnv_convertUnicodeToMultibyte(const MSWChar* unicode, int length, char* multibyte, int maxChars) {
  if (!unicode || !multibyte || maxChars <= 0) return ERROR;
  std::u16string_view in = length < 0 ? std::u16string_view(unicode) : std::u16string_view(unicode, length);
  // At most maxChars - 1 bytes of whole characters are written, then the terminator.
  const std::string s = sim::WideToHostMultibyte(in, static_cast<size_t>(maxChars - 1));
  std::memcpy(multibyte, s.data(), s.size());
  multibyte[s.size()] = 0;
  return SUCCESS;
}

int mdlCapability_isEnabled(int capability) { return DisabledCapabilities().count(capability) ? 0 : 1; }

namespace sim {
void SetCapability(int capability, bool enabled) {
  // Enabling a capability removes its entry; disabling it records the entry.
  if (enabled)
    DisabledCapabilities().erase(capability);
  else
    DisabledCapabilities()[capability] = true;
}
}  // namespace sim
