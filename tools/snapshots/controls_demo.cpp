// Draws a window with one control of each class of the framework layer, built from a design table as
// the program's windows are, and writes it as a PNG (default build/controls_demo.png):
//   controls_demo [output.png]
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/program_context.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/up_down_arrows.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

constexpr Color kBlack = Color::FromRgb(0x000000);

// A round badge: a gradient square whose mask is a soft-edged disc, so the backdrop's mask shows.
PicturePtr Badge() {
  QImage face(40, 40, QImage::Format_ARGB32);
  QPainter paint(&face);
  QLinearGradient gradient(0, 0, 40, 40);
  gradient.setColorAt(0, QColor(0xF6, 0x6F, 0x8F));
  gradient.setColorAt(1, QColor(0x3B, 0x40, 0xC0));
  paint.fillRect(face.rect(), gradient);
  // Ends the painter first, so the image is complete when it is handed to the picture.
  paint.end();
  auto picture = std::make_shared<Picture>(face);
  QImage mask(40, 40, QImage::Format_ARGB32);
  mask.fill(Qt::white);
  QPainter disc(&mask);
  disc.setRenderHint(QPainter::Antialiasing);
  disc.setPen(Qt::NoPen);
  disc.setBrush(Qt::black);
  // The disc stops 2 pixels short of each side, which leaves room for its antialiased edge. The
  // grey pixels there, between black and white, give the badge its soft rim.
  disc.drawEllipse(QRectF(2, 2, 36, 36));
  disc.end();
  // The disc reaches the badge by being drawn onto the picture that Mask(true) returns. It has the
  // same 40 x 40 size as the face, so at 0, 0 the two line up pixel for pixel.
  picture->Mask(true)->Graphics().DrawPicture(std::make_shared<Picture>(mask), 0, 0);
  return picture;
}

// The controls stand in two columns, 10 to 260 and 280 to 550, inside a window 560 wide. The
// lowest one ends at 318 of 330.
class DemoWindow : public Window {
 protected:
  void Layout() override {
    // Fields left out of a design keep their defaults. Designated initialisers have to follow the
    // order in which the struct declares its fields, here and in the designs below.
    SetProperties(WindowDesign{
        .placement = 0, .width = 560, .height = 330, .frame = 6, .title = "Controls", .visible = true});
  }

