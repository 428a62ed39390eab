#pragma once

// Internal: texts, fonts and colours between the layer and Qt.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/core/color.h"

namespace platform {

// The font properties that labels, fields, buttons, lists and group boxes share. Sizes are pixels;
// "System" and "SmallSystem" (any letter case) are the application font at 13 and 11 pixels by default,
// other faces are asked for by name and Qt's fallback stands in.
class FontProperties {
 public:
  virtual ~FontProperties() = default;

  const std::string& TextFont() const { return face_; }
  void SetTextFont(const std::string& face);
  double TextSize() const { return size_; }  // 0: the face's default size
  void SetTextSize(double size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool Italic() const { return italic_; }
  void SetItalic(bool italic);
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline);

 protected:
  QFont Font() const;
  // Called after every change that alters Font().
  virtual void FontChanged() = 0;

  // Applies the font members of a design block that are set.
  template <class D>
  void ApplyFontDesign(const D& d) {
    if (d.textFont) SetTextFont(*d.textFont);
    if (d.textSize) SetTextSize(*d.textSize);
    if (d.bold) SetBold(*d.bold);
    if (d.italic) SetItalic(*d.italic);
    if (d.underline) SetUnderline(*d.underline);
  }

 private:
  std::string face_ = "System";
  double size_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
};

// Takes off the handlers a control connected to its widget's signals, so that a widget being
// destroyed after its control's own part calls nothing.
void DisconnectFromWidget(QWidget* widget);

namespace text {

// The Qt font for a face and a size in pixels (0: the face's default).
QFont MakeFont(const std::string& face, double size, bool bold, bool italic, bool underline);
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

// A text with CR line breaks for display (LF), and back.
QString ToDisplay(const std::string& text);
std::string FromDisplay(const QString& text);
// A caption shown as written: '&' is no mnemonic.
QString CaptionText(const std::string& caption);

// Offsets: the layer counts code points, Qt counts UTF-16 units.
int CodePointsToUtf16(const QString& text, int codePoints);
int Utf16ToCodePoints(const QString& text, int units);

}  // namespace text
}  // namespace platform
