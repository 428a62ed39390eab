// Every text of every window fits its control, in Spanish and in English. The room a text needs is
// measured from the control's own properties (text, font, size), with the font the views make from them
// and the margins the Fusion style, which the program runs with, gives each kind of control; the Qt
// views themselves are not consulted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cyclora/texts/spanish_services.h"
#include "mainwindow/layout/main_window.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/text_support.h"
#include "shell/startup.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

using platform::testing::FakeServices;
using platform::testing::TestRuntime;
using platform::testing::UiDriver;
namespace text = platform::text;

// A text that does not fit: where it is shown, and the room it needs against the room it has.
struct Misfit {
  std::string control, state, text;
  QSize need, room;
};

std::string Describe(const std::vector<Misfit>& misfits) {
  std::ostringstream out;
  for (const Misfit& m : misfits) {
    out << "\n  " << m.control << " (" << m.state << ") \"" << m.text << "\": needs " << m.need.width() << "x"
        << m.need.height() << ", has " << m.room.width() << "x" << m.room.height();
  }
  return out.str();
}

// What the design itself does not fit, in every language: the two-digit day numbers are half a pixel
// wider than the 16-pixel cell they are right-aligned in (the first digit's edge), and "Date of Last
// Menstruation" is two pixels wider than its label (the last letter's edge).
bool DesignsOwn(const Misfit& m) {
  return (m.control.rfind("main: std(", 0) == 0 && m.text.size() == 2 && m.need.width() <= 17) ||
         (m.control == "main: StaticText1" && m.text == "Date of Last Menstruation");
}

std::vector<Misfit> Without(std::vector<Misfit> misfits, bool (*known)(const Misfit&)) {
  std::erase_if(misfits, known);
  return misfits;
}

