#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <vector>

namespace make_pictures {

// One picture file of resources/. A name ending in ".gif" is written as GIF, any other as PNG.
struct Art {
  QString file;
  QImage image;
};

// The calendar's own colours, so that each icon matches the cells it explains.
namespace colour {
inline constexpr QRgb kMenses = 0xF66F8F;
inline constexpr QRgb kOvulation = 0xB9E825;
inline constexpr QRgb kFertile = 0xEDF536;
inline constexpr QRgb kRegular = 0xE1FFCF;
inline constexpr QRgb kToday = 0xF6BE32;
inline constexpr QRgb kInk = 0x3F4530;      // dark olive of outlines and glyphs
inline constexpr QRgb kSage = 0xB4C596;     // the month grid's frame
inline constexpr QRgb kBacking = 0x444531;  // the mini calendar's dark backing
}  // namespace colour

QColor Hex(QRgb rgb, int alpha = 255);
// A transparent (or filled) ARGB canvas and an anti-aliased painter on it.
QImage NewImage(int width, int height, QColor fill = Qt::transparent);
void Smooth(QPainter& painter);
QPainterPath Circle(QPointF centre, qreal radius);

std::vector<Art> LegendIcons();
std::vector<Art> NavigationPictures();
std::vector<Art> FieldPictures();
std::vector<Art> PanelPictures();
std::vector<Art> AllPictures();

// For the contact sheet: the picture drawn with its mask (grey level = opacity), as the program shows it.
QImage WithMask(const QImage& picture, const QImage& mask);

}  // namespace make_pictures
