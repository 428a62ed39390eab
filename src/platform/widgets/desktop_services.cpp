#include "platform/widgets/desktop_services.h"

#include <pwd.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/folder_item.h"
#include "platform/core/translator_catalog.h"
#include "platform/widgets/end_requests.h"

namespace platform {
namespace {

class DesktopClock : public Clock {
 public:
  CivilTime Now() override {
    // The clock is read once, so that date and time belong to the same instant; two reads around
    // midnight could pair the old day with 00:00:00.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return CivilTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
  }
};

// An absolute path from the environment, byte for byte; empty when unset, empty or relative.
std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The XDG config home: $XDG_CONFIG_HOME, else ~/.config. A relative path in either variable is not used,
// as the XDG base directory rules say; the home folder then comes from the user database. The path is used
// as it is given: the system resolves "..", and through a link it need not lead where the text says.
std::string ConfigHome() {
  std::string config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!config.empty()) return config;
  std::string home = AbsoluteFromEnvironment("HOME");
  if (home.empty()) {
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return {};
    home = user->pw_dir;
  }
  return home + "/.config";
}

class DesktopFolders : public Folders {
 public:
  explicit DesktopFolders(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  FolderItemPtr Preferences() override {
    const std::string path = ConfigHome();
    if (path.empty()) return nullptr;
    FolderItemPtr folder = FolderItem::AsGiven(path);
    folder->CreateAsFolder();  // when this fails, the first save says why
    return folder;
  }
  FolderItemPtr Resources() override {
    FolderItemPtr executable = Executable();
    return executable != nullptr ? ResourceFolderFor(*executable, dataFolder_) : nullptr;
  }
  FolderItemPtr Executable() override {
    if (QCoreApplication::instance() == nullptr) return nullptr;
    return FolderItem::At(QCoreApplication::applicationFilePath().toStdString());
  }

 private:
  std::string dataFolder_;
};

// The catalogs ship in the resource folder; without one every text shows its English default.
std::unique_ptr<TextCatalog> DesktopCatalog(Folders& folders, const std::string& baseName) {
  FolderItemPtr resources = folders.Resources();
  FolderItemPtr translations = resources != nullptr ? resources->Child("translations") : nullptr;
  return std::make_unique<TranslatorCatalog>(translations != nullptr ? translations->NativePath() : "",
                                             baseName);
}

QString WithLineBreaks(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // The pairs go first: if single carriage returns were replaced before them, "a\r\nb" would
  // become "a\n\nb" and show a blank line.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// Titled with the program's name: Qt would show the executable's for an empty title.
void ShowMessageBox(const QString& title, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  const ModalDialog up([&box] { box.button(QMessageBox::Ok)->click(); });
  box.exec();
}

class DesktopMessagePresenter : public MessagePresenter {
 public:
  explicit DesktopMessagePresenter(const std::string& title) : title_(QString::fromStdString(title)) {}

  void Show(const std::string& text) override {
    ShowMessageBox(title_, QMessageBox::NoIcon, WithLineBreaks(text));
  }
  void ReportUnhandledException(const std::string& className, const std::string& message) override {
    QString text = QStringLiteral("An exception of class %1 was not handled. The application must shut down.")
                       .arg(QString::fromStdString(className));
    if (!message.empty()) text += QLatin1String("\n\n") + WithLineBreaks(message);
    ShowMessageBox(title_, QMessageBox::Critical, text);
  }

 private:
  QString title_;
};

class DesktopUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override {
    if (!url.empty()) QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  }
};

class DesktopPageSetup : public PageSetupPresenter {
 public:
  bool Run(std::string& setupString) override {
    QPrinter printer;
    printer.setPageLayout(PageLayoutFromSetupString(setupString, printer.pageLayout()));
    QPageSetupDialog dialog(&printer, nullptr);
    const ModalDialog up([&dialog] { dialog.reject(); });
    if (dialog.exec() != QDialog::Accepted) return false;
    setupString = SetupStringFromPageLayout(printer.pageLayout());
    return true;
  }
};

QString PaperText(const QPageSize& size) {
  if (size.id() != QPageSize::Custom) return size.key();
  const QSizeF mm = size.size(QPageSize::Millimeter);
  // Plain %1 markers format numbers in the C locale, so the decimal separator is a dot, as the
  // pattern in PaperFromText expects.
  return QStringLiteral("%1x%2mm").arg(mm.width()).arg(mm.height());
}

// Reads what PaperText writes: first a standard key, compared exactly and with case, then a size
// in millimetres. Custom is skipped in the search because its key names no size.
std::optional<QPageSize> PaperFromText(const QString& text) {
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    auto pageId = static_cast<QPageSize::PageSizeId>(id);
    if (pageId != QPageSize::Custom && QPageSize::key(pageId) == text) return QPageSize(pageId);
  }
  // Whole or decimal numbers without sign or inner blanks match, such as "215.9x279.4mm".
  const QRegularExpression custom(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)mm$"));
  const QRegularExpressionMatch match = custom.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSizeF mm(match.captured(1).toDouble(), match.captured(2).toDouble());
  // "0x99mm" fits the pattern but has no area, so it counts as unreadable.
  if (mm.isEmpty()) return std::nullopt;
  // This constructor matches standard sizes loosely by default: "210x297mm" becomes A4 and is
  // later written back as "A4".
  return QPageSize(mm, QPageSize::Millimeter);
}

// All or nothing: "10,10,10" has three parts and "10,-1,10,10" a negative one, so either leaves
// the caller's margins whole instead of mixing old and new.
std::optional<QMarginsF> MarginsFromText(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  double values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toDouble(&ok);
    if (!ok || values[i] < 0) return std::nullopt;
  }
  return QMarginsF(values[0], values[1], values[2], values[3]);
}

}  // namespace