  void CreateControls() override {
    // Made before the controls that name it as initialParent. That link is a plain string, so the
    // compiler does not notice if one side is renamed. Qt reads a single & in such a caption as
    // the mark of a shortcut letter; this caption, the check box's and that of PushButton2 show
    // how the controls draw it.
    Make<GroupBox>("GroupBox1", GroupBoxDesign{.control = {.left = 10, .top = 8, .width = 250, .height = 150},
                                               .caption = "Group & box",
                                               .textFont = "SmallSystem",
                                               .textSize = 14,
                                               .bold = true});
    Make<StaticText>(
        "StaticText1",
        StaticTextDesign{
            .control = {.left = 20, .top = 32, .width = 230, .height = 20, .initialParent = "GroupBox1"},
            .text = "Static text, SmallSystem 12",
            .textFont = "SmallSystem",
            .textSize = 12,
            .textColor = kBlack});
    // One radio button starts on and the other off, so both forms appear in the picture.
    Make<RadioButton>(
        "rbOne",
        RadioButtonDesign{
            .control = {.left = 20, .top = 54, .width = 110, .height = 22, .initialParent = "GroupBox1"},
            .caption = "Radio on",
            .textSize = 12,
            .value = true});
    Make<RadioButton>(
        "rbTwo",
        RadioButtonDesign{
            .control = {.left = 130, .top = 54, .width = 110, .height = 22, .initialParent = "GroupBox1"},
            .caption = "Radio off",
            .textSize = 12,
            .value = false});
    Make<CheckBox>(
        "CheckBox1",
        CheckBoxDesign{
            .control = {.left = 20, .top = 78, .width = 220, .height = 20, .initialParent = "GroupBox1"},
            .caption = "Check box & caption",
            .textFont = "SmallSystem",
            .value = true});
    Make<TextField>(
        "TextField1",
        TextFieldDesign{
            .control = {.left = 20, .top = 104, .width = 140, .height = 22, .initialParent = "GroupBox1"},
            .text = "Single line",
            .backColor = Color::FromRgb(0xFFFFFF),
            .alignment = 2});
    Make<UpDownArrows>(
        "UpDownArrows1",
        UpDownArrowsDesign{
            .control = {.left = 166, .top = 103, .width = 13, .height = 23, .initialParent = "GroupBox1"}});
    // Carriage returns separate the items of the menu, five in this case.
    Make<PopupMenu>(
        "PopupMenu1",
        PopupMenuDesign{
            .control = {.left = 186, .top = 104, .width = 64, .height = 22, .initialParent = "GroupBox1"},
            .initialValue = "3\r4\r5\r6\r7",
            .listIndex = 2});
    Make<PushButton>("PushButton1",
                     PushButtonDesign{.control = {.left = 20, .top = 166, .width = 110, .height = 24},
                                      .caption = "Default",
                                      .isDefault = true});
    Make<PushButton>("PushButton2",
                     PushButtonDesign{.control = {.left = 140, .top = 166, .width = 120, .height = 24},
                                      .caption = "Save & Quit"});
    // Tabs separate the cells and carriage returns the rows. The string gives three rows of three
    // cells, in step with columnCount.
    Make<ListBox>("ListBox1", ListBoxDesign{.control = {.left = 10, .top = 200, .width = 250, .height = 80},
                                            .columnCount = 3,
                                            .initialValue = "m\tmenses\t1\rf\tfertile\t2\ro\tovulation\t3"});
    MakeStyled();
    // Going by the sample texts, 2 means centred for alignment here, while for the textAlign of a
    // StaticText 1 is centred and 2 is right. A number cannot be carried over from one field to
    // the other.
    Make<TextArea>("TextArea1",
                   TextAreaDesign{.control = {.left = 280, .top = 110, .width = 270, .height = 60},
                                  .text = "Text area: plain text\rcentred, read-only",
                                  .textSize = 11,
                                  .alignment = 2,
                                  .readOnly = true});
    // The canvas has the badge's own size of 40 x 40. It opens a row of four shapes with 12 pixels
    // between neighbours: 280 to 320, 332 to 372, 384 to 428 and 440 to 550.
    Make<Canvas>("Canvas1", CanvasDesign{.control = {.left = 280, .top = 185, .width = 40, .height = 40},
                                         .backdrop = Badge()});
    Make<Oval>("Oval1", OvalDesign{.control = {.left = 332, .top = 185, .width = 40, .height = 40},
                                   .fillColor = Color::FromRgb(0xFDFFC9),
                                   .borderColor = Color::FromRgb(0x8F8F8F),
                                   .borderWidth = 3});
    Make<Rectangle>("Rectangle1",
                    RectangleDesign{.control = {.left = 384, .top = 185, .width = 44, .height = 36},
                                    .fillColor = Color::FromRgb(0xFFF3C7),
                                    .topLeftColor = Color::FromRgb(0xBCBCBC),
                                    .bottomRightColor = Color::FromRgb(0x8B8B8B),
                                    .borderWidth = 1});
    Make<RoundRectangle>(
        "RoundRectangle1",
        RoundRectangleDesign{.control = {.left = 440, .top = 185, .width = 110, .height = 40},
                             .fillColor = Color::FromRgb(0xF6BE32),
                             .borderColor = Color::FromRgb(0x3B402C),
                             .borderWidth = 1,
                             .ovalWidth = 16,
                             .ovalHeight = 16});
    // A line states its place twice, as a rectangle and as two end points, so both have to change
    // together: 280 + 270 = 550 is x2, and a height of 0 keeps y1 equal to y2.
    Make<Line>("Line1", LineDesign{.control = {.left = 280, .top = 240, .width = 270, .height = 0},
                                   .x1 = 280,
                                   .y1 = 240,
                                   .x2 = 550,
                                   .y2 = 240,
                                   .lineColor = Color::FromRgb(0x818181),
                                   .borderWidth = 1});
    // Upright, so the width is 0 and 248 + 32 = 280 is y2. At 415 it stands in the middle of the
    // gap between the two texts beside it, which end at 405 and start at 425.
    Make<Line>("Line2", LineDesign{.control = {.left = 415, .top = 248, .width = 0, .height = 32},
                                   .x1 = 415,
                                   .y1 = 248,
                                   .x2 = 415,
                                   .y2 = 280,
                                   .lineColor = Color::FromRgb(0xA9A9A9),
                                   .borderWidth = 1});
    Make<StaticText>("StaticText2",
                     StaticTextDesign{.control = {.left = 280, .top = 250, .width = 125, .height = 40},
                                      .text = "Multiline text that wraps, centred",
                                      .textColor = Color::FromRgb(0x464560),
                                      .multiline = true,
                                      .textAlign = 1});
    Make<StaticText>("StaticText3",
                     StaticTextDesign{.control = {.left = 425, .top = 250, .width = 125, .height = 20},
                                      .text = "Right, bold 14",
                                      .textSize = 14,
                                      .bold = true,
                                      .textAlign = 2});
    // Goes through the same steps as the visible controls, though its design gives no rectangle.
    Make<Timer>("Timer1", TimerDesign{.mode = 0, .period = 1000});
    Make<StaticText>("Caption",
                     StaticTextDesign{.control = {.left = 10, .top = 298, .width = 540, .height = 20},
                                      .text = "One control of each class (the timer has no view)",
                                      .textFont = "SmallSystem",
                                      .italic = true});
  }

