#include "platform/testing/fakes.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/updater.h"
#include "platform/widgets/end_requests.h"
#include "platform/widgets/runtime.h"

namespace platform::testing {

TempFolders::TempFolders() {
  if (!root_.isValid()) throw std::runtime_error("Cannot make a temporary folder for the test.");
  // "resources" and "app" exist from the start, while "preferences" is made on the first request
  // for it.
  Folder("resources")->CreateAsFolder();
  Folder("app")->CreateAsFolder();
}

FolderItemPtr TempFolders::Folder(const std::string& name) const {
  return Root()->Child(name);
}

FolderItemPtr TempFolders::Root() const {
  return FolderItem::At(root_.path().toStdString());
}

FolderItemPtr TempFolders::Preferences() {
  FolderItemPtr folder = Folder("preferences");
  folder->CreateAsFolder();
  return folder;
}

FolderItemPtr TempFolders::Resources() {
  return hasResources_ ? Folder("resources") : nullptr;
}

FolderItemPtr TempFolders::Executable() {
  return Folder("app")->Child("cyclora");
}

void TempFolders::PutPicture(const std::string& name, const QImage& image) {
  const QString path = QString::fromStdString(Folder("resources")->Child(name)->NativePath());
  QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  // A name without a suffix, or with one Qt cannot write, falls back to PNG: "a.JPG" gives "jpg",
  // "a" gives "png".
  if (!QImageWriter::supportedImageFormats().contains(format)) format = "png";
  if (!image.save(path, format.constData())) throw std::runtime_error("Cannot write the picture " + name);
}

void TempFolders::PutFile(const std::string& name, const QByteArray& bytes) {
  QFile file(QString::fromStdString(Folder("resources")->Child(name)->NativePath()));
  // A short write counts as a failure too, so a test never goes on with a truncated file.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("Cannot write the file " + name);
  }
}

void TempFolders::PutFilesOf(const std::string& folder) {
  const QDir source(QString::fromStdString(folder));
  if (!source.exists()) throw std::runtime_error("No folder " + folder);
  for (const QString& name : source.entryList(QDir::Files)) {
    QFile file(source.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error("Cannot read " + file.fileName().toStdString());
    PutFile(name.toStdString(), file.readAll());
  }
}

void TempFolders::Remove(const std::string& name) {
  Folder("resources")->Child(name)->Delete();
}

void FakeDialog::StayUp(std::function<void()> whileUp) {
  stayUp_ = true;
  whileUp_ = std::move(whileUp);
}

bool FakeDialog::ComeUp() {
  // The request is used up here, so only one dialog stays up for each StayUp call.
  if (!std::exchange(stayUp_, false)) return true;
  QEventLoop loop;
  loop_ = &loop;
  // Declared after the loop and so destroyed before it: the registered cancel action never refers
  // to a dead loop.
  const ModalDialog up([&loop] { loop.exit(); });
  // The zero timer fires only once exec() is running, so the callback finds the dialog up.
  // Emptying whileUp_ first lets the callback call StayUp again for a later dialog.
  if (whileUp_) QTimer::singleShot(0, &loop, std::exchange(whileUp_, {}));
  loop.exec();
  loop_ = nullptr;
  return false;
}

bool ScriptedPageSetup::Run(std::string& setupString) {
  QueuedAnswer answer{false, {}};
  // ComeUp is asked first, so a cancelled dialog leaves the queue untouched for the next one.
  if (ComeUp() && !answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  // Recorded before the string is overwritten, so the run keeps what the dialog was given.
  runs_.push_back({setupString, answer.accepted});
  if (answer.accepted) setupString = answer.setupString;
  return answer.accepted;
}

bool FakeUpdateBackend::Load(const FolderItem& framework) {
  loadedFolders_.push_back(framework.NativePath());
  return loads_;
}

void FakeUpdateBackend::Detach(Updater& updater) {
  // Keeps the order of the others, so back() is still the newest; an updater that is not attached
  // changes nothing.
  attached_.erase(std::remove(attached_.begin(), attached_.end(), &updater), attached_.end());
}

bool FakeUpdateBackend::FireWillRelaunch() {
  if (attached_.empty()) return false;
  // The notice comes from outside the program, so it arrives through the dispatcher like any event.
  Updater* updater = attached_.back();
  if (Runtime::Exists()) {
    Runtime::Current().GetDispatcher().Deliver([updater] { updater->WillRelaunchApplication(); });
    // Drained here so that work the notice posts is done before the test looks at the result.
    Runtime::Current().GetDispatcher().Drain();
  } else {
    updater->WillRelaunchApplication();
  }
  return true;
}

namespace {

template <class Fake, class Seam>
Fake* Install(std::unique_ptr<Seam>& seam) {
  auto fake = std::make_unique<Fake>();
  // Taken before the move, which changes the owner but not the address.
  Fake* pointer = fake.get();
  seam = std::move(fake);
  return pointer;
}

}  // namespace

// `services` is declared before the pointers, so it already exists when their initialisers fill
// its seams.
FakeServices::FakeServices()
    : clock(Install<FakeClock>(services.clock)),
      folders(Install<TempFolders>(services.folders)),
      catalog(Install<MapTextCatalog>(services.catalog)),
      messages(Install<RecordingMessagePresenter>(services.messages)),
      urls(Install<RecordingUrlOpener>(services.urls)),
      pageSetup(Install<ScriptedPageSetup>(services.pageSetup)),
      updates(Install<FakeUpdateBackend>(services.updates)) {}

}  // namespace platform::testing
