#include "windows/html_field.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/text.h"
#include "platform/widgets/application.h"

namespace cyclora {
namespace {

using platform::Chr;
using platform::InStr;
using platform::Len;
using platform::Mid;
using platform::NthField;
using platform::ReplaceAll;
using platform::Str;
using platform::TextEquals;
using platform::Val;

constexpr platform::Color kBlue = platform::Color::FromRgb(0x0000FF);
constexpr platform::Color kWhite = platform::Color::FromRgb(0xFFFFFF);
constexpr platform::Color kBlack = platform::Color::FromRgb(0x000000);

// The named entities in the order they are decoded, each with its character.
struct Entity {
  const char* name;
  char32_t code;
};
constexpr Entity kEntities[] = {
    {"&copy;", 169},    {"&reg;", 174},      {"&cent;", 162},   {"&yen;", 165},    {"&pound;", 163},
    {"&euro;", 0x20AC}, {"&trade;", 0x2122}, {"&quot;", 34},    {"&amp;", 38},     {"&deg;", 176},
    {"&nbsp;", 160},    {"&Agrave;", 192},   {"&Aacute;", 193}, {"&Acirc;", 194},  {"&Atilde;", 195},
    {"&Auml;", 196},    {"&Aring;", 197},    {"&agrave;", 224}, {"&aacute;", 225}, {"&acirc;", 226},
    {"&atilde;", 227},  {"&auml;", 228},     {"&aring;", 229},  {"&Ccedil;", 199}, {"&ccedil;", 231},
    {"&Egrave;", 200},  {"&Eacute;", 201},   {"&Ecirc;", 202},  {"&Euml;", 203},   {"&egrave;", 232},
    {"&eacute;", 233},  {"&ecirc;", 234},    {"&euml;", 235},   {"&Igrave;", 204}, {"&Iacute;", 205},
    {"&Icirc;", 206},   {"&Iuml;", 207},     {"&igrave;", 236}, {"&iacute;", 237}, {"&icirc;", 238},
    {"&iuml;", 239},    {"&Ntilde;", 209},   {"&ntilde;", 241}, {"&Ograve;", 210}, {"&Oacute;", 211},
    {"&Ocirc;", 212},   {"&Otilde;", 213},   {"&Ouml;", 214},   {"&ograve;", 242}, {"&oacute;", 243},
    {"&ocirc;", 244},   {"&otilde;", 245},   {"&ouml;", 246},   {"&Ugrave;", 217}, {"&Uacute;", 218},
    {"&Ucirc;", 219},   {"&Uuml;", 220},     {"&ugrave;", 249}, {"&uacute;", 250}, {"&ucirc;", 251},
    {"&uuml;", 252},    {"&Yuml;", 0x178},   {"&yuml;", 255},   {"&szlig;", 223},
};
static_assert(std::size(kEntities) == 64);

// A number read from a record as a whole number; out-of-range values stop at the ends of int.
int ToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(std::clamp(value, kLow, kHigh)));
}

std::string Range(int start, int end) {
  return Str(start) + "\t" + Str(end);
}

std::string Range(int start, int end, const std::string& value) {
  return Range(start, end) + "\t" + value;
}

