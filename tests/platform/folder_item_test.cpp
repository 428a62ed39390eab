/*
 * Pins down how FolderItem names, looks at, creates, replaces and deletes things on a real file
 * system, and how the special folders come from the running program's services. Most tests use a
 * fixture with its own temporary folder, make nodes in it, act through FolderItem and then read
 * the result back by path. Replacement is the central thread: CreateBinaryFile gives a stream
 * whose bytes take the target's name only at Close, so the tests compare contents, modes and
 * folder entries before and after each step. Tests that need process-wide limits or dropped
 * privileges do that part in a child process.
 */
#include "platform/core/folder_item.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <vector>

#include "child_process.h"
#include "file_helpers.h"
#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"
#include "special_files.h"

namespace platform {
namespace {

using testing::Entries;
using testing::Mode;
using testing::ReadAll;
using testing::WriteAll;

// Googletest builds a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir removes with its contents afterwards.
class FolderItemTest : public ::testing::Test {
 protected:
  FolderItemPtr Folder() const { return FolderItem::At(dir_.path().toStdString()); }
  // Gives an item for the name whether or not anything is there, and creates nothing on disk. The
  // result is null for a name that Child refuses, so tests pass single path components.
  FolderItemPtr File(const std::string& name) const { return Folder()->Child(name); }

 private:
  QTemporaryDir dir_;
};

TEST_F(FolderItemTest, ChildrenWithBlanksAreItemsWhetherTheyExistOrNot) {
  for (const std::string name : {"com.tenbex Prefs", "Picture 6.png"}) {
    SCOPED_TRACE(name);
    // The same item is kept across the write below, so Exists has to ask the disk again instead of
    // remembering its first answer.
    FolderItemPtr child = Folder()->Child(name);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->Exists());
    EXPECT_EQ(child->Name(), name);
    EXPECT_EQ(child->NativePath(), Folder()->NativePath() + "/" + name);
    EXPECT_EQ(child->Parent()->NativePath(), Folder()->NativePath());

    WriteAll(*child, "bytes");
    EXPECT_TRUE(child->Exists());
    EXPECT_FALSE(child->IsDirectory());
    BinaryStreamPtr stream = child->OpenAsBinaryFile();
    ASSERT_NE(stream, nullptr);
    // The count is an upper limit: asking for 100 bytes of a 5-byte file gives the 5.
    EXPECT_EQ(stream->Read(100), "bytes");
  }
}

TEST_F(FolderItemTest, ChildIsNilForNamesThatAreNotOnePathComponent) {
  // Each of these would lead to something other than a direct child: the folder itself, its
  // parent, a deeper level or an unrelated absolute path.
  for (const std::string name : {"", ".", "..", "a/b", "/etc"}) {
    EXPECT_EQ(Folder()->Child(name), nullptr) << '"' << name << '"';
  }
}

TEST(FolderItem, PathsAreCleanAndParentIsNilOnlyAtTheRoot) {
  // "." and the doubled slash vanish, "doc/.." cancels out and the trailing slash goes, which
  // leaves /usr/share/doc.
  FolderItemPtr item = FolderItem::At("/usr/./share//doc/../doc/");
  std::vector<std::string> chain;
  // The loop ends only because the root's Parent is null; a root that was its own parent would
  // keep it running.
  for (; item != nullptr; item = item->Parent()) chain.push_back(item->NativePath());
  EXPECT_EQ(chain, (std::vector<std::string>{"/usr/share/doc", "/usr/share", "/usr", "/"}));
  EXPECT_EQ(FolderItem::At("/")->Name(), "");
  // The root already ends in a slash, so joining must not give "//tmp".
  EXPECT_EQ(FolderItem::At("/")->Child("tmp")->NativePath(), "/tmp");
  // An empty path means the working folder here, whereas FromSaveInfo answers null for one.
  EXPECT_EQ(FolderItem::At("")->NativePath(), QDir::currentPath().toStdString());
}

TEST_F(FolderItemTest, OpenAsBinaryFileIsNilWhenTheFileCannotBeOpened) {
  EXPECT_EQ(File("missing")->OpenAsBinaryFile(), nullptr);
  // The argument asks for write access, which still requires an existing file.
  EXPECT_EQ(File("missing")->OpenAsBinaryFile(true), nullptr) << "opening never creates the file";
  EXPECT_FALSE(File("missing")->Exists());
  ASSERT_TRUE(File("folder")->CreateAsFolder());
  EXPECT_EQ(File("folder")->OpenAsBinaryFile(), nullptr);
}

TEST_F(FolderItemTest, SaveInfoIsTheAbsolutePathInUtf8) {
  // \xC3\xB1 is one letter in two UTF-8 bytes. The escape ends there because the "o" after it is
  // no hex digit; a letter from a to f would be read as part of it.
  FolderItemPtr item = File("A\xC3\xB1o 6.png");
  EXPECT_EQ(item->GetSaveInfo(), item->NativePath());
  FolderItemPtr back = FolderItem::FromSaveInfo(item->GetSaveInfo());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->NativePath(), item->NativePath());
  EXPECT_EQ(back->Name(), "A\xC3\xB1o 6.png");
  EXPECT_EQ(FolderItem::FromSaveInfo(""), nullptr);
  // A relative name is refused, since what it leads to would depend on the working folder at the
  // time it is read back.
  EXPECT_EQ(FolderItem::FromSaveInfo("relative/name"), nullptr);
}

