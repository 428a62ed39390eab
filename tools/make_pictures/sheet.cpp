/*
 * Composes one 1400 x 1660 image from pictures held in memory and saves it. A canvas object keeps
 * an ARGB32 copy of each picture under its file name and owns the painter that the drawing helpers
 * share. Each helper gets a fixed top-left corner and looks pictures up by name. Small mock-ups,
 * such as a day cell or the mini calendar, are painted into their own images first, so that the
 * same pixels can be placed at 1x and enlarged. Saving ends the shared painter, so it has to come
 * last.
 */
#include "sheet.h"

#include <QFont>
#include <map>

namespace make_pictures {
namespace {

constexpr QRgb kBar = 0xF1ECF0;    // the mini calendar's header bar
constexpr QRgb kAbout = 0xECECEC;  // a typical window colour behind the product icon

// Nearest-neighbour scaling turns each pixel into a plain factor x factor block, so single pixels
// can be judged; smooth scaling would blur them.
QImage Enlarged(const QImage& image, int factor) {
  return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// image_ is declared before p_ because members are built in that order and p_ opens on image_.
// Destruction runs the other way, so the painter goes before the image it paints on.
class Sheet {
 public:
  Sheet(const std::vector<Art>& pictures) : image_(NewImage(1400, 1660, Hex(0xFFFFFF))), p_(&image_) {
    for (const Art& art : pictures) byName_[art.file] = art.image.convertToFormat(QImage::Format_ARGB32);
    p_.setFont(QFont("DejaVu Sans", 9));
  }
  // A name that was not in the list makes at() throw std::out_of_range. The reference stays good
  // for the life of the Sheet, since the map is filled in the constructor and left alone
  // afterwards.
  const QImage& Pic(const char* file) { return byName_.at(file); }
  QImage Field(const char* pic, const char* mask) { return WithMask(Pic(pic), Pic(mask)); }
  // Pen and font set through this painter stay set for whatever is drawn next. Label sets its own
  // black pen but takes the font as it finds it.
  QPainter& P() { return p_; }

  void Label(int x, int y, const QString& text) {
    p_.setPen(Qt::black);
    p_.drawText(x, y, text);
  }
  // The picture at 1x on each background, then four times on the first one.
  void Tile(int x, int y, const char* file, std::initializer_list<QRgb> backgrounds) {
    // Backgrounds must hold at least one colour, as the enlargement reads the first. Each 1x patch
    // has a 4-pixel margin round the picture and a 2-pixel gap after it. For the 24-pixel
    // calendar.png on six colours the patches take 6 x 34 = 204 pixels and the enlargement 96, so
    // the tile is 300 wide and fits the 350-pixel column.
    const QImage& pic = Pic(file);
    Label(x, y + 10, file);
    int at = x;
    for (QRgb bg : backgrounds) {
      p_.fillRect(at, y + 16, pic.width() + 8, pic.height() + 8, Hex(bg));
      p_.drawImage(at + 4, y + 20, pic);
      at += pic.width() + 10;
    }
    const QImage big = Enlarged(pic, 4);
    p_.fillRect(at, y + 16, big.width(), big.height(), Hex(*backgrounds.begin()));
    p_.drawImage(at, y + 16, big);
  }
  bool Save(const QString& path) {
    // The painter has to let go of the image before it is written. Nothing can be drawn through
    // P() after this.
    p_.end();
    return image_.save(path);
  }

 private:
  QImage image_;
  QPainter p_;
  std::map<QString, QImage> byName_;
};

// A day cell of the month grid: background, band, number, and the icon over its lower left.
QImage DayCell(const QImage& icon, QRgb fill) {
  QImage cell = NewImage(44, 36, Hex(fill));
  QPainter p(&cell);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(fill).lighter(104));
  p.drawRoundedRect(QRectF(1, 1, 42, 15), 8, 8);
  p.setPen(Qt::black);
  p.setFont(QFont("DejaVu Sans", 8));
  p.drawText(QRect(23, 2, 16, 12), Qt::AlignRight | Qt::AlignVCenter, "14");
  // Drawn last because the icon starts at row 11 and so overlaps the band, which reaches down to
  // row 16.
  p.drawImage(2, 11, icon);
  return cell;
}

// Rows are icons and columns are fills. Cells of 44 x 36 step by 46 x 38, and the doubled 88 x 72
// ones by 90 x 74, which leaves 2 pixels between neighbours. The doubled block ends at x + 698,
// short of the month navigation placed 720 to the right.
void DayCells(Sheet& s, int x, int y) {
  s.Label(x, y + 10, "day cells (1x and 2x): menses, fertile, ovulation, regular, white");
  const char* icons[] = {"heart.png", "male.png", "female.png", "forbid.png"};
  const QRgb fills[] = {colour::kMenses, colour::kFertile, colour::kOvulation, colour::kRegular, 0xFFFFFF};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const QImage cell = DayCell(s.Pic(icons[r]), fills[c]);
      s.P().drawImage(x + 46 * c, y + 18 + 38 * r, cell);
      s.P().drawImage(x + 250 + 90 * c, y + 18 + 74 * r, Enlarged(cell, 2));
    }
  }
}