// Field n of a record counted from 1; the last field runs to the end, tabs in the value included.
std::string RecordField(const std::string& record, int n) {
  std::size_t at = 0;
  for (int i = 1; i < n; ++i) {
    at = record.find('\t', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return record.substr(at);
}

// Only a tab folds to a tab, so the fields are found byte for byte.
int RecordNumber(const std::string& record, int n) {
  std::size_t at = 0;
  for (int i = 1; i < n; ++i) {
    at = record.find('\t', at);
    if (at == std::string::npos) return 0;
    ++at;
  }
  return ToInt(Val(std::string_view(record).substr(at, record.find('\t', at) - at)));
}

}  // namespace

// The text of the tag loop, each character folded once. What precedes its first "<" is final; tags are
// taken from the front, closing tags removed further on and image placeholders put in at the front. A
// search moves over each character about once, so a page renders in time that grows with its length
// (and with how deeply its elements nest).
class HTMLField::LoopText {
 public:
  explicit LoopText(const std::string& text) : pool_(text) { Append(platform::FoldText(text), 0); }

  // Characters of the final text: the position of the front, counted from 0.
  int Done() const { return doneChars_; }

  // Makes the next "<" the front; false when there is none.
  bool ToNextTag() {
    const std::size_t lt = FindCode('<', head_);
    MoveToDone(lt);
    return lt < chars_.size();
  }

  // Removes the tag at the front and gives its text between the marks; none when no ">" follows.
  std::optional<std::string> TakeTag() {
    const std::size_t gt = FindCode('>', head_ + 1);
    if (gt == chars_.size()) return std::nullopt;
    std::string tag = Bytes(head_ + 1, gt);
    head_ = gt + 1;
    return tag;
  }

  void InsertAtFront(const std::string& piece) {
    const platform::FoldedText folded = platform::FoldText(piece);
    const std::size_t n = folded.codes.size();
    if (head_ < n) {
      // Room in front for this piece and as much again, so that many insertions cost little.
      const std::size_t room = n + (chars_.size() - head_);
      chars_.insert(chars_.begin(), room - head_, Char{});
      head_ = room;
    }
    const std::size_t at = pool_.size();
    pool_ += piece;
    head_ -= n;
    for (std::size_t i = 0; i < n; ++i) {
      chars_[head_ + i] = {folded.codes[i], at + folded.starts[i], folded.starts[i + 1] - folded.starts[i]};
    }
    if (piece.find('<') != std::string::npos) absent_.clear();  // it may start a closing mark
  }

  // Finds the first closing mark `mark` (the "</" and the name) with a ">" after it, removes it up to
  // that ">" and gives the length of what it closes, tags left out; none when there is no such mark.
  std::optional<int> TakeClosing(const std::string& mark) {
    const std::u32string pattern = platform::FoldText(mark).codes;
    if (std::find(absent_.begin(), absent_.end(), pattern) != absent_.end()) return std::nullopt;
    const std::size_t close = Find(pattern, head_);
    const std::size_t end = close == chars_.size() ? close : FindCode('>', close);
    if (end == chars_.size()) {
      // Stays so: removals and these placeholders bring no ">", and new marks are looked for below.
      absent_.push_back(pattern);
      return std::nullopt;
    }
    const int length = StrippedLength(head_, close);
    // The content moves up to the text after the mark: it costs the content's length, not the page's.
    const std::size_t removed = end + 1 - close;
    std::move_backward(chars_.begin() + static_cast<std::ptrdiff_t>(head_),
                       chars_.begin() + static_cast<std::ptrdiff_t>(close),
                       chars_.begin() + static_cast<std::ptrdiff_t>(end + 1));
    head_ += removed;
    ForgetMarksAcross(end + 1);
    return length;
  }

  std::string Finish() {
    MoveToDone(chars_.size());
    return std::move(done_);
  }

 private:
  struct Char {
    char32_t code;
    std::size_t at, size;  // its bytes in pool_
  };

  void Append(const platform::FoldedText& folded, std::size_t offset) {
    for (std::size_t i = 0; i < folded.codes.size(); ++i) {
      chars_.push_back({folded.codes[i], offset + folded.starts[i], folded.starts[i + 1] - folded.starts[i]});
    }
  }
  std::size_t FindCode(char32_t code, std::size_t from) const {
    for (std::size_t i = from; i < chars_.size(); ++i) {
      if (chars_[i].code == code) return i;
    }
    return chars_.size();
  }
  bool MatchesAt(const std::u32string& pattern, std::size_t at) const {
    if (at + pattern.size() > chars_.size()) return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      if (chars_[at + k].code != pattern[k]) return false;
    }
    return true;
  }
  std::size_t Find(const std::u32string& pattern, std::size_t from) const {
    for (std::size_t i = FindCode(pattern.front(), from); i < chars_.size();
         i = FindCode(pattern.front(), i + 1)) {
      if (MatchesAt(pattern, i)) return i;
    }
    return chars_.size();
  }
  // The characters from `from` to before `to` that are left once the tags are taken out, counted: each
  // "<" goes with everything up to the first ">" after it; a "<" without one, and all after it, stay.
  int StrippedLength(std::size_t from, std::size_t to) const {
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
      if (chars_[i].code != '<') {
        ++count;
        continue;
      }
      std::size_t gt = i + 1;
      while (gt < to && chars_[gt].code != '>') ++gt;
      if (gt == to) return static_cast<int>(count + (to - i));
      i = gt;
    }
    return static_cast<int>(count);
  }
  // A removal joins the characters on its two sides: a closing mark known to be missing may now begin
  // just before the join.
  void ForgetMarksAcross(std::size_t join) {
    std::erase_if(absent_, [&](const std::u32string& pattern) {
      const std::size_t first = join >= head_ + pattern.size() ? join + 1 - pattern.size() : head_;
      for (std::size_t at = first; at < join; ++at) {
        if (MatchesAt(pattern, at)) return true;
      }
      return false;
    });
  }
  std::string Bytes(std::size_t from, std::size_t to) const {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out.append(pool_, chars_[i].at, chars_[i].size);
    return out;
  }
  void MoveToDone(std::size_t to) {
    for (std::size_t i = head_; i < to; ++i) done_.append(pool_, chars_[i].at, chars_[i].size);
    doneChars_ += static_cast<int>(to - head_);
    head_ = to;
  }

  std::string pool_;  // the bytes of the text and of the placeholders put in
  std::vector<Char> chars_;
  std::size_t head_ = 0;  // the front: chars_ before it are unused
  std::string done_;
  int doneChars_ = 0;
  std::vector<std::u32string> absent_;  // closing marks with no ">" after them, or none at all
};

