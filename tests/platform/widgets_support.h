#pragma once

// Shared by the framework-layer tests: a tiny control class, a message recorder and an event log.

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/program_context.h"
#include "platform/core/services.h"
#include "platform/testing/fakes.h"
#include "platform/widgets/control.h"

namespace platform::tests {

// A control that paints itself in one colour: enough to see stacking and visibility in pixels, and
// to receive the pointer events of the base.
struct SwatchDesign {
  ControlDesign control;
  std::optional<QColor> color;
};

class Swatch : public Control {
 public:
  Swatch() { AttachWidget(new Painter(*this)); }
  void ApplyDesign(const SwatchDesign& design) {
    if (design.color) SetColor(*design.color);
  }
  QColor Color() const { return color_; }
  void SetColor(QColor color) {
    color_ = color;
    Widget()->update();
  }
  // As a control that forgets to ask for a repaint.
  void SetColorUnseen(QColor color) { color_ = color; }

 private:
  class Painter : public QWidget {
   public:
    explicit Painter(Swatch& owner) : owner_(owner) {}

   protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), owner_.Color()); }

   private:
    Swatch& owner_;
  };
  QColor color_ = Qt::gray;
};

// What happened, in order, kept for the run.
struct EventLog {
  std::vector<std::string> entries;
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

inline EventLog& Log() {
  return ProgramGlobal<EventLog>();
}

// Records the reports of unhandled exceptions into the event log too, so that tests see when they came.
class LoggingMessagePresenter : public MessagePresenter {
 public:
  void Show(const std::string& text) override { messages.push_back(text); }
  void ReportUnhandledException(const std::string& className, const std::string& message) override {
    reports.emplace_back(className, message);
    Log().Add("report " + className);
  }
  std::vector<std::string> messages;
  std::vector<std::pair<std::string, std::string>> reports;
};

// Fakes whose message box logs its reports.
inline testing::FakeServices FakesWith(LoggingMessagePresenter*& presenter) {
  testing::FakeServices fakes;
  auto messages = std::make_unique<LoggingMessagePresenter>();
  presenter = messages.get();
  fakes.services.messages = std::move(messages);
  fakes.messages = nullptr;
  return fakes;
}

}  // namespace platform::tests
