/*
 * Keeps the list of workbook links of the placed tables. Each entry is one path, worksheet and
 * range, compared without regard to letter case, with the file positions of the tables that use
 * it. AddLink builds the list. UpdateLink and BreakLink also rewrite the tables through
 * TableLinkRewrite.h, while ReplaceFolder changes only the paths held in the list.
 */
#include "links/XlsLinkMan.h"

#include <algorithm>

#include "links/TableLinkRewrite.h"
#include "support/TextCompare.h"

// LastSaveTime and the file positions play no part, so two links read at different save times
// share one entry.
bool SameLinkKey(const xlslinkinfo& a, const xlslinkinfo& b) {
  return EqualsNoCase(a.Path, b.Path) && EqualsNoCase(a.Worksheet, b.Worksheet) && EqualsNoCase(a.Range, b.Range);
}

void CXlsLinkMan::AddLink(const xlslinkinfo& link, ULong filePos) {
  // A link without a path, or a table at file position 0, is never listed.
  if (link.Path.empty() || filePos == 0) return;
  auto entry = std::find_if(links_.begin(), links_.end(), [&](const xlslinkinfo& l) { return SameLinkKey(l, link); });
  if (entry == links_.end()) {
    xlslinkinfo added;
    added.Path = link.Path;
    added.Worksheet = link.Worksheet;
    added.Range = link.Range;
    added.LastSaveTime = link.LastSaveTime;
    // The new entry starts with this one position only; the elements of the link passed in are not
    // copied.
    added.elements.push_back(filePos);
    links_.push_back(std::move(added));
  } else if (std::find(entry->elements.begin(), entry->elements.end(), filePos) == entry->elements.end()) {
    entry->elements.push_back(filePos);
  }
}

bool CXlsLinkMan::UpdateLink(const xlslinkinfo& newKey, const xlslinkinfo& oldKey) {
  if (newKey.Path.empty() || oldKey.Path.empty()) return false;
  // An unchanged key counts as done without writing any table.
  if (SameLinkKey(newKey, oldKey)) return true;
  // Every table takes the new link whole, or none is changed.
  for (const xlslinkinfo& entry : links_)
    if (SameLinkKey(entry, oldKey))
      for (ULong filePos : entry.elements)
        if (!RelinkFits(filePos, newKey)) return false;
  // A table the host would not rewrite keeps the old link: the update is not reported
  // as done, and the entry keeps the old key so that the list still shows it.
  bool all = true;
  for (xlslinkinfo& entry : links_) {
    if (!SameLinkKey(entry, oldKey)) continue;
    bool entryDone = true;
    for (ULong filePos : entry.elements) {
      const TableRewrite rewrite = RelinkTable(filePos, newKey);
      // Stop ends the update at once; the entry being rewritten keeps its old key even if some of
      // its tables already took the new one.
      if (rewrite == TableRewrite::Stop) return false;
      if (rewrite == TableRewrite::Refused) entryDone = false;
    }
    if (!entryDone) {
      all = false;
      continue;
    }
    // The new key is taken even when another entry already has it, so two entries can then share
    // one key.
    entry.Path = newKey.Path;
    entry.Worksheet = newKey.Worksheet;
    entry.Range = newKey.Range;
  }
  return all;
}

bool CXlsLinkMan::BreakLink(const xlslinkinfo& key) {
  if (key.Path.empty()) return false;
  // Walks from the back so that erasing entry i leaves the indices still to visit valid.
  for (std::size_t i = links_.size(); i-- > 0;) {
    if (!SameLinkKey(links_[i], key)) continue;
    // The results of UnlinkTable are not looked at: the entry goes whatever each table answered.
    for (ULong filePos : links_[i].elements) UnlinkTable(filePos);
    links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return true;
}

// Only the listed paths change. With old "C:\Data\" and new "D:\Work\", "c:\data\Book.xlsx"
// becomes "D:\Work\Book.xlsx", the rest kept as stored.
void CXlsLinkMan::ReplaceFolder(const std::string& oldFolder, const std::string& newFolder) {
  for (xlslinkinfo& entry : links_)
    if (StartsWithNoCase(entry.Path, oldFolder))
      entry.Path = newFolder + entry.Path.substr(oldFolder.size());
}