TEST_F(FolderItemTest, DeleteRemovesAFileOrAnEmptyFolder) {
  WriteAll(*File("file"), "x");
  EXPECT_TRUE(File("file")->Delete());
  EXPECT_FALSE(File("file")->Exists());
  ASSERT_TRUE(File("full")->CreateAsFolder());
  WriteAll(*File("full")->Child("inside"), "x");
  // Delete does not descend: a folder with something in it stays, contents included, until the
  // caller has emptied it.
  EXPECT_FALSE(File("full")->Delete());
  EXPECT_TRUE(File("full")->Child("inside")->Exists());
  EXPECT_TRUE(File("full")->Child("inside")->Delete());
  EXPECT_TRUE(File("full")->Delete());
  // True means that nothing is left under the name, not that something was removed, so a missing
  // item counts as success.
  EXPECT_TRUE(File("never there")->Delete());
}

TEST_F(FolderItemTest, CreateAsFolderMakesEveryMissingLevelOwnerOnly) {
  FolderItemPtr deep = File("a")->Child("b")->Child("c");
  ASSERT_TRUE(deep->CreateAsFolder());
  for (FolderItemPtr level : {File("a"), File("a")->Child("b"), deep}) {
    EXPECT_TRUE(level->IsDirectory());
    // The levels made on the way get the same mode as the last one; otherwise a and b could be
    // open to others while only c was closed.
    EXPECT_EQ(Mode(*level), 0700u) << level->NativePath();
  }
  EXPECT_TRUE(deep->CreateAsFolder()) << "an existing folder is fine";
  WriteAll(*File("plain"), "x");
  EXPECT_FALSE(File("plain")->CreateAsFolder());
  FileFault fault;
  // Two levels are missing below a plain file. The fault names the level that blocks the way,
  // plain, and not the deeper folder that was asked for.
  EXPECT_FALSE(File("plain")->Child("below")->Child("deeper")->CreateAsFolder(&fault));
  EXPECT_EQ(fault.step, FileFault::Step::kFolderNameTaken);
  EXPECT_EQ(fault.path, File("plain")->NativePath()) << "the folder that could not be made";
}

TEST_F(FolderItemTest, ACreatedFileTakesTheOldOnesPlaceOnlyAtClose) {
  FolderItemPtr prefs = File("com.tenbex Prefs");
  WriteAll(*prefs, "old");
  {
    // The inner scope destroys this stream without a Close, which must discard what was written to
    // it.
    BinaryStreamPtr dropped = prefs->CreateBinaryFile("????");
    dropped->Write("new, never closed");
    EXPECT_EQ(ReadAll(*prefs), "old");
  }
  EXPECT_EQ(ReadAll(*prefs), "old");
  EXPECT_EQ(Entries(*Folder()), QStringList{"com.tenbex Prefs"}) << "no temporary file is left behind";

  BinaryStreamPtr stream = prefs->CreateBinaryFile("????");
  stream->Write("new");
  // Between Write and Close a reader still sees the complete old file, never a part of the new
  // one.
  EXPECT_EQ(ReadAll(*prefs), "old");
  stream->Close();
  EXPECT_EQ(ReadAll(*prefs), "new");
  EXPECT_NO_THROW(stream->Close()) << "a second Close does nothing";
  // A closed stream refuses further bytes with an exception, so late data cannot get lost
  // silently.
  EXPECT_THROW(stream->Write("more"), IOException);
  EXPECT_EQ(Entries(*Folder()), QStringList{"com.tenbex Prefs"});
}

