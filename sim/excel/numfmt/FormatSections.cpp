/*
 * Turns a spreadsheet number format code into at most four sections of tokens. SplitSections cuts
 * the code at semicolons that are not quoted, escaped or bracketed. ReadSection runs a
 * SectionReader over each piece, which records colour, condition and fill on the section and
 * appends tokens. The reader may also report a locale tag that swaps in the system long date or
 * time pattern. Sections holding date tokens then pass through ResolveDateTokens, which tells
 * minutes from months and turns numeric symbols into literal text.
 */
#include "sim/excel/numfmt/FormatSections.h"

#include <cstdlib>

#include "sim/Strings.h"

namespace sim {
namespace {

constexpr std::size_t kMaxSections = 4;

// The long date and time of the system, which [$-F800] and [$-F400] stand for.
constexpr std::string_view kSystemLongDate = "dddd, mmmm d, yyyy";
constexpr std::string_view kSystemLongTime = "h:mm:ss AM/PM";

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  // at must not exceed text.size(), because the subtraction is unsigned.
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[at + i]) != Lower(prefix[i])) return false;
  return true;
}

// The sections of a code, split at the semicolons outside quotes, escapes and brackets.
std::vector<std::string_view> SplitSections(std::string_view code) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false, bracketed = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (quoted) {
      quoted = c != '"';
    } else if (bracketed) {
      bracketed = c != ']';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[') {
      bracketed = true;
    } else if (c == '\\' || c == '_' || c == '*') {
      // Skipping the next character keeps an escaped, padded or fill character, even ';' or '"',
      // from splitting the code or opening a quote.
      ++i;
    } else if (c == ';') {
      sections.push_back(code.substr(start, i - start));
      start = i + 1;
      // Anything after the fourth semicolon is dropped: "a;b;c;d;e" yields "a", "b", "c" and "d".
      if (sections.size() == kMaxSections) return sections;
    }
  }
  // The final piece is always added, even when empty, so "0;" gives "0" and "", and every call
  // returns at least one section.
  sections.push_back(code.substr(std::min(start, code.size())));
  return sections;
}

std::optional<int> ColorIndexOf(std::string_view name) {
  static constexpr std::string_view kNames[] = {"black", "white", "red", "green", "blue", "yellow", "magenta", "cyan"};
  for (int i = 0; i < 8; ++i)
    if (name.size() == kNames[i].size() && StartsWithNoCase(name, 0, kNames[i])) return 8 + i;
  // The length limits allow one or two digits after "color".
  if (name.size() > 5 && name.size() <= 7 && StartsWithNoCase(name, 0, "color")) {
    int number = 0;
    for (char c : name.substr(5)) {
      if (c < '0' || c > '9') return std::nullopt;
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 56) return number + 7;
  }
  return std::nullopt;
}

std::optional<FormatCondition> ConditionOf(std::string_view text) {
  FormatCondition condition;
  std::size_t length = 1;
  // Two-character operators are tested before their one-character prefixes, so "<=5" is not read
  // as "<" with "=5". The caller guarantees that text is not empty.
  if (text.substr(0, 2) == "<=") condition.op = FormatCondition::LessEqual, length = 2;
  else if (text.substr(0, 2) == ">=") condition.op = FormatCondition::GreaterEqual, length = 2;
  else if (text.substr(0, 2) == "<>") condition.op = FormatCondition::NotEqual, length = 2;
  else if (text[0] == '<') condition.op = FormatCondition::Less;
  else if (text[0] == '>') condition.op = FormatCondition::Greater;
  else condition.op = FormatCondition::Equal;
  std::string operand(text.substr(length));
  char* end = nullptr;
  condition.operand = std::strtod(operand.c_str(), &end);
  // An operand that is missing or has trailing characters, as in "=" or ">10x", rejects the whole
  // condition.
  if (operand.empty() || end != operand.c_str() + operand.size()) return std::nullopt;
  return condition;
}

// Whether every character of the text is the same letter (any case) of those given.
bool IsRunOf(std::string_view text, std::string_view letters) {
  // "hh" and "SS" match "hms", while "hm" and an empty text do not.
  if (text.empty() || letters.find(Lower(text[0])) == std::string_view::npos) return false;
  for (char c : text)
    if (Lower(c) != Lower(text[0])) return false;
  return true;
}

class SectionReader {
 public:
  explicit SectionReader(FormatSection* section) : section_(section) {}