 private:
  // Creates the control, registers it under its name and then applies the design, in that order. T
  // has to be spelled out by the caller, while D follows from the design passed in. The control is
  // built without arguments, so a class that needs one at construction cannot come through here.
  template <class T, class D>
  T& Make(const std::string& name, const D& design) {
    T& control = New<T>();
    AddControl(name, control);
    SetProperties(control, design);
    return control;
  }

  // Repeats the three steps of Make by hand, because this field takes its line mode as a
  // constructor argument. The styles come after the text is set, since they are applied to ranges
  // of it.
  void MakeStyled() {
    auto& field = New<TextField>(TextField::Lines::MultiStyled);
    AddControl("HTMLField1", field);
    SetProperties(field, TextFieldDesign{.control = {.left = 280, .top = 10, .width = 270, .height = 90},
                                         .text = "Styled field: bold, italic, coloured and large text.\r"
                                                 "A second paragraph after a CR.",
                                         .readOnly = true});
    // The SetSel calls work on the current selection, so start and length are set before apply
    // runs. Each apply captures the field by reference and changes one property.
    auto style = [&field](int start, int length, auto apply) {
      field.SetSelStart(start);
      field.SetSelLength(length);
      apply();
    };
    // Starts count from 0 in the text above: "bold" is 14 to 17, "italic" 20 to 25, "coloured" 28
    // to 35 and "large" 41 to 45. One letter added before "bold" would shift all four ranges, so
    // the numbers have to be counted again whenever the first sentence changes.
    style(14, 4, [&] { field.SetSelBold(true); });
    style(20, 6, [&] { field.SetSelItalic(true); });
    style(28, 8, [&] { field.SetSelTextColor(Color::FromRgb(0x3333FF)); });
    style(41, 5, [&] { field.SetSelTextSize(18); });
    // Moves the start of the selection away from "large", where the last style left it, before the
    // window is drawn into the picture.
    field.SetSelStart(0);
  }
};

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin while it is constructed. The
  // offscreen plugin needs no display. A value already in the environment wins, even an empty one,
  // because the test is for null.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // Style and font are fixed before the window exists, so that the picture depends less on the
  // desktop it is made on. The size is in pixels because a point size would change with the
  // screen's resolution.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  QApplication::setFont(font);
  // Read after QApplication has taken its own options out of argc and argv, so that such an option
  // is not mistaken for the path. The default is relative to the working directory, and its folder
  // has to exist already.
  std::string output = argc > 1 ? argv[1] : "build/controls_demo.png";

  // Built after the application object, and as a later local also destroyed before it. The window
  // is asked for once both are there.
  platform::Runtime runtime{platform::Services{}};
  auto& window = platform::ProgramGlobal<platform::WindowSlot<platform::DemoWindow>>().Get();
  // There is no app.exec() here, so this is the point where work queued while the window was built
  // gets its turn. Grabbing first could show the controls before that work is done.
  runtime.GetDispatcher().Drain();
  // grab() renders the widget and its children into a pixmap itself, so neither a visible screen
  // nor a running event loop is needed.
  QImage image = window.FrameWidget()->grab().toImage();
  // The image format follows from the file name's extension. An unknown extension or a folder that
  // cannot be written ends the program with status 1; on success the path goes to standard output,
  // where a script can pick it up.
  if (!image.save(QString::fromStdString(output))) {
    std::fprintf(stderr, "controls_demo: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s\n", output.c_str());
  return 0;
}
