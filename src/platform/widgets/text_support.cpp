/*
 * Holds the shared font state and converts texts, colours and offsets between the layer and Qt.
 * The setters of FontProperties store one value and then call FontChanged(), whose override can
 * read the finished font through Font(). Font() builds a fresh QFont from the stored fields
 * through text::MakeFont(). The functions in text keep no state.
 */
#include "platform/widgets/text_support.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace platform {

void FontProperties::SetTextFont(const std::string& face) {
  face_ = face;
  FontChanged();
}

void FontProperties::SetTextSize(double size) {
  size_ = size;
  FontChanged();
}

void FontProperties::SetBold(bool bold) {
  bold_ = bold;
  FontChanged();
}

void FontProperties::SetItalic(bool italic) {
  italic_ = italic;
  FontChanged();
}

void FontProperties::SetUnderline(bool underline) {
  underline_ = underline;
  FontChanged();
}

QFont FontProperties::Font() const {
  return text::MakeFont(face_, size_, bold_, italic_, underline_);
}

void DisconnectFromWidget(QWidget* widget) {
  // With the widget as both sender and receiver, only connections whose receiver is the widget
  // itself go; those to other objects stay.
  if (widget != nullptr) QObject::disconnect(widget, nullptr, widget, nullptr);
}

namespace text {
namespace {

bool SameLetters(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont MakeFont(const std::string& face, double size, bool bold, bool italic, bool underline) {
  bool small = SameLetters(face, "SmallSystem");
  bool system = small || face.empty() || SameLetters(face, "System");
  QFont font = QApplication::font();
  if (!system) font.setFamilies({QString::fromStdString(face)});
  // Sizes are rounded to whole pixels, so 12.5 gives 13; zero or a negative size takes the
  // default. A size of 0.3 rounds to 0, which the next line lifts to 1 because Qt refuses a pixel
  // size of 0.
  int pixels = size > 0 ? static_cast<int>(std::lround(size)) : small ? 11 : 13;
  font.setPixelSize(std::max(pixels, 1));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

QColor ToQColor(Color color) {
  return QColor(color.red, color.green, color.blue);
}

Color FromQColor(const QColor& color) {
  return RGB(color.red(), color.green(), color.blue());
}

QString ToDisplay(const std::string& text) {
  // One character replaces one, so offsets into the text stay the same.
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
    // A surrogate pair is one code point in two units: 2 code points of "a", an emoji and "b" are
    // 3 units.
    units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  }
  return units;
}

int Utf16ToCodePoints(const QString& text, int units) {
  int codePoints = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    // The low half of a pair is not counted again: in that same text 2 units and 3 units both give
    // 2 code points.
    if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++codePoints;
  }
  return codePoints;
}

}  // namespace text
}  // namespace platform
