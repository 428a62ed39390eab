#pragma once

// Internal: the Qt realisation of a Window.

#include <QMainWindow>
#include <QWidget>

namespace platform {

class Window;

// The top-level widget of a window. It turns the window system's close request into Window::Close
// (refused without a close box), the Return key that no control took into the default button, and
// activation into bringing the menus up to date. It has no QObject parent: the layer owns it.
class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(Window& owner);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Window& owner_;
};

// The content area, exactly Width x Height: paints the backdrop and is the Qt parent of every view, so
// that Qt geometry is window coordinates. Presses that no control claimed end here. It tells its window
// where the pointer rests where no view lies, and when the pointer leaves.
class ContentSurface : public QWidget {
 public:
  ContentSurface(Window& owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Window& owner_;
};

}  // namespace platform