TEST_F(FolderItemTest, ACreatedFileIsOwnerOnlyAlsoWhenItReplacesAnOpenOne) {
  WriteAll(*File("loose"), "old");
  // Gives the old file mode 0644. The replacement must end at 0600, so the mode is not carried
  // over from the file it replaces.
  ASSERT_TRUE(QFile::setPermissions(testing::PathOf(*File("loose")), QFile::ReadOwner | QFile::WriteOwner |
                                                                         QFile::ReadGroup |
                                                                         QFile::ReadOther));
  for (const std::string name : {"new", "loose"}) {
    BinaryStreamPtr stream = File(name)->CreateBinaryFile("????");
    stream->Write("health data");
    stream->Close();
    EXPECT_EQ(Mode(*File(name)), 0600u) << name;
  }
}

// Root ignores permission bits, so the failures come from paths that cannot be files.
TEST_F(FolderItemTest, AFileThatCannotBeCreatedRaisesIOExceptionAndLosesNothing) {
  WriteAll(*File("plain"), "old");
  ASSERT_TRUE(File("folder")->CreateAsFolder());
  WriteAll(*File("folder")->Child("kept"), "kept");
  // The first target lies below a plain file and the second is itself a folder. Both fail already
  // at creation, before there is a stream to write to.
  for (FolderItemPtr target : {File("plain")->Child("child"), File("folder")}) {
    EXPECT_THROW(target->CreateBinaryFile("????"), IOException) << target->NativePath();
  }
  EXPECT_EQ(ReadAll(*File("plain")), "old");
  EXPECT_EQ(ReadAll(*File("folder")->Child("kept")), "kept");
  EXPECT_EQ(Entries(*Folder()), (QStringList{"folder", "plain"}));
}

// A pipe must not hang the open, and a device must never be opened or replaced by a file; links to such
// nodes stand for them.
TEST_F(FolderItemTest, NothingButARegularFileIsOpenedOrReplaced) {
  // make puts the node in place, type is what NodeType must still report at the end, and why is
  // the middle of the exception's message. Link targets are relative, so they resolve in the
  // folder that holds the link. NodeType gives "link to nothing" for the dangling link and the
  // loop alike; only the message tells those two apart.
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    const char* type;
    const char* why;
  } cases[] = {
      {"folder", testing::MakeFolder, "folder", "it is a folder"},
      {"fifo", testing::MakeFifo, "fifo", "it is a named pipe"},
      {"socket", testing::MakeSocket, "socket", "it is a socket"},
      {"link to fifo", [](const std::string& path) { testing::MakeLink("fifo", path); }, "link to fifo",
       "it is a link to a named pipe"},
      {"link to socket", [](const std::string& path) { testing::MakeLink("socket", path); }, "link to socket",
       "it is a link to a socket"},
      {"link to folder", [](const std::string& path) { testing::MakeLink("folder", path); }, "link to folder",
       "it is a link to a folder"},
      {"link to nothing", [](const std::string& path) { testing::MakeLink("missing", path); },
       "link to nothing", "it is a link to nothing"},
      {"link in a loop", [](const std::string& path) { testing::MakeLink("link in a loop", path); },
       "link to nothing", "it is a link that leads round in a loop"},
  };
  for (const auto& c : cases) c.make(File(c.name)->NativePath());
  // Taken after all the nodes are made, so a leftover temporary file or a vanished node changes
  // the list.
  const QStringList before = Entries(*Folder());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FolderItemPtr item = File(c.name);
    for (const bool write : {false, true}) {
      // Opening a pipe can wait for its other end, so the open runs under a time limit. The lambda
      // captures by value, so an open that is still blocked when the test gives up keeps hold of
      // its own item.
      auto opened = testing::Promptly([item, write] { return item->OpenAsBinaryFile(write); });
      ASSERT_TRUE(opened.has_value()) << "the open blocked";
      EXPECT_EQ(opened->get(), nullptr);
    }
    // Caught by hand instead of with EXPECT_THROW because the text of the exception is checked
    // too.
    try {
      item->CreateBinaryFile("????");
      ADD_FAILURE() << "a replacement was created";
    } catch (const IOException& e) {
      EXPECT_EQ(e.Message(), "Cannot replace " + item->NativePath() + ": " + c.why + ", not a regular file.");
    }
    // The list of names alone would not notice a node replaced by a regular file of the same name;
    // the type does.
    EXPECT_EQ(testing::NodeType(item->NativePath()), c.type);
  }
  EXPECT_EQ(Entries(*Folder()), before) << "nothing was replaced or left behind";
}

