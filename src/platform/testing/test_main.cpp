// GoogleTest main for every test executable: one offscreen QApplication, a pinned locale and font,
// so that texts, dates and pixels do not depend on the machine the tests run on. SIGHUP takes its default
// effect, whatever the test run was started with (nohup ignores it): the end-request tests send it, here
// and to the programs they start, which inherit it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <csignal>
#include <cstdlib>

int main(int argc, char** argv) {
  std::signal(SIGHUP, SIG_DFL);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  QApplication::setFont(font);
  return RUN_ALL_TESTS();
}
