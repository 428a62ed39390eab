#include "windows/html_field.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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
    {"&copy;", 169},    {"&reg;", 174},     {"&cent;", 162},    {"&yen;", 165},     {"&pound;", 163},
    {"&euro;", 0x20AC}, {"&trade;", 0x2122}, {"&quot;", 34},    {"&amp;", 38},      {"&deg;", 176},
    {"&nbsp;", 160},    {"&Agrave;", 192},  {"&Aacute;", 193},  {"&Acirc;", 194},   {"&Atilde;", 195},
    {"&Auml;", 196},    {"&Aring;", 197},   {"&agrave;", 224},  {"&aacute;", 225},  {"&acirc;", 226},
    {"&atilde;", 227},  {"&auml;", 228},    {"&aring;", 229},   {"&Ccedil;", 199},  {"&ccedil;", 231},
    {"&Egrave;", 200},  {"&Eacute;", 201},  {"&Ecirc;", 202},   {"&Euml;", 203},    {"&egrave;", 232},
    {"&eacute;", 233},  {"&ecirc;", 234},   {"&euml;", 235},    {"&Igrave;", 204},  {"&Iacute;", 205},
    {"&Icirc;", 206},   {"&Iuml;", 207},    {"&igrave;", 236},  {"&iacute;", 237},  {"&icirc;", 238},
    {"&iuml;", 239},    {"&Ntilde;", 209},  {"&ntilde;", 241},  {"&Ograve;", 210},  {"&Oacute;", 211},
    {"&Ocirc;", 212},   {"&Otilde;", 213},  {"&Ouml;", 214},    {"&ograve;", 242},  {"&oacute;", 243},
    {"&ocirc;", 244},   {"&otilde;", 245},  {"&ouml;", 246},    {"&Ugrave;", 217},  {"&Uacute;", 218},
    {"&Ucirc;", 219},   {"&Uuml;", 220},    {"&ugrave;", 249},  {"&uacute;", 250},  {"&ucirc;", 251},
    {"&uuml;", 252},    {"&Yuml;", 0x178},  {"&yuml;", 255},    {"&szlig;", 223},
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

int RecordNumber(const std::string& record, int n) {
  return ToInt(Val(NthField(record, "\t", n)));
}

}  // namespace

// A tag split at blanks: its name and its attributes; a later attribute of the same name wins.
struct HTMLField::Tag {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;