TEST_F(FolderItemTest, ThroughALinkTheTargetIsReadAndReplacedAndTheLinkStays) {
  ASSERT_TRUE(File("elsewhere")->CreateAsFolder());
  const FolderItemPtr target = File("elsewhere")->Child("target");
  WriteAll(*target, "old");
  testing::MakeLink(target->NativePath(), File("link")->NativePath());
  EXPECT_EQ(File("link")->OpenAsBinaryFile()->Read(100), "old");
  BinaryStreamPtr stream = File("link")->CreateBinaryFile("????");
  stream->Write("new");
  stream->Close();
  // Replacing the name itself would have turned the link into a regular file and left the target
  // with the old bytes.
  EXPECT_EQ(testing::NodeType(File("link")->NativePath()), "link to file");
  EXPECT_EQ(ReadAll(*target), "new");
  EXPECT_EQ(Mode(*target), 0600u);
  // Both folders are listed, since a temporary file could have been left beside the link or beside
  // the target.
  EXPECT_EQ(Entries(*Folder()), (QStringList{"elsewhere", "link"}));
  EXPECT_EQ(Entries(*File("elsewhere")), QStringList{"target"});
}

TEST_F(FolderItemTest, ACommitThatFailsRaisesIOExceptionAndLeavesWhatWasThere) {
  // The name is still free at this point, so creating and writing succeed and the conflict can
  // only surface at Close.
  BinaryStreamPtr stream = File("target")->CreateBinaryFile("????");
  stream->Write("new");
  // Something else takes the name before the replacement can: a folder that cannot be replaced.
  ASSERT_TRUE(File("target")->CreateAsFolder());
  WriteAll(*File("target")->Child("kept"), "kept");
  EXPECT_THROW(stream->Close(), IOException);
  EXPECT_EQ(ReadAll(*File("target")->Child("kept")), "kept");
  EXPECT_EQ(Entries(*Folder()), QStringList{"target"}) << "the failed replacement is removed";
}

// A full disk, a quota or a file size limit: the old file stays byte for byte, whether the failing write is
// the first or comes after others, and whatever the caller does next.
TEST_F(FolderItemTest, AWriteThatFailsDiscardsTheReplacementAndKeepsTheOldFile) {
  // With a limit of 8 bytes the single 10-byte write fails at once. In the second case 4 and 8
  // bytes still fit, and the third write would reach 10. In both cases the last write is the
  // failing one, which is what the count in done is compared with.
  const std::vector<std::vector<std::string>> cases = {{"0123456789"}, {"0123", "4567", "89"}};
  // Written once for both cases, so the second also depends on the first having left the old file
  // in place.
  WriteAll(*File("target"), "old");
  for (const auto& writes : cases) {
    // The limit holds for the whole process, so it is set in a child and the other tests keep
    // writing without it.
    testing::InChild([&] {
      testing::LimitFileSize(8);
      BinaryStreamPtr stream = File("target")->CreateBinaryFile("????");
      std::size_t done = 0;
      for (; done < writes.size(); ++done) {
        try {
          stream->Write(writes[done]);
        } catch (const IOException& e) {
          EXPECT_EQ(e.Message(), "Writing " + File("target")->NativePath() + " failed: File too large.");
          break;
        }
      }
      EXPECT_EQ(done, writes.size() - 1) << "the write that crosses the limit fails";
      EXPECT_EQ(Entries(*Folder()), QStringList{"target"}) << "the new file is gone at once";
      // A failed write leaves the stream unusable. The first Close still reports the failure, so a
      // caller that swallowed the exception from Write learns that nothing was saved; after that
      // the stream counts as closed.
      EXPECT_THROW(stream->Write("more"), IOException);
      EXPECT_THROW(stream->Close(), IOException) << "nothing is put in place";
      EXPECT_NO_THROW(stream->Close()) << "a second Close does nothing";
      EXPECT_EQ(ReadAll(*File("target")), "old");
    });
  }
}