Services DesktopServices(const ProgramNames& names) {
  Services services;
  services.clock = std::make_unique<DesktopClock>();
  services.folders = std::make_unique<DesktopFolders>(names.dataFolder);
  services.catalog = DesktopCatalog(*services.folders, names.catalog);
  services.messages = std::make_unique<DesktopMessagePresenter>(names.name);
  services.urls = std::make_unique<DesktopUrlOpener>();
  services.pageSetup = std::make_unique<DesktopPageSetup>();
  services.updates = std::make_unique<FolderUpdateBackend>();
  return services;
}

bool FolderUpdateBackend::Load(const FolderItem& framework) {
  const QFileInfo info(QString::fromStdString(framework.NativePath()));
  // On a directory the execute permission is what lets its entries be reached, so reading alone is
  // not enough.
  return info.isDir() && info.isReadable() && info.isExecutable();
}

FolderItemPtr ResourceFolderFor(const FolderItem& executable, const std::string& dataFolder) {
  FolderItemPtr bin = executable.Parent();
  if (bin == nullptr) return nullptr;
  FolderItemPtr beside = bin->Child("resources");
  if (beside->IsDirectory()) return beside;
  FolderItemPtr prefix = bin->Parent();
  if (prefix == nullptr || dataFolder.empty()) return nullptr;
  FolderItemPtr installed = prefix->Child("share")->Child(dataFolder)->Child("resources");
  return installed->IsDirectory() ? installed : nullptr;
}

std::string SetupStringFromPageLayout(const QPageLayout& layout) {
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  const QString orientation = layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                             : QStringLiteral("portrait");
  // The two-argument arg() fills paper and orientation together; each later arg() fills the lowest
  // marker left, so the calls must stay in the order left, top, right, bottom.
  return QStringLiteral("paper=%1;orientation=%2;margins=%3,%4,%5,%6")
      .arg(PaperText(layout.pageSize()), orientation)
      .arg(m.left())
      .arg(m.top())
      .arg(m.right())
      .arg(m.bottom())
      .toStdString();
}

// Starts from the defaults and lets each readable field replace its part, so
// "paper=A4;margins=5,5,5" changes the paper and keeps the default margins. Unknown names are
// skipped, a repeated field's last readable value wins, and an empty string gives the defaults.
QPageLayout PageLayoutFromSetupString(const std::string& setupString, const QPageLayout& defaults) {
  QPageSize paper = defaults.pageSize();
  QPageLayout::Orientation orientation = defaults.orientation();
  // Taken in millimetres because the result is built in millimetres; in points a 10 mm margin
  // would arrive as about 28.
  QMarginsF margins = defaults.margins(QPageLayout::Millimeter);
  for (const QString& field : QString::fromStdString(setupString).split(QLatin1Char(';'))) {
    const QString name = field.section(QLatin1Char('='), 0, 0).trimmed();
    // Takes everything after the first '=', so a further '=' stays part of the value.
    const QString value = field.section(QLatin1Char('='), 1).trimmed();
    if (name == QLatin1String("paper")) {
      if (auto read = PaperFromText(value)) paper = *read;
    } else if (name == QLatin1String("orientation")) {
      if (value == QLatin1String("landscape")) orientation = QPageLayout::Landscape;
      if (value == QLatin1String("portrait")) orientation = QPageLayout::Portrait;
    } else if (name == QLatin1String("margins")) {
      if (auto read = MarginsFromText(value)) margins = *read;
    }
  }
  return QPageLayout(paper, orientation, margins, QPageLayout::Millimeter);
}

}  // namespace platform