  explicit Tag(const std::string& text) {
    const int count = platform::CountFields(text, " ");
    name = NthField(text, " ", 1);
    for (int i = 2; i <= count; ++i) {
      const std::string field = NthField(text, " ", i);
      const int equals = InStr(field, "=");
      if (equals == 0) {
        attributes.emplace_back(field, "");
      } else {
        attributes.emplace_back(platform::Left(field, equals - 1), ReplaceAll(Mid(field, equals + 1), "\"", ""));
      }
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
  SetSelStart(0);
  SetSelLength(Len(Text()));
  SetSelTextSize(TextSize());
  SetSelTextFont(TextFont());
  SetSelTextColor(TextColor());
  SetSelBold(false);
  SetSelItalic(false);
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
  ClearAll();
  bool bodySeen = false;
  while (TagPass(text, bodySeen)) {
  }
  text = ReplaceAll(text, lessThan, "<");
  text = ReplaceAll(text, greaterThan, ">");
  SetText(text);
  if (!bodySeen) {
    linkColor = kBlue;
    SetBackColor(kWhite);
    SetTextColor(kBlack);
  }
  DoStyles();
  SetScrollPosition(0);
  SetSelStart(0);
  SetSelLength(0);
}

bool HTMLField::TagPass(std::string& text, bool& bodySeen) {
  const int p = InStr(text, "<");
  if (p == 0) return false;
  const int q = InStr(p, text, ">");
  if (q == 0) return false;
  const Tag tag(Mid(text, p + 1, q - p - 1));
  text = platform::Left(text, p - 1) + Mid(text, q + 1);

  if (tag.Is("img") || tag.Is("image")) {
    const std::string* alt = tag.Find("alt");
    const std::string placeholder = alt != nullptr ? "[IMAGE: " + *alt + "]" : "[IMAGE]";
    text = platform::Left(text, p - 1) + placeholder + Mid(text, p);
    if (const std::string* src = tag.Find("src")) links.push_back(Range(p - 1, p - 1 + Len(placeholder), *src));
    return true;
  }
  if (tag.name.empty() || platform::Left(tag.name, 1) == "/") return true;

  // The element runs to the first closing mark of its name, whatever follows the name there.
  const int close = InStr(text, "</" + tag.name);
  if (close == 0) return true;
  const int closeEnd = InStr(close, text, ">");
  if (closeEnd == 0) return true;
  const int start = p - 1;
  const int end = start + Len(StripHTML(Mid(text, p, close - p)));
  text = platform::Left(text, close - 1) + Mid(text, closeEnd + 1);
  Record(tag, start, end, bodySeen);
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
    if (const std::string* size = tag.Find("size")) sizes.push_back(Range(start, end, Str(GetSizeFromParam(*size))));
    if (const std::string* color = tag.Find("color")) colors.push_back(Range(start, end, *color));
  } else if (tag.Is("a")) {
    if (const std::string* href = tag.Find("href")) links.push_back(Range(start, end, *href));
    if (const std::string* name = tag.Find("name")) anchors.push_back(Str(start) + "\t" + *name);
  }
}

void HTMLField::DoStyles() {
  auto each = [](const std::vector<std::string>& records, const auto& style) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string record = records[i];
      style(record, RecordField(record, 3));
    }
  };
  each(bolds, [this](const std::string& r, const std::string&) { StyleRange(r, [this] { SetSelBold(true); }); });
  each(italics,
       [this](const std::string& r, const std::string&) { StyleRange(r, [this] { SetSelItalic(true); }); });
  each(headers, [this](const std::string& r, const std::string& value) {
    const double level = Val(value);
    const double size = level == 1 ? 24 : level == 2 ? 18 : level == 3 ? 16 : 0;
    if (size > 0) StyleRange(r, [this, size] { SetSelTextSize(size); });
  });
  each(fonts, [this](const std::string& r, const std::string& face) {
    StyleRange(r, [this, &face] { SetSelTextFont(face); });
  });
  each(sizes, [this](const std::string& r, const std::string& value) {
    const double size = static_cast<float>(Val(value));
    if (size > 0) StyleRange(r, [this, size] { SetSelTextSize(size); });
  });
  each(colors, [this](const std::string& r, const std::string& value) {
    StyleRange(r, [this, &value] { SetSelTextColor(ColorFromHex(value)); });
  });
  each(links, [this](const std::string& r, const std::string&) {
    StyleRange(r, [this] { SetSelTextColor(linkColor); });
  });
}

// Selects the record's range, kept inside the text, and styles it; an empty range is left alone.
void HTMLField::StyleRange(const std::string& record, const std::function<void()>& style) {
  const int length = Len(Text());
  const int start = std::clamp(RecordNumber(record, 1), 0, length);
  const int end = std::clamp(RecordNumber(record, 2), start, length);
  if (end == start) return;
  SetSelStart(start);
  SetSelLength(end - SelStart());
  style();
}

std::string HTMLField::StripHTML(std::string text) {
  for (int p = InStr(text, "<"); p > 0; p = InStr(text, "<")) {
    const int q = InStr(p, text, ">");
    if (q == 0) break;
    text = platform::Left(text, p - 1) + Mid(text, q + 1);
  }
  return text;
}

std::string HTMLField::ReplaceEntities(std::string text) {
  for (const Entity& entity : kEntities) text = platform::ReplaceAllB(text, entity.name, Chr(entity.code));
  return text;
}

}  // namespace cyclora
