#include "platform/widgets/window_frame.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/picture.h"
#include "platform/widgets/window.h"

namespace platform {

WindowFrame::WindowFrame(Window& owner) : owner_(owner) {}

void WindowFrame::closeEvent(QCloseEvent* event) {
  // The layer decides: the frame is hidden by Window::Close, never closed by Qt behind its back.
  event->ignore();
  owner_.CloseRequested();
}

void WindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    owner_.AnswerReturn();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void WindowFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends ActivationChange on loss as well as gain, so isActiveWindow lets only the gain
  // through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) owner_.Activated();
}

ContentSurface::ContentSurface(Window& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setMouseTracking(true);
}

void ContentSurface::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter painter(this);
  if (owner_.HasBackColor()) {
    const Color back = owner_.BackColor();
    painter.fillRect(rect(), QColor(back.red, back.green, back.blue));
  }
  if (owner_.Backdrop()) painter.drawImage(0, 0, owner_.Backdrop()->Composite());
}

void ContentSurface::mousePressEvent(QMouseEvent* event) {
  // Accepting stops Qt from offering the press to the parent widget.
  event->accept();
}

bool ContentSurface::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      owner_.PointerSeen(*this, static_cast<QEnterEvent*>(event)->position().toPoint());
      break;
    case QEvent::MouseMove:
      if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        owner_.PointerSeen(*this, static_cast<QMouseEvent*>(event)->position().toPoint());
      }
      break;
    case QEvent::Leave:
      owner_.PointerGone();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

}  // namespace platform