  // Returns the system format a locale tag asks for instead of the section's own.
  std::optional<std::string_view> Read(std::string_view text) {
    std::optional<std::string_view> system;
    for (std::size_t i = 0; i < text.size();) {
      char c = text[i];
      if (c == '"') {
        std::size_t close = text.find('"', i + 1);
        // An unclosed quote takes the rest of the section as literal text.
        if (close == std::string_view::npos) close = text.size();
        AddLiteral(text.substr(i + 1, close - i - 1));
        i = close + 1;
      } else if (c == '\\' || c == '_' || c == '*') {
        // The escaped, padded or fill character is one UTF-8 sequence, which may be several bytes;
        // at the end of the text it is absent and next is 0.
        std::size_t next = i + 1 < text.size() ? Utf8SequenceLength(text, i + 1) : 0;
        if (c == '\\') AddLiteral(text.substr(i + 1, next));
        if (c == '_') AddLiteral(" ");  // room as wide as the character, taken as one space
        if (c == '*') section_->repeatFill = true;  // fills the cell with its character: nothing here
        i += 1 + next;
      } else if (c == '[') {
        std::size_t close = text.find(']', i + 1);
        if (close == std::string_view::npos) {
          AddLiteral(text.substr(i));
          // An unclosed bracket makes the rest of the section plain text, and reading stops.
          break;
        }
        if (auto tagged = ReadBracket(text.substr(i + 1, close - i - 1))) system = tagged;
        i = close + 1;
      } else if (StartsWithNoCase(text, i, "general")) {
        Add({FormatTokenKind::General});
        i += 7;
      } else if (StartsWithNoCase(text, i, "am/pm")) {
        Add({FormatTokenKind::AmPm, "AM/PM"});
        i += 5;
      } else if (StartsWithNoCase(text, i, "a/p")) {
        Add({FormatTokenKind::AmPm, std::string(text.substr(i, 3))});
        i += 3;
      } else if (std::string_view("ymdhsYMDHS").find(c) != std::string_view::npos) {
        std::size_t end = i;
        while (end < text.size() && Lower(text[end]) == Lower(c)) ++end;
        // A run of one letter in any case becomes one token of that lower-case letter with its
        // length: "YYYY" gives 'y' with count 4.
        Add({FormatTokenKind::DatePart, {}, Lower(c), static_cast<int>(end - i)});
        i = end;
      } else if ((c == 'E' || c == 'e') && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) {
        Add({FormatTokenKind::Exponent, std::string(1, c), text[i + 1]});
        i += 2;
      } else if (c == '0' || c == '#' || c == '?') {
        Add({FormatTokenKind::Digit, {}, c});
        ++i;
      } else {
        static constexpr std::string_view kSymbols = ".,%/@";
        static constexpr FormatTokenKind kKinds[] = {FormatTokenKind::Point, FormatTokenKind::Comma,
                                                     FormatTokenKind::Percent, FormatTokenKind::Slash,
                                                     FormatTokenKind::Text};
        std::size_t symbol = kSymbols.find(c);
        if (symbol != std::string_view::npos) {
          Add({kKinds[symbol]});
          ++i;
        } else {
          std::size_t length = Utf8SequenceLength(text, i);
          AddLiteral(text.substr(i, length));
          i += length;
        }
      }
    }
    return system;
  }

 private:
  void Add(FormatToken token) { section_->tokens.push_back(std::move(token)); }
  void AddLiteral(std::string_view text) {
    if (!text.empty()) Add({FormatTokenKind::Literal, std::string(text)});
  }

