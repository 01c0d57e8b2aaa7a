// Registry keys: opening, creating, closing, deleting, enumerating, describing.
#include <algorithm>
#include <cstring>

#include "platform/registry.h"
#include "sim/SimFailures.h"
#include "sim/platform/FileTimeTicks.h"
#include "sim/platform/RegistryStore.h"

namespace sim {
namespace {

// Copies a name into a caller's buffer of *capacity characters (NUL included) and
// sets *capacity to its length; ERROR_MORE_DATA when it does not fit.
LSTATUS CopyName(const std::string& name, LPSTR buffer, DWORD* capacity) {
  // The size check counts the terminating NUL, so a five-character name needs a capacity of six.
  // When it does not fit, neither the buffer nor *capacity is touched. On success *capacity drops
  // to the length without the NUL (five).
  if (name.size() + 1 > *capacity) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *capacity = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// Keys have no class here: an empty one goes out when asked for.
LSTATUS CopyEmptyClass(LPSTR lpClass, DWORD* lpcchClass) {
  // A null class buffer means no class is wanted; the length, if a pointer to it is given, comes
  // back as 0, and the call succeeds.
  if (!lpClass) {
    if (lpcchClass) *lpcchClass = 0;
    return ERROR_SUCCESS;
  }
  // Given a buffer, a length is required; CopyName then writes only the NUL, sets the length to 0,
  // or returns ERROR_MORE_DATA when the capacity is 0.
  if (!lpcchClass) return ERROR_INVALID_PARAMETER;
  return CopyName("", lpClass, lpcchClass);
}

// Walks `path` down from `key`; ERROR_BAD_PATHNAME or ERROR_FILE_NOT_FOUND.
LSTATUS FindKey(std::shared_ptr<RegistryKey>& key, LPCSTR path) {
  // `key` is in and out: it starts at the handle's key and ends at the key the path names. A null
  // path is walked as an empty one.
  std::vector<std::string> names;
  if (!SplitKeyPath(path ? path : "", names)) return ERROR_BAD_PATHNAME;
  for (const std::string& name : names) {
    // Each step replaces `key`, so after a missing name it is null and must not be used by the
    // caller.
    key = key->FindSubkey(name);
    if (!key) return ERROR_FILE_NOT_FOUND;
  }
  return ERROR_SUCCESS;
}

}  // namespace
}  // namespace sim

LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult) {
  // The result is cleared right after this check, so every later failure leaves the caller a null
  // handle.
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  std::shared_ptr<sim::RegistryKey> key;
  // No right is demanded of the parent handle (0 here), unlike enumeration and queries below;
  // samDesired goes only onto the new handle.
  if (LSTATUS status = sim::KeyOfHandle(hKey, 0, key)) return status;
  if (LSTATUS status = sim::FindKey(key, lpSubKey)) return status;
  *phkResult = sim::OpenKeyHandle(std::move(key), samDesired);
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions, REGSAM samDesired,
                        const SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult, DWORD* lpdwDisposition) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  // An injected failure is checked before anything is looked up, so the registry is left as it
  // was.
  if (sim::ShouldFail("RegCreateKeyExA")) return ERROR_ACCESS_DENIED;
  // Volatile and backup keys are not offered: every key here is kept.
  if (dwOptions != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
  std::shared_ptr<sim::RegistryKey> key;
  if (LSTATUS status = sim::KeyOfHandle(hKey, 0, key)) return status;
  std::vector<std::string> names;
  if (!sim::SplitKeyPath(lpSubKey ? lpSubKey : "", names)) return ERROR_BAD_PATHNAME;

  // Walks the path only as far as it exists: `existing` ends as the number of leading names found
  // and `key` as the deepest of them. For "A\B\C" with only A present, existing is 1, key is A,
  // and B and C are created.
  std::size_t existing = 0;
  for (; existing < names.size(); ++existing) {
    std::shared_ptr<sim::RegistryKey> subkey = key->FindSubkey(names[existing]);
    if (!subkey) break;
    key = std::move(subkey);
  }
  bool creating = existing < names.size();
  if (creating) {
    // Creating is checked against the key's own security, not the rights the
    // handle was opened with: a handle opened for reading may create subkeys. Keys
    // here have no security of their own.
    if (LSTATUS status = sim::CheckRegistryWritable()) return status;
    // The depth is checked before anything is attached, so a chain that would be too deep is never
    // partly built.
    if (key->Depth() + (names.size() - existing) > sim::kMaxKeyDepth) return ERROR_INVALID_PARAMETER;

    // The existing parent and its write time are kept so the undo can detach just the first new
    // key, which carries the rest of the chain, and put the time back.
    std::shared_ptr<sim::RegistryKey> attachedTo = key;
    std::uint64_t attachedToTicks = attachedTo->lastWriteTicks;
    std::shared_ptr<sim::RegistryKey> firstCreated;
    // Each new key hangs under the one made before it, and each gets its own write time.
    for (std::size_t i = existing; i < names.size(); ++i) {
      auto subkey = std::make_shared<sim::RegistryKey>();
      subkey->name = names[i];
      subkey->Touch();
      key->AddSubkey(subkey);
      if (!firstCreated) firstCreated = subkey;
      key = std::move(subkey);
    }
    attachedTo->Touch();
    // The callback undoes the change when it cannot be saved, so a failed save returns its status
    // with the tree as before and no handle opened.
    LSTATUS status = sim::SaveRegistryChange([&] {
      attachedTo->RemoveSubkey(firstCreated.get());
      attachedTo->lastWriteTicks = attachedToTicks;
    });
    if (status) return status;
  }
  *phkResult = sim::OpenKeyHandle(std::move(key), samDesired);
  // A key counts as created when any name in the path was missing, not only the last.
  if (lpdwDisposition) *lpdwDisposition = creating ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY hKey) { return sim::CloseKeyHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }

LSTATUS RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  if (sim::ShouldFail("RegDeleteKeyA")) return ERROR_ACCESS_DENIED;
  std::shared_ptr<sim::RegistryKey> key;
  if (LSTATUS status = sim::KeyOfHandle(hKey, 0, key)) return status;
  if (LSTATUS status = sim::FindKey(key, lpSubKey)) return status;
  // Roots stay, and so does a key with subkeys, as on Windows.
  if (!key->parent || !key->subkeys.empty()) return ERROR_ACCESS_DENIED;
  if (LSTATUS status = sim::CheckRegistryWritable()) return status;

  // `key` stays alive through the local shared_ptr after it is detached, which lets the undo
  // attach the same object again.
  sim::RegistryKey* parent = key->parent;
  std::uint64_t parentTicks = parent->lastWriteTicks;
  parent->RemoveSubkey(key.get());
  parent->Touch();
  key->deleted = true;
  // The save status is returned as is; on failure the callback clears the flag, reattaches the key
  // and restores the parent's time.
  return sim::SaveRegistryChange([&] {
    key->deleted = false;
    parent->AddSubkey(key);
    parent->lastWriteTicks = parentTicks;
  });
}

LSTATUS RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD* lpcchName, DWORD* lpReserved, LPSTR lpClass,
                      DWORD* lpcchClass, PFILETIME lpftLastWriteTime) {
  std::shared_ptr<sim::RegistryKey> key;
  // The handle and its KEY_ENUMERATE_SUB_KEYS right are checked before the parameters, so a bad
  // handle is reported first.
  if (LSTATUS status = sim::KeyOfHandle(hKey, KEY_ENUMERATE_SUB_KEYS, key)) return status;
  if (!lpName || !lpcchName || lpReserved) return ERROR_INVALID_PARAMETER;
  // Indexes follow the stored order of subkeys; the first index past the end gives
  // ERROR_NO_MORE_ITEMS, which ends a caller's loop.
  if (dwIndex >= key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  const sim::RegistryKey& subkey = *key->subkeys[dwIndex];
  // A name that does not fit returns ERROR_MORE_DATA at once, so the class and the write time are
  // not filled in.
  if (LSTATUS status = sim::CopyName(subkey.name, lpName, lpcchName)) return status;
  if (LSTATUS status = sim::CopyEmptyClass(lpClass, lpcchClass)) return status;
  if (lpftLastWriteTime) *lpftLastWriteTime = sim::FileTimeOf(subkey.lastWriteTicks);
  return ERROR_SUCCESS;
}

LSTATUS RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, DWORD* lpcchClass, DWORD* lpReserved, DWORD* lpcSubKeys,
                         DWORD* lpcbMaxSubKeyLen, DWORD* lpcbMaxClassLen, DWORD* lpcValues, DWORD* lpcbMaxValueNameLen,
                         DWORD* lpcbMaxValueLen, DWORD* lpcbSecurityDescriptor, PFILETIME lpftLastWriteTime) {
  std::shared_ptr<sim::RegistryKey> key;
  if (LSTATUS status = sim::KeyOfHandle(hKey, KEY_QUERY_VALUE, key)) return status;
  if (lpReserved) return ERROR_INVALID_PARAMETER;
  if (LSTATUS status = sim::CopyEmptyClass(lpClass, lpcchClass)) return status;

  // Lengths are byte counts of the UTF-8 names and data, NUL not counted: subkeys "Run" and
  // "Policies" give 8.
  std::size_t longestSubkey = 0, longestName = 0, largestData = 0;
  for (const auto& subkey : key->subkeys) longestSubkey = std::max(longestSubkey, subkey->name.size());
  for (const sim::RegistryValue& value : key->values) {
    longestName = std::max(longestName, value.name.size());
    largestData = std::max(largestData, value.data.size());
  }
  if (lpcSubKeys) *lpcSubKeys = static_cast<DWORD>(key->subkeys.size());
  if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = static_cast<DWORD>(longestSubkey);
  // Zero, since keys here carry no class and no security descriptor.
  if (lpcbMaxClassLen) *lpcbMaxClassLen = 0;
  if (lpcValues) *lpcValues = static_cast<DWORD>(key->values.size());
  if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = static_cast<DWORD>(longestName);
  if (lpcbMaxValueLen) *lpcbMaxValueLen = static_cast<DWORD>(largestData);
  if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = 0;
  if (lpftLastWriteTime) *lpftLastWriteTime = sim::FileTimeOf(key->lastWriteTicks);
  return ERROR_SUCCESS;
}