// Paths are the file system's bytes: a name that is no UTF-8 is made, found and read as it is.
TEST_F(FolderItemTest, PathsKeepTheirBytes) {
  // Neither byte can occur in UTF-8, so any conversion to text and back on the way would change
  // the name.
  const std::string name = "\xff\xfe";
  const FolderItemPtr folder = Folder()->Child(name);
  EXPECT_EQ(folder->NativePath(), Folder()->NativePath() + "/" + name);
  EXPECT_EQ(folder->Name(), name);
  // Cleaning a path works on the bytes as well: "/./x/.." is dropped and the name before it stays
  // untouched.
  EXPECT_EQ(FolderItem::At(folder->NativePath() + "/./x/..")->NativePath(), folder->NativePath());
  ASSERT_TRUE(folder->CreateAsFolder());
  struct stat node {};
  // Looked up by a path spelled out here, so a name that FolderItem altered the same way in both
  // directions would still be noticed.
  ASSERT_EQ(lstat((Folder()->NativePath() + "/\xff\xfe").c_str(), &node), 0) << "made under its own bytes";
  EXPECT_TRUE(S_ISDIR(node.st_mode));
  BinaryStreamPtr stream = folder->Child(name)->CreateBinaryFile("????");
  stream->Write("bytes");
  stream->Close();
  EXPECT_TRUE(folder->Child(name)->IsRegularFile());
  EXPECT_EQ(folder->Child(name)->OpenAsBinaryFile()->Read(100), "bytes");
  EXPECT_EQ(folder->Child(name)->Parent()->NativePath(), folder->NativePath());
  // Qt cannot name these: removed here, by their bytes, or the temporary folder would stay.
  EXPECT_TRUE(folder->Child(name)->Delete());
  EXPECT_TRUE(folder->Delete());
}

TEST(SpecialFolders, ComeFromTheFoldersService) {
  // No ProgramContext exists yet, so there is no folders service to ask, and the answer is null
  // instead of a failure.
  EXPECT_EQ(SpecialFolder::Preferences(), nullptr) << "no running program";
  EXPECT_EQ(GetApplicationBundleResources(), nullptr);

  testing::FakeServices fakes;
  // The reference is taken before the services move into the context. Through it the test goes on
  // changing the folders that the lookups below see.
  testing::TempFolders& folders = *fakes.folders;
  ProgramContext context(std::move(fakes.services));
  FolderItemPtr prefs = SpecialFolder::Preferences();
  ASSERT_NE(prefs, nullptr);
  EXPECT_TRUE(prefs->IsDirectory());
  EXPECT_EQ(Mode(*prefs), 0700u);
  EXPECT_EQ(prefs->Parent()->NativePath(), folders.Root()->NativePath());

  folders.PutPicture("Picture 6.png", QImage(4, 3, QImage::Format_ARGB32));
  folders.PutPicture("REFLeftPic.gif", QImage(5, 2, QImage::Format_ARGB32));
  for (const char* name : {"Picture 6.png", "REFLeftPic.gif"}) {
    QImage read(testing::PathOf(*GetApplicationBundleResources()->Child(name)));
    EXPECT_FALSE(read.isNull()) << name;
  }
  // Taking away one picture leaves the resource folder itself available; SetHasResources(false)
  // below makes the whole folder null.
  folders.Remove("Picture 6.png");
  EXPECT_FALSE(GetApplicationBundleResources()->Child("Picture 6.png")->Exists());
  folders.SetHasResources(false);
  EXPECT_EQ(GetApplicationBundleResources(), nullptr);
  folders.SetHasResources(true);
  // Switching the folder off and on again keeps what was put in it.
  EXPECT_TRUE(GetApplicationBundleResources()->Child("REFLeftPic.gif")->Exists());
  EXPECT_TRUE(folders.Executable()->Parent()->IsDirectory());
}