  std::optional<std::string_view> ReadBracket(std::string_view content) {
    if (content.empty()) return std::nullopt;
    if (auto color = ColorIndexOf(content)) {
      section_->colorIndex = color;
    } else if (content[0] == '<' || content[0] == '>' || content[0] == '=') {
      // A malformed condition stores nullopt, which also clears any earlier condition in the same
      // section.
      section_->condition = ConditionOf(content);
    } else if (content[0] == '$') {
      // [$€-407]: a currency symbol, then the locale it comes from.
      std::size_t dash = content.find('-');
      // The symbol is the text between '$' and the first '-', or everything after '$' when there
      // is no dash: "[$USD]" adds "USD".
      AddLiteral(content.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
      if (dash != std::string_view::npos) {
        std::string_view locale = content.substr(dash + 1);
        if (StartsWithNoCase(locale, 0, "F800")) return kSystemLongDate;
        if (StartsWithNoCase(locale, 0, "F400")) return kSystemLongTime;
      }
    } else if (IsRunOf(content, "hms")) {
      char letter = Lower(content[0]);
      // Bracketed runs become upper-case letters so they stay apart from plain date parts: "[mm]"
      // gives 'N' with count 2.
      Add({FormatTokenKind::DatePart, {}, letter == 'h' ? 'H' : letter == 'm' ? 'N' : 'S',
           static_cast<int>(content.size())});
    }
    return std::nullopt;  // other tags (calendars, numeral systems) change nothing in English
  }

  FormatSection* section_;
};

bool IsDateToken(const FormatToken& token) {
  return token.kind == FormatTokenKind::DatePart || token.kind == FormatTokenKind::AmPm;
}

// In a date section: "m" and "mm" are minutes right after hours or right before
// seconds; ".0" to ".000" after the seconds are their fraction; the number symbols
// are plain characters.
void ResolveDateTokens(std::vector<FormatToken>* tokens) {
  std::vector<FormatToken>& list = *tokens;
  // Walks from i in steps of +1 or -1 to the nearest date part, skipping literals. Going below 0,
  // the unsigned index wraps to a huge value and fails the bound, which ends the backward scan.
  auto neighbour = [&](std::size_t i, int step) -> const FormatToken* {
    for (std::size_t j = i + step; j < list.size(); j += step)
      if (list[j].kind == FormatTokenKind::DatePart) return &list[j];
    return nullptr;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    FormatToken& token = list[i];
    if (token.kind == FormatTokenKind::DatePart && token.letter == 'm' && token.count <= 2) {
      const FormatToken* before = neighbour(i, -1);
      const FormatToken* after = neighbour(i, 1);
      // In "h:mm" the m follows h, and in "mm:ss" it precedes s, so both become 'n'. In "mm/dd/yy"
      // the neighbours are d, so m stays a month. Runs of three or more are always months.
      if ((before && (before->letter == 'h' || before->letter == 'H')) ||
          (after && (after->letter == 's' || after->letter == 'S')))
        token.letter = 'n';
    }
  }
  std::vector<FormatToken> resolved;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const FormatToken& token = list[i];
    // Any point followed by zero digits becomes a fraction part whose count is capped at 3;
    // "ss.0000" gives count 3 and consumes all four zeros.
    if (token.kind == FormatTokenKind::Point && i + 1 < list.size() && list[i + 1].kind == FormatTokenKind::Digit &&
        list[i + 1].letter == '0') {
      int digits = 0;
      while (i + 1 < list.size() && list[i + 1].kind == FormatTokenKind::Digit && list[i + 1].letter == '0') ++digits, ++i;
      resolved.push_back({FormatTokenKind::DatePart, {}, '.', std::min(digits, 3)});
    } else if (IsDateToken(token) || token.kind == FormatTokenKind::Literal) {
      resolved.push_back(token);
    } else if (token.kind != FormatTokenKind::General && token.kind != FormatTokenKind::Text) {
      // Other numeric symbols are kept as their plain characters, while General and '@' are
      // dropped from a date section.
      resolved.push_back({FormatTokenKind::Literal, PlainText(token)});
    }
  }
  *tokens = std::move(resolved);
}

FormatSection ReadSection(std::string_view text) {
  FormatSection section;
  // The section is read again from the system pattern into the same object, so its tokens are
  // replaced while the values already set by the first read remain.
  if (auto system = SectionReader(&section).Read(text)) {
    // The locale's own long date or time replaces the section's pattern; colour and
    // condition stay.
    section.tokens.clear();
    SectionReader(&section).Read(*system);
  }
  for (const FormatToken& token : section.tokens) {
    // isDate and hasText are derived from the final tokens, after any system pattern has replaced
    // the original ones.
    section.isDate = section.isDate || IsDateToken(token);
    section.hasText = section.hasText || token.kind == FormatTokenKind::Text;
  }
  if (section.isDate) ResolveDateTokens(&section.tokens);
  return section;
}

}  // namespace

std::string PlainText(const FormatToken& token) {
  switch (token.kind) {
    case FormatTokenKind::Literal: return token.text;
    case FormatTokenKind::Digit: return std::string(1, token.letter);
    case FormatTokenKind::Point: return ".";
    case FormatTokenKind::Comma: return ",";
    case FormatTokenKind::Percent: return "%";
    case FormatTokenKind::Slash: return "/";
    // An exponent prints its letter then its sign, as in "E+".
    case FormatTokenKind::Exponent: return token.text + token.letter;
    // General, text, date and AM/PM tokens have no plain form here and give an empty string.
    default: return {};
  }
}

bool FormatCondition::Holds(double value) const {
  switch (op) {
    case Less: return value < operand;
    case LessEqual: return value <= operand;
    case Greater: return value > operand;
    case GreaterEqual: return value >= operand;
    // Equality is exact, so "[=0.1]" matches only a value that compares equal to the parsed
    // double.
    case Equal: return value == operand;
    case NotEqual: return value != operand;
  }
  return false;
}

std::vector<FormatSection> ParseFormatCode(std::string_view code) {
  std::vector<FormatSection> sections;
  // An empty code is read as "General", which gives one section holding a General token.
  if (code.empty()) code = "General";
  for (std::string_view text : SplitSections(code)) sections.push_back(ReadSection(text));
  return sections;
}

}  // namespace sim
