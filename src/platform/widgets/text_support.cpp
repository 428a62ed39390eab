#include "platform/widgets/text_support.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/core/program_context.h"

namespace platform {

void FontProperties::SetTextFont(const std::string& face) {
  face_ = face;
  Changed();
}

void FontProperties::SetTextSize(double size) {
  size_ = size;
  Changed();
}

void FontProperties::SetBold(bool bold) {
  bold_ = bold;
  Changed();
}

void FontProperties::SetItalic(bool italic) {
  italic_ = italic;
  Changed();
}

void FontProperties::SetUnderline(bool underline) {
  underline_ = underline;
  Changed();
}

QFont FontProperties::Font() const {
  return text::MakeFont(face_, size_, bold_, italic_, underline_);
}

void FontProperties::Changed() {
  if (held_) {
    pending_ = true;
  } else {
    FontChanged();
  }
}

void FontProperties::HoldFont() {
  held_ = true;
}

void FontProperties::ReleaseFont() {
  if (!held_) return;
  held_ = false;
  if (std::exchange(pending_, false)) FontChanged();
}

void DisconnectFromWidget(QWidget* widget) {
  if (widget != nullptr) QObject::disconnect(widget, nullptr, widget, nullptr);
}

namespace text {
namespace {

bool SameLetters(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The fonts made in this run, one per face, size and style: a widget or label that asks again gets
// the same font, whose engine Qt has already looked up.
struct FontCache {
  QFont base;  // the application font they were made from
  std::map<std::tuple<std::string, double, bool, bool, bool>, QFont> fonts;
};

QFont MakeFontUncached(const std::string& face, double size, bool bold, bool italic, bool underline) {
  bool small = SameLetters(face, "SmallSystem");
  bool system = small || face.empty() || SameLetters(face, "System");
  QFont font = QApplication::font();
  if (!system) font.setFamilies({QString::fromStdString(face)});
  int pixels = size > 0 ? static_cast<int>(std::lround(size)) : small ? 11 : 13;
  font.setPixelSize(std::max(pixels, 1));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace

QFont MakeFont(const std::string& face, double size, bool bold, bool italic, bool underline) {
  if (!ProgramContext::Exists()) return MakeFontUncached(face, size, bold, italic, underline);
  FontCache& cache = ProgramGlobal<FontCache>();
  const QFont base = QApplication::font();
  if (!(cache.base == base)) {
    cache.fonts.clear();
    cache.base = base;
  }
  auto key = std::make_tuple(face, size, bold, italic, underline);
  auto it = cache.fonts.find(key);
  if (it == cache.fonts.end()) {
    it = cache.fonts.emplace(std::move(key), MakeFontUncached(face, size, bold, italic, underline)).first;
  }
  return it->second;
}

QColor ToQColor(Color color) {
  return QColor(color.red, color.green, color.blue);
}

Color FromQColor(const QColor& color) {
  return RGB(color.red(), color.green(), color.blue());
}

QString ToDisplay(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

std::string FromDisplay(const QString& text) {
  return QString(text).replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
}

QString CaptionText(const std::string& caption) {
  return ToDisplay(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

int CodePointsToUtf16(const QString& text, int codePoints) {
  int units = 0;
  for (int n = 0; n < codePoints && units < text.size(); ++n) {
    units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  }
  return units;
}

int Utf16ToCodePoints(const QString& text, int units) {
  int codePoints = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++codePoints;
  }
  return codePoints;
}

}  // namespace text
}  // namespace platform