std::string NameOf(const platform::Control& c) {
  return c.Index() == platform::kNotInArray ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// The font a control's view draws with.
QFont FontOf(const platform::FontProperties& c) {
  return text::MakeFont(c.TextFont(), c.TextSize(), c.Bold(), c.Italic(), c.Underline());
}

// Measures the shown texts of a window's controls and keeps the misfits.
class FitCheck {
 public:
  FitCheck() : style_(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  std::vector<Misfit> misfits;
  int measured = 0;
  std::vector<std::string> scrolling;  // multi-line fields that show their whole text by scrolling

  // Every control that is shown inside the window's content area; model controls outside it are
  // never seen. A text that misfits in several states is reported for the first.
  void Check(const platform::Window& window, const std::string& windowName, const std::string& state) {
    const QRect content(0, 0, window.Width(), window.Height());
    for (int i = 0; i < window.ControlCount(); ++i) {
      const platform::Control& c = window.ControlAt(i);
      if (!c.IsShown() || !content.intersects(QRect(c.Left(), c.Top(), c.Width(), c.Height()))) continue;
      control_ = windowName + ": " + NameOf(c);
      state_ = state;
      Measure(c);
    }
  }

 private:
  QRect Box(const platform::Control& c) const { return QRect(0, 0, c.Width(), c.Height()); }

  // A text drawn into `room` as QPainter::drawText lays it out with `flags`. A single line needs the
  // room's width; wrapped lines need its width and its height.
  void Drawn(const QString& shown, const QFont& font, const QRect& room, int flags) {
    if (shown.trimmed().isEmpty()) return;
    ++measured;
    const QRect need = QFontMetrics(font).boundingRect(room, flags, shown);
    const bool wraps = (flags & Qt::TextWordWrap) != 0;
    if (need.width() > room.width() || (wraps && need.height() > room.height())) {
      Add(text::FromDisplay(shown), need.size(), room.size());
    }
  }

  void Measure(const platform::Control& c) {
    if (auto* label = dynamic_cast<const platform::StaticText*>(&c)) {
      Drawn(text::ToDisplay(label->Text()), FontOf(*label), Box(c), label->DrawFlags());
    } else if (auto* button = dynamic_cast<const platform::ButtonBase*>(&c)) {
      MeasureButton(*button);
    } else if (auto* group = dynamic_cast<const platform::GroupBox*>(&c)) {
      MeasureCaption(*group);
    } else if (auto* popup = dynamic_cast<const platform::PopupMenu*>(&c)) {
      MeasurePopup(*popup);
    } else if (auto* list = dynamic_cast<const platform::ListBox*>(&c)) {
      MeasureList(*list);
    } else if (auto* field = dynamic_cast<const platform::TextField*>(&c)) {
      field->IsMultiline() ? MeasureLines(*field) : MeasureLine(*field);
    }
  }

  // The caption is drawn centred (push button) or after the indicator (check box, radio button) in
  // the contents rectangle the style leaves inside the bevel or beside the indicator.
  void MeasureButton(const platform::ButtonBase& button) {
    QStyleOptionButton o;
    o.rect = Box(button);
    o.fontMetrics = QFontMetrics(FontOf(button));
    o.text = text::CaptionText(button.Caption());
    QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* push = dynamic_cast<const platform::PushButton*>(&button)) {
      if (push->Default()) o.features |= QStyleOptionButton::DefaultButton;
      contents = QStyle::SE_PushButtonContents;
      align = Qt::AlignCenter;
    } else if (dynamic_cast<const platform::RadioButton*>(&button) != nullptr) {
      contents = QStyle::SE_RadioButtonContents;
    }
    const QRect room = style_->subElementRect(contents, &o, nullptr);
    Drawn(o.text, FontOf(button), room, align | Qt::TextShowMnemonic);
  }

  // The caption's place is the style's label rectangle; what is drawn past the box's edge is lost.
  void MeasureCaption(const platform::GroupBox& group) {
    QStyleOptionGroupBox o;
    o.rect = Box(group);
    o.fontMetrics = QFontMetrics(FontOf(group));
    o.text = text::CaptionText(group.Caption());
    o.textAlignment = Qt::AlignLeft;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.lineWidth = 1;
    if (o.text.isEmpty()) return;
    ++measured;
    const QRect label = style_->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, nullptr);
    const QRect drawn =
        o.fontMetrics.boundingRect(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, o.text);
    if (drawn.left() < 0 || drawn.right() >= o.rect.width()) {
      Add(group.Caption(), QSize(drawn.right() + 1, drawn.height()), o.rect.size());
    }
  }

  // Any row may be the chosen one, which the closed popup shows in its edit field, one pixel in.
  void MeasurePopup(const platform::PopupMenu& popup) {
    QStyleOptionComboBox o;
    o.rect = Box(popup);
    o.fontMetrics = QFontMetrics(FontOf(popup));
    o.editable = false;
    o.frame = true;
    o.subControls = QStyle::SC_All;
    const QRect field =
        style_->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, nullptr);
    for (int row = 0; row < popup.ListCount(); ++row) {
      Drawn(text::ToDisplay(popup.List(row)), FontOf(popup), field.adjusted(1, 0, -1, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    }
  }

  // The columns share the viewport inside the frame (and beside the scroll bar once the rows overflow);
  // a cell's text keeps the item view's margin on each side, in the application font.
  void MeasureList(const platform::ListBox& list) {
    const QFont font = QApplication::font();
    const int frame = style_->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int rowHeight = QFontMetrics(font).height() + 2 * style_->pixelMetric(QStyle::PM_FocusFrameVMargin);
    int width = list.Width() - 2 * frame;
    if (list.ListCount() * rowHeight > list.Height() - 2 * frame) {
      width -= style_->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    const int margin = style_->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QRect cell(0, 0, width / list.ColumnCount() - 2 * margin, rowHeight);
    for (int row = 0; row < list.ListCount(); ++row) {
      for (int column = 0; column < list.ColumnCount(); ++column) {
        Drawn(text::ToDisplay(list.Cell(row, column)), font, cell, Qt::AlignLeft | Qt::TextSingleLine);
      }
    }
  }

  // A line edit shows its text inside the frame, two pixels in on each side, with room for the insertion
  // point after it; a longer text scrolls out of sight.
  void MeasureLine(const platform::TextField& field) {
    if (field.Password() || field.Text().empty()) return;
    ++measured;
    QStyleOptionFrame o;
    o.rect = Box(field);
    o.lineWidth = field.Border() ? style_->pixelMetric(QStyle::PM_DefaultFrameWidth, &o) : 0;
    const int room = style_->subElementRect(QStyle::SE_LineEditContents, &o, nullptr).width() - 2 * 2;
    const QFontMetrics metrics(FontOf(field));
    const int need = metrics.horizontalAdvance(text::ToDisplay(field.Text())) + 1 +
                     std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    if (need > room) Add(field.Text(), QSize(need, metrics.height()), QSize(room, o.rect.height()));
  }

  // A field of many lines with a vertical scroll bar shows any text by scrolling; one without must hold
  // its text laid out as its document lays it out, inside the frame.
  void MeasureLines(const platform::TextField& field) {
    auto* area = dynamic_cast<const platform::TextArea*>(&field);
    if (area == nullptr || area->ScrollBarVertical()) {
      scrolling.push_back(control_);
      return;
    }
    if (field.Text().empty()) return;
    ++measured;
    const int frame = field.Border() ? style_->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QSize room(field.Width() - 2 * frame, field.Height() - 2 * frame);
    QTextDocument document;
    document.setDefaultFont(FontOf(field));
    document.setPlainText(text::ToDisplay(field.Text()));
    if (!area->ScrollBarHorizontal()) document.setTextWidth(room.width());
    const QSize need = document.size().toSize();
    if (need.width() > room.width() || need.height() > room.height()) {
      Add(field.Text(), need, room);
    }
  }

  void Add(const std::string& shown, QSize need, QSize room) {
    for (const Misfit& m : misfits) {
      if (m.control == control_ && m.text == shown) return;
    }
    misfits.push_back({control_, state_, shown, need, room});
  }

  std::unique_ptr<QStyle> style_;
  std::string control_, state_;
};

// A run whose texts are those of the language: Spanish from the catalog the build made, English from
// the text table itself.
FakeServices In(const QLocale::Language language) {
  return language == QLocale::Spanish ? testing::SpanishServices() : FakeServices{};
}

// Each window in each state that changes what its controls show: the main window with its disclaimer,
// its quick start, twelve months of the calculated calendar and of the mini calendar; the preferences,
// help and about windows as their buttons open them.
FitCheck CheckEveryWindow(QLocale::Language language) {
  FitCheck fit;
  {
    TestRuntime run(In(language));
    run.Start(Startup);  // the first start shows the disclaimer
    UiDriver ui;
    MainWindow& window = MainWindow::main_();
    fit.Check(window, "main", "disclaimer");
    ui.Click(window.Get<platform::PushButton>("PushButton5"));
    fit.Check(window, "main", "quick start");
    ui.Click(window.Get<platform::PushButton>("PushButton6"));
    ui.Click(window.Get<platform::PushButton>("calcular"));
    for (int month = 0; month < 12; ++month) {
      fit.Check(window, "main", "calendar " + window.Get<platform::GroupBox>("boxcal").Caption());
      ui.Click(window.Get<platform::Canvas>("mesproximo"));
    }
    ui.Click(window.Get<platform::Canvas>("Canvas3"));
    for (int month = 0; month < 12; ++month) {
      fit.Check(window, "main", "mini calendar " + window.Get<platform::StaticText>("micalmes").Text());
      ui.Click(window.Get<platform::Canvas>("micalmesprox"));
    }
  }
  struct Opened {
    const char* button;
    const char* window;
    std::function<platform::Window&()> get;
  };
  const Opened others[] = {
      {"PushButton3", "preferences", []() -> platform::Window& { return *preferences::IfExists(); }},
      {"PushButton2", "help", []() -> platform::Window& { return *ayuda::IfExists(); }},
      {"PushButton4", "about", []() -> platform::Window& { return *AquaAboutBox::IfExists(); }},
  };
  for (const auto& [button, name, opened] : others) {
    TestRuntime run(In(language));
    run.Start(Startup);
    UiDriver ui;
    ui.Click(MainWindow::main_().Get<platform::PushButton>("PushButton5"));  // Agree
    ui.Click(MainWindow::main_().Get<platform::PushButton>("PushButton6"));  // Ok
    ui.Click(MainWindow::main_().Get<platform::PushButton>(button));
    fit.Check(opened(), name, "opened");
  }
  return fit;
}

// The help pages and the credits are read by scrolling.
const std::vector<std::string> kScrolling{"help: HTMLField1", "about: credits"};

class TextFit : public ::testing::TestWithParam<QLocale::Language> {};

TEST_P(TextFit, EveryTextOfEveryWindowFitsItsControl) {
  const FitCheck fit = CheckEveryWindow(GetParam());
  EXPECT_GT(fit.measured, 100);
  EXPECT_TRUE(Without(fit.misfits, DesignsOwn).empty()) << Describe(Without(fit.misfits, DesignsOwn));
  EXPECT_EQ(fit.scrolling, kScrolling);
  std::vector<Misfit> own = fit.misfits;
  std::erase_if(own, [](const Misfit& m) { return !DesignsOwn(m); });
  const auto days = std::erase_if(own, [](const Misfit& m) { return m.control.rfind("main: std(", 0) == 0; });
  std::cout << fit.measured
            << " texts measured; not fitted by the design itself: a two-digit day number in its cell " << days
            << " times" << Describe(own) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values(QLocale::Spanish, QLocale::English),
                         [](const auto& info) {
                           return QLocale::languageToString(info.param).toStdString();
                         });

}  // namespace
}  // namespace cyclora