// A tag split at blanks: its name and its attributes; a later attribute of the same name wins.
struct HTMLField::Tag {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;

  // Blanks, "=" and double quotes fold to nothing else: the tag is split byte for byte.
  explicit Tag(const std::string& text) {
    std::size_t from = 0;
    for (bool first = true;; first = false) {
      const std::size_t blank = text.find(' ', from);
      const std::string field =
          text.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
      if (first) {
        name = field;
      } else {
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos) {
          attributes.emplace_back(field, "");
        } else {
          std::string value = field.substr(equals + 1);
          std::erase(value, '"');
          attributes.emplace_back(field.substr(0, equals), std::move(value));
        }
      }
      if (blank == std::string::npos) break;
      from = blank + 1;
    }
  }
  const std::string* Find(const std::string& attribute) const {
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
      if (TextEquals(it->first, attribute)) return &it->second;
    }
    return nullptr;
  }
  bool Is(const char* tagName) const { return TextEquals(name, tagName); }
};

void HTMLField::Event_Open() {
  nowRendering = false;
  RaiseOpen();
}

void HTMLField::Event_SelChange() {
  // The handler of a click may render another page: the records are read afresh at every step.
  for (std::size_t i = 0; i < links.size(); ++i) {
    const std::string record = links[i];
    const int start = RecordNumber(record, 1), end = RecordNumber(record, 2);
    if (SelStart() < start || SelStart() > end) continue;
    const std::string href = RecordField(record, 3);
    if (platform::Left(href, 1) == "#") {
      ScrollToAnchor(href);
    } else if (!nowRendering) {
      HandleLinkClicked(href);
    }
  }
}

void HTMLField::ScrollToAnchor(const std::string& href) {
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    const std::string record = anchors[i];
    if (TextEquals("#" + RecordField(record, 2), href)) {
      SetScrollPosition(LineNumAtCharPos(RecordNumber(record, 1)));
    }
  }
}

void HTMLField::RaiseGotTitle(const std::string& title) {
  if (gotTitle_) gotTitle_(title);
}

void HTMLField::RaiseLinkClicked(const std::string& href) {
  if (linkClicked_) linkClicked_(href);
}

platform::Color HTMLField::ColorFromHex(const std::string& s) const {
  const std::string t = Mid(s, 2);  // the "#" is taken for granted
  auto pair = [](const std::string& digits) { return ToInt(Val("&h" + digits)); };
  return platform::RGB(pair(Mid(t, 1, 2)), pair(Mid(t, 3, 2)), pair(platform::Right(t, 2)));
}