// Only a plain absence is "nothing": a path that cannot be looked at may hide the user's file.
TEST_F(FolderItemTest, LookTellsAbsenceFromAPathThatCannotBeLookedAt) {
  using Sight = FolderItem::Sight;
  WriteAll(*File("file"), "x");
  ASSERT_TRUE(File("locked")->CreateAsFolder());
  WriteAll(*File("locked")->Child("file"), "x");
  testing::MakeLink(File("file")->NativePath(), File("to file")->NativePath());
  testing::MakeLink(File("missing")->NativePath(), File("to nothing")->NativePath());
  testing::MakeLink(File("loop")->NativePath(), File("loop")->NativePath());
  testing::MakeLink(File("locked")->Child("file")->NativePath(), File("into locked")->NativePath());
  // A name below a plain file is a plain absence, as nothing can be there. A dangling link and a
  // loop are kOther, because the link itself occupies the name. Inside the locked folder even a
  // missing name is kUnknown, since the lookup is refused before it can tell, and a link leading
  // in there shares that answer.
  const struct {
    FolderItemPtr item;
    Sight sight;
  } cases[] = {
      {File("file"), Sight::kRegularFile},
      {File("to file"), Sight::kRegularFile},
      {File("missing"), Sight::kNothing},
      {File("file")->Child("below"), Sight::kNothing},
      {File("locked"), Sight::kOther},
      {File("to nothing"), Sight::kOther},
      {File("loop"), Sight::kOther},
      {File("locked")->Child("file"), Sight::kUnknown},
      {File("locked")->Child("missing"), Sight::kUnknown},
      {File("into locked"), Sight::kUnknown},
  };
  // Done only after the file inside and the links exist, as nothing can be made in the folder once
  // its search bit is gone.
  ASSERT_EQ(chmod(File("locked")->NativePath().c_str(), 0600), 0);  // readable, not searchable
  testing::InChild([&cases] {
    // Root passes over permission bits, which would make the locked cases visible. The privilege
    // is given up in a child so that the test process keeps it.
    testing::DropFileOverride();
    for (const auto& c : cases) EXPECT_EQ(c.item->Look(), c.sight) << c.item->NativePath();
  });
  // Put back so that the temporary folder can be emptied when the fixture ends.
  ASSERT_EQ(chmod(File("locked")->NativePath().c_str(), 0700), 0);
}

// A path from the environment is the system's to resolve: ".." after a link leads from the link's target.
TEST_F(FolderItemTest, APathTakenAsGivenLeadsWhereTheSystemTakesIt) {
  ASSERT_TRUE(File("real")->Child("sub")->CreateAsFolder());
  // lnk leads to real/sub, so for the system lnk/.. is real and the path below ends at real/cfg.
  // Cleaning it as text would cancel "lnk/.." and give cfg beside the link, a different folder.
  testing::MakeLink(File("real")->Child("sub")->NativePath(), File("lnk")->NativePath());
  const FolderItemPtr config = FolderItem::AsGiven(Folder()->NativePath() + "/lnk/../cfg//");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->NativePath(), Folder()->NativePath() + "/lnk/../cfg") << "only trailing slashes go";
  ASSERT_TRUE(config->CreateAsFolder());
  WriteAll(*config->Child("file"), "x");
  // Read back through the direct path, which proves where the folder was really made.
  EXPECT_EQ(ReadAll(*File("real")->Child("cfg")->Child("file")), "x");
  EXPECT_FALSE(File("cfg")->Exists());
  // Going down and up again returns the path as it was given, with its ".." still in place.
  EXPECT_EQ(config->Child("file")->Parent()->NativePath(), config->NativePath());
  EXPECT_EQ(FolderItem::AsGiven("relative/cfg"), nullptr);
  // The root's only slash is the path itself and must not be stripped as a trailing one.
  EXPECT_EQ(FolderItem::AsGiven("/")->NativePath(), "/");
}

}  // namespace
}  // namespace platform