void MonthNavigation(Sheet& s, int x, int y) {
  s.Label(x, y + 10, "month navigation on the grid frame: normal, hover (1x, 4x)");
  for (int hover = 0; hover < 2; ++hover) {
    QImage strip = NewImage(46, 18, Hex(colour::kSage));
    QPainter p(&strip);
    p.drawImage(3, 2, s.Pic(hover ? "mesantn.png" : "mesant.png"));
    // The today control covers columns 15 to 28 and the next arrow starts at 28, so they share one
    // column. Both round faces stop short of it.
    p.drawImage(15, 2, s.Pic(hover ? "hoyn.png" : "hoy.png"));
    p.drawImage(28, 2, s.Pic(hover ? "mesproxn.png" : "mesprox.png"));
    p.end();
    s.P().drawImage(x + 60 * hover, y + 18, strip);
    s.P().drawImage(x + 130 + 200 * hover, y + 18, Enlarged(strip, 4));
  }
}

// The width is 10 + 72 + 10: a cap at each end and a middle piece stretched to 72 x 20. The white
// fill covers rows 2 to 18 of the middle, which leaves its top two rows and its bottom row as the
// border.
QImage RoundedField(Sheet& s, const QString& text) {
  QImage field = NewImage(92, 20);
  QPainter p(&field);
  p.drawImage(0, 0, s.Field("REFLeftPic.gif", "REFLeftMask.gif"));
  p.drawImage(82, 0, s.Field("REFRightPic.gif", "REFRightMask.gif"));
  p.drawImage(QRect(10, 0, 72, 20), s.Field("REFMiddlePic1.gif", "REFMiddlePic.gif"));
  p.fillRect(10, 2, 72, 17, Qt::white);
  p.setFont(QFont("DejaVu Sans", 9));
  p.drawText(QRect(10, 2, 72, 17), Qt::AlignCenter, text);
  return field;
}

void Fields(Sheet& s, int x, int y) {
  s.Label(x, y + 10, "rounded fields 92x20 on the main backdrop (1x, 4x)");
  // The cut-out must lie inside the 702 x 335 backdrop; it reaches 625 and 260.
  const QImage backdrop = s.Pic("backg1vd1.gif").copy(515, 150, 110, 110);
  s.P().drawImage(x, y + 18, backdrop);
  s.P().drawImage(x + 8, y + 18 + 7, RoundedField(s, "9/5/09"));
  s.P().drawImage(x + 8, y + 18 + 50, RoundedField(s, "28"));
  s.P().drawImage(x + 8, y + 18 + 87, RoundedField(s, "14"));
  s.P().drawImage(x + 130, y + 18, Enlarged(backdrop.copy(0, 0, 110, 34), 4));
  // The offsets 32 and 28 are four times the 8 and 7 used for the first field at 1x, so the
  // enlargement keeps the same place on the backdrop.
  s.P().drawImage(x + 130 + 32, y + 18 + 28, Enlarged(RoundedField(s, "28"), 4));
}

QImage MiniCalendar(Sheet& s, bool hover) {
  QImage mini = NewImage(173, 240);
  QPainter p(&mini);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(colour::kBacking));
  p.drawRoundedRect(QRectF(0, 0, 173, 240), 8, 8);
  // From here on coordinates count from the frame's corner. The 167 x 236 frame leaves 3 pixels of
  // backing at each side and 2 above and below.
  p.translate(3, 2);  // frame1 lies at 510, 40; the backing at 507, 38
  p.drawImage(0, 0, s.Pic("Picture 6.png"));
  p.setPen(Hex(0xEBEBEB));
  p.setFont(QFont("DejaVu Sans", 9));
  p.drawText(QRect(4, 8, 158, 69), Qt::AlignHCenter | Qt::TextWordWrap,
             "Please, select the first day of your last menstrual bleeding.");
  p.setPen(Hex(0xB5B5B5));
  p.setBrush(Hex(kBar));
  p.drawRoundedRect(QRectF(4.5, 71.5, 157, 16), 6, 6);
  p.drawImage(13, 73, s.Pic("close.png"));
  p.setPen(Qt::black);
  QFont bold("DejaVu Sans", 8);
  bold.setBold(true);
  p.setFont(bold);
  p.drawText(QRect(49, 70, 67, 20), Qt::AlignCenter, "Sep 2009");
  p.drawImage(131, 74, s.Pic(hover ? "mesantpn.png" : "mesantp.png"));
  p.drawImage(146, 74, s.Pic(hover ? "mesproxpn.png" : "mesproxp.png"));
  p.setPen(Hex(0xB5B5B5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4.5, 88.5, 157, 129), 8, 8);
  p.setPen(Qt::black);
  const char* initials = "SMTWTFS";
  for (int k = 0; k < 7; ++k)
    p.drawText(QRect(10 + 21 * k, 90, 21, 20), Qt::AlignCenter, QString(initials[k]));
  for (int day = 1; day <= 30; ++day) {
    // Columns count from Sunday as 0, so day 1 gives cell 2: column 2, row 0. Day 6 gives cell 7
    // and opens row 1 on Sunday; day 30 gives cell 31, column 3 of row 4.
    const int cell = day + 1;  // September 2009 began on a Tuesday
    p.drawText(QRect(10 + 21 * (cell % 7), 110 + 17 * (cell / 7), 21, 17), Qt::AlignCenter,
               QString::number(day));
  }
  return mini;
}

