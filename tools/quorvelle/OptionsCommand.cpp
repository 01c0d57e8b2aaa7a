/*
 * Lists, sets and resets the module's options in the current user's registry key named by
 * sim::kAddinOptionsKey. The table from sim::AddinOptions gives each option's name, kind, default
 * text and meaning. Choice and Integer options are kept as REG_DWORD and the others as REG_SZ, and
 * Stored reads back only the type that matches the kind. Set checks the text with
 * sim::CheckAddinOption before it creates the key and writes. Reset deletes values, so the module
 * falls back to its defaults. RunOptionsCommand picks the verb from the words and returns an empty
 * string on success, else the message to show.
 */
#include "tools/quorvelle/OptionsCommand.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/registry.h"
#include "sim/addin/AddinOptions.h"
#include "tools/quorvelle/SystemErrorText.h"

namespace {

using sim::AddinOption;
using sim::OptionKind;

// Choice and Integer options are written as REG_DWORD and every other kind as REG_SZ; Stored and
// Set both branch on this, so the two stay in step.
bool StoredAsNumber(const AddinOption& option) {
  return option.kind == OptionKind::Choice || option.kind == OptionKind::Integer;
}

// The value as stored, "" when it is not set; `wrongType` when it is stored as
// something the module does not read.
std::string Stored(HKEY key, const AddinOption& option, bool* set, bool* wrongType) {
  *set = *wrongType = false;
  // The first query passes no buffer and only learns the value's type and byte size, so the buffer
  // can be sized for the second query.
  DWORD type = 0, size = 0;
  // A null key (the options' key does not exist) and a missing value both read as "not set", so
  // the caller shows the default.
  if (!key || RegQueryValueExA(key, option.name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return "";
  *set = true;
  // One extra zero byte ends a REG_SZ value that was stored without its terminator, so the cast to
  // a C string below stops inside the buffer.
  std::vector<BYTE> data(size + 1, 0);
  RegQueryValueExA(key, option.name, nullptr, &type, data.data(), &size);
  // A number option must be exactly a 4-byte REG_DWORD. For example, a Choice option stored as
  // REG_SZ "2" falls through to wrongType.
  if (StoredAsNumber(option) && type == REG_DWORD && size == 4) {
    std::int32_t value = 0;
    // Read as signed, so a stored 0xFFFFFFFF lists as -1.
    std::memcpy(&value, data.data(), 4);
    return std::to_string(value);
  }
  // Only REG_SZ is accepted for text kinds; REG_EXPAND_SZ or a DWORD for a text option is reported
  // as the wrong type.
  if (!StoredAsNumber(option) && type == REG_SZ) return reinterpret_cast<const char*>(data.data());
  *wrongType = true;
  return "";
}

std::string List() {
  HKEY key = nullptr;
  // When the key cannot be opened, key stays null and every option lists as its default.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, sim::kAddinOptionsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) key = nullptr;
  for (const AddinOption& option : sim::AddinOptions()) {
    bool set = false, wrongType = false;
    std::string value = Stored(key, option, &set, &wrongType);
    // Texts are quoted, so that an empty one shows.
    const bool text = option.kind == OptionKind::Level || option.kind == OptionKind::Distances ||
                      option.kind == OptionKind::FontSizes;
    // A value of the wrong type is shown with a note instead of its contents, because the module
    // ignores it and uses the default.
    if (wrongType) {
      value = "(stored as another type: the default applies)";
    } else {
      // For an unset text option whose default text is abc, the column reads "abc" (default); a
      // set Integer option of 3 reads just 3.
      if (!set) value = option.defaultText;
      if (text) value = "\"" + value + "\"";
      if (!set) value += " (default)";
    }
    // Name padded to 20 columns and value to 28; a longer name or value pushes the meaning further
    // right.
    std::printf("%-20s %-28s %s\n", option.name, value.c_str(), option.meaning);
  }
  if (key) RegCloseKey(key);
  // The listing is printed directly, so the result is always empty (success).
  return "";
}

std::string Set(const std::string& name, const std::string& text) {
  const AddinOption* option = sim::FindAddinOption(name);
  // An unknown name is refused before the registry is touched.
  if (!option) return "There is no option " + name + "; \"options list\" shows them.";
  std::string error;
  // CheckAddinOption yields the text to store, or no value with its reason in error; only checked
  // text reaches the registry.
  const std::optional<std::string> value = sim::CheckAddinOption(*option, text, &error);
  if (!value) return error;
  HKEY key = nullptr;
  // The key is created when absent, so setting the first option works on a fresh profile.
  LSTATUS rc = RegCreateKeyExA(HKEY_CURRENT_USER, sim::kAddinOptionsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                               nullptr);
  if (rc != ERROR_SUCCESS) return "Cannot open the options' key: " + SystemErrorText(static_cast<unsigned long>(rc)) + ".";
  if (StoredAsNumber(*option)) {
    // The text has passed CheckAddinOption, so stol reads the number from it; the cast keeps the
    // 32 bits a REG_DWORD holds.
    const DWORD number = static_cast<DWORD>(std::stol(*value));
    rc = RegSetValueExA(key, option->name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  } else {
    rc = RegSetValueExA(key, option->name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                        static_cast<DWORD>(value->size() + 1));
  }
  // The key is closed before the write's status is checked, so it is closed on both outcomes.
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS)
    return "Cannot write " + std::string(option->name) + ": " + SystemErrorText(static_cast<unsigned long>(rc)) + ".";
  return "";
}

// The named options, or all of them, back to their defaults: their values go, as
// the module takes the default of a value that is not there.
std::string Reset(const std::vector<std::string>& names) {
  // Every name is looked up before any value is deleted, so one unknown name among several resets
  // nothing.
  std::vector<const AddinOption*> options;
  for (const std::string& name : names) {
    const AddinOption* option = sim::FindAddinOption(name);
    if (!option) return "There is no option " + name + "; \"options list\" shows them.";
    options.push_back(option);
  }
  // No names at all means every option is reset.
  if (names.empty())
    for (const AddinOption& option : sim::AddinOptions()) options.push_back(&option);
  HKEY key = nullptr;
  // When the key cannot be opened for setting values, no value is deleted and success is returned.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, sim::kAddinOptionsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return "";
  std::string error;
  for (const AddinOption* option : options) {
    const LSTATUS rc = RegDeleteValueA(key, option->name);
    // A value that is already absent is already at its default and is not an error. Only the first
    // real failure is kept, and the loop still deletes the rest.
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND && error.empty())
      error = "Cannot reset " + std::string(option->name) + ": " + SystemErrorText(static_cast<unsigned long>(rc)) + ".";
  }
  RegCloseKey(key);
  return error;
}

}  // namespace

// "list" and "set" need their exact word counts ("list x" gives the usage text); "reset" takes any
// number of names, including none.
std::string RunOptionsCommand(const std::vector<std::string>& w) {
  const char* usage = "Use: options list | set NAME VALUE | reset [NAME...]";
  if (w.empty()) return usage;
  if (w[0] == "list" && w.size() == 1) return List();
  if (w[0] == "set" && w.size() == 3) return Set(w[1], w[2]);
  if (w[0] == "reset") return Reset({w.begin() + 1, w.end()});
  return usage;
}