int HTMLField::GetSizeFromParam(const std::string& s) const {
  const std::string first = platform::Left(s, 1);
  if (first == "-") return ToInt(TextSize() - Val(Mid(s, 2)));
  if (first == "+") return ToInt(TextSize() + Val(Mid(s, 2)));
  return ToInt(Val(s));
}

std::string HTMLField::RemoveExcessSpace(std::string text) {
  while (platform::InStrB(text, "  ") > 0) text = platform::ReplaceAllB(text, "  ", " ");
  return text;
}

void HTMLField::GetTitle(const std::string& text) {
  std::string title;
  const int open = InStr(text, "<title>");
  if (open > 0) {
    const int close = InStr(open + 7, text, "</title>");
    if (close > 0) title = Mid(text, open + 7, close - open - 7);
  }
  HandleGotTitle(title);
}

void HTMLField::ClearAll() {
  BatchStyles([this] {
    SetSelStart(0);
    SetSelLength(Len(Text()));
    SetSelTextSize(TextSize());
    SetSelTextFont(TextFont());
    SetSelTextColor(TextColor());
    SetSelBold(false);
    SetSelItalic(false);
  });
  for (auto* records : {&bolds, &italics, &headers, &fonts, &colors, &sizes, &links, &anchors}) {
    records->clear();
  }
}

void HTMLField::Render(const std::string& page) {
  platform::Application& application = platform::CurrentApplication();
  application.SetAutoWaitCursor(false);
  try {
    RenderSteps(page);
  } catch (...) {
    FinishRendering();
    throw;
  }
  FinishRendering();
}

void HTMLField::FinishRendering() {
  SetVisible(true);
  nowRendering = false;
  platform::CurrentApplication().SetAutoWaitCursor(true);
}

void HTMLField::RenderSteps(std::string text) {
  nowRendering = true;
  SetVisible(false);
  // Source line breaks join the text on their sides; the marks of lines, paragraphs, lists and headers
  // become line breaks.
  text = ReplaceAll(text, "\r", "");
  text = ReplaceAll(text, "<br>", "\r");
  text = ReplaceAll(text, "<p", "\r<p");
  text = ReplaceAll(text, "</p", "\r</p");
  text = ReplaceAll(text, "<ul>", "\r");
  text = ReplaceAll(text, "</ul>", "\r");
  for (const char* digit : {"1", "2", "3"}) {
    text = ReplaceAll(text, std::string("<h") + digit, std::string("\r<h") + digit);
    text = ReplaceAll(text, std::string("</h") + digit, std::string("\r</h") + digit);
  }
  text = RemoveExcessSpace(text);
  text = ReplaceAll(text, "<li>", "\r   \u2022 ");
  text = ReplaceEntities(text);
  GetTitle(text);
  text = NthField(text, "<title>", 1) + NthField(text, "</title>", 2);
  // Escaped marks stand in as one character each, so that no tag is taken from them.
  const std::string lessThan = Chr(0), greaterThan = Chr(1);
  text = ReplaceAll(text, "&lt;", lessThan);
  text = ReplaceAll(text, "&gt;", greaterThan);
  // The old page's reset and the colours of "body" style a text that is then replaced; the new one is
  // laid out once, when its styles are all set.
  BatchStyles([&] {
    ClearAll();
    bool bodySeen = false;
    LoopText loop(text);
    while (TagPass(loop, bodySeen)) {
    }
    text = loop.Finish();
    text = ReplaceAll(text, lessThan, "<");
    text = ReplaceAll(text, greaterThan, ">");
    SetText(text);
    if (!bodySeen) {
      linkColor = kBlue;
      SetBackColor(kWhite);
      SetTextColor(kBlack);
    }
    DoStyles();
  });
  SetScrollPosition(0);
  SetSelStart(0);
  SetSelLength(0);
}