void MiniCalendars(Sheet& s, int x, int y) {
  s.Label(x, y + 10, "mini calendar (arrows normal, hover; 1x, 2x)");
  for (int hover = 0; hover < 2; ++hover) {
    const QImage mini = MiniCalendar(s, hover);
    s.P().drawImage(x + 180 * hover, y + 18, mini);
    s.P().drawImage(x + 370 + 356 * hover, y + 18, Enlarged(mini, 2));
  }
}

void Backdrops(Sheet& s, int x, int y) {
  s.Label(x, y + 10,
          "backg1vd1.gif (main window, 1x) and backg1vd.gif; product icon drawn transparent on grey");
  s.P().drawImage(x, y + 18, s.Pic("backg1vd1.gif"));
  QFont bold("DejaVu Sans", 11);
  bold.setBold(true);
  // The shared painter keeps this font, so it is put back to the plain one before the next labels.
  s.P().setFont(bold);
  s.Label(x + 366, y + 18 + 35, "Legend");
  s.P().setFont(QFont("DejaVu Sans", 9));
  s.Label(x + 396, y + 18 + 85, "Menses");
  s.Label(x + 520, y + 18 + 200, "Average Cycle Length");
  s.Label(x + 30, y + 18 + 320, "The results are a reference only.");
  s.P().drawImage(x + 710, y + 18,
                  s.Pic("backg1vd.gif").scaled(231, 209, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  QImage icon = s.Pic("cycicon.png");
  // Works on a copy, so the stored picture keeps its white. Just the pixels that are exactly white
  // become transparent; blended edge pixels stay opaque and can show as a pale fringe on the grey.
  icon.setAlphaChannel(icon.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor));
  s.P().fillRect(x + 950, y + 18, 141, 138, Hex(kAbout));
  s.P().drawImage(x + 954, y + 22, icon);
}

}  // namespace

// The sections sit at fixed positions, so one that grows can run into its neighbour: the mini
// calendars end at 790 + 18 + 480 = 1288, just above the backdrops at 1300. Returns false if the
// image cannot be saved.
bool WriteContactSheet(const std::vector<Art>& pictures, const QString& path) {
  Sheet s(pictures);
  const char* icons[] = {"heart.png", "male.png", "female.png", "forbid.png",
                         "men.png",   "ovu.png",  "fer.png",    "calendar.png"};
  // Four tiles to a row: i = 5 is column 1, row 1, at 360, 140. The bound must match the length of
  // the list, as it must in the two loops below.
  for (int i = 0; i < 8; ++i) {
    s.Tile(10 + 350 * (i % 4), 10 + 130 * (i / 4), icons[i],
           {0xFFFFFF, colour::kMenses, colour::kFertile, colour::kOvulation, colour::kRegular, 0xEEF0E4});
  }
  const char* mainButtons[] = {"mesant.png", "mesantn.png", "hoy.png",
                               "hoyn.png",   "mesprox.png", "mesproxn.png"};
  for (int i = 0; i < 6; ++i) s.Tile(10 + 230 * i, 270, mainButtons[i], {colour::kSage, 0xFFFFFF});
  const char* miniButtons[] = {"mesantp.png", "mesantpn.png", "mesproxp.png", "mesproxpn.png", "close.png"};
  for (int i = 0; i < 5; ++i) s.Tile(10 + 230 * i, 360, miniButtons[i], {kBar, 0xFFFFFF});
  DayCells(s, 10, 450);
  MonthNavigation(s, 730, 450);
  Fields(s, 730, 560);
  MiniCalendars(s, 10, 790);
  Backdrops(s, 10, 1300);
  return s.Save(path);
}

}  // namespace make_pictures
