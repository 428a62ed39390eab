// Draws the program's 29 pictures into a folder (resources/ in the repository), reads each file back to check
// it, and lists them. With --sheet FILE it also renders a contact sheet of them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

#include "art.h"
#include "gif_writer.h"
#include "sheet.h"

namespace make_pictures {
namespace {

bool IsGif(const QString& file) {
  return file.endsWith(".gif");
}

bool Write(const Art& art, const QString& path) {
  if (IsGif(art.file)) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(EncodeGif(art.image)) >= 0;
  }
  QImageWriter writer(path, "png");
  const bool alpha = art.image.hasAlphaChannel();
  return writer.write(art.image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
}

// What a reader must get back from the file, pixel for pixel.
QImage Expected(const Art& art) {
  return (IsGif(art.file) ? QuantisedForGif(art.image) : art.image).convertToFormat(QImage::Format_ARGB32);
}

bool ReadsBack(const Art& art, const QString& path) {
  QImageReader reader(path);
  const QImage read = reader.read();
  if (read.isNull()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
    return false;
  }
  if (read.convertToFormat(QImage::Format_ARGB32) != Expected(art)) {
    std::fprintf(stderr, "%s: reads back different pixels\n", qPrintable(path));
    return false;
  }
  return true;
}

int Run(const QStringList& args) {
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheet")) {
    std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER [--sheet SHEET.png]\n");
    return 2;
  }
  const QDir folder(args[1]);
  if (!QDir().mkpath(folder.path())) return 1;
  const std::vector<Art> pictures = AllPictures();
  bool ok = true;
  for (const Art& art : pictures) {
    const QString path = folder.filePath(art.file);
    if (!Write(art, path) || !ReadsBack(art, path)) {
      ok = false;
      continue;
    }
    std::printf("%-18s %3d x %3d %7lld bytes\n", qPrintable(art.file), art.image.width(), art.image.height(),
                QFileInfo(path).size());
  }
  if (args.size() == 4 && !WriteContactSheet(pictures, args[3])) ok = false;
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace make_pictures

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return make_pictures::Run(QGuiApplication::arguments());
}