bool HTMLField::TagPass(LoopText& text, bool& bodySeen) {
  if (!text.ToNextTag()) return false;
  const std::optional<std::string> tagText = text.TakeTag();
  if (!tagText) return false;
  const Tag tag(*tagText);
  const int start = text.Done();

  if (tag.Is("img") || tag.Is("image")) {
    const std::string* alt = tag.Find("alt");
    const std::string placeholder = alt != nullptr ? "[IMAGE: " + *alt + "]" : "[IMAGE]";
    text.InsertAtFront(placeholder);
    if (const std::string* src = tag.Find("src"))
      links.push_back(Range(start, start + Len(placeholder), *src));
    return true;
  }
  if (tag.name.empty() || tag.name.front() == '/') return true;

  // The element runs to the first closing mark of its name, whatever follows the name there.
  const std::optional<int> length = text.TakeClosing("</" + tag.name);
  if (length) Record(tag, start, start + *length, bodySeen);
  return true;
}

void HTMLField::Record(const Tag& tag, int start, int end, bool& bodySeen) {
  auto colour = [&](const char* attribute, platform::Color otherwise) {
    const std::string* value = tag.Find(attribute);
    return value != nullptr ? ColorFromHex(*value) : otherwise;
  };
  if (tag.Is("body")) {
    linkColor = colour("link", kBlue);
    SetBackColor(colour("bgcolor", kWhite));
    SetTextColor(colour("text", kBlack));
    bodySeen = true;
  } else if (tag.Is("b")) {
    bolds.push_back(Range(start, end));
  } else if (tag.Is("i")) {
    italics.push_back(Range(start, end));
  } else if (tag.Is("small")) {
    sizes.push_back(Range(start, end, "10"));
  } else if (tag.Is("h1") || tag.Is("h2") || tag.Is("h3")) {
    headers.push_back(Range(start, end, platform::Right(tag.name, 1)));
  } else if (tag.Is("font")) {
    if (const std::string* face = tag.Find("face")) fonts.push_back(Range(start, end, *face));
    if (const std::string* size = tag.Find("size"))
      sizes.push_back(Range(start, end, Str(GetSizeFromParam(*size))));
    if (const std::string* color = tag.Find("color")) colors.push_back(Range(start, end, *color));
  } else if (tag.Is("a")) {
    if (const std::string* href = tag.Find("href")) links.push_back(Range(start, end, *href));
    if (const std::string* name = tag.Find("name")) anchors.push_back(Str(start) + "\t" + *name);
  }
}

// Each record overwrites what earlier ones set on the same characters: sizes win over headers, links
// over colours. The text is laid out once, after the last record.
void HTMLField::DoStyles() {
  const int length = Len(Text());
  BatchStyles([&] {
    for (const std::string& r : bolds) StyleRange(r, length, [this] { SetSelBold(true); });
    for (const std::string& r : italics) StyleRange(r, length, [this] { SetSelItalic(true); });
    for (const std::string& r : headers) {
      const double level = Val(RecordField(r, 3));
      const double size = level == 1 ? 24 : level == 2 ? 18 : level == 3 ? 16 : 0;
      if (size > 0) StyleRange(r, length, [this, size] { SetSelTextSize(size); });
    }
    for (const std::string& r : fonts) StyleRange(r, length, [&] { SetSelTextFont(RecordField(r, 3)); });
    for (const std::string& r : sizes) {
      const double size = static_cast<float>(Val(RecordField(r, 3)));
      if (size > 0) StyleRange(r, length, [this, size] { SetSelTextSize(size); });
    }
    for (const std::string& r : colors)
      StyleRange(r, length, [&] { SetSelTextColor(ColorFromHex(RecordField(r, 3))); });
    for (const std::string& r : links) StyleRange(r, length, [this] { SetSelTextColor(linkColor); });
  });
}

// Selects the record's range, kept inside the text of `length` characters, and styles it; an empty range
// is left alone.
void HTMLField::StyleRange(const std::string& record, int length, const std::function<void()>& style) {
  const int start = std::clamp(RecordNumber(record, 1), 0, length);
  const int end = std::clamp(RecordNumber(record, 2), start, length);
  if (end == start) return;
  SetSelStart(start);
  SetSelLength(end - SelStart());
  style();
}

std::string HTMLField::ReplaceEntities(std::string text) {
  for (const Entity& entity : kEntities) text = platform::ReplaceAllB(text, entity.name, Chr(entity.code));
  return text;
}

}  // namespace cyclora
