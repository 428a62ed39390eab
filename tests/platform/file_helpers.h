/*
 * Small file helpers for the tests that go through Qt or stat directly, so that results are
 * checked independently of FolderItem's own reading and writing.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <string>

#include "platform/core/folder_item.h"

namespace platform::testing {

inline QString PathOf(const FolderItem& item) {
  return QString::fromStdString(item.NativePath());
}

inline std::string ReadAll(const FolderItem& item) {
  QFile file(PathOf(item));
  // The marker keeps a file that cannot be opened apart from an empty one.
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

// ASSERT macros return from the function, which therefore has to be void.
inline void WriteAll(const FolderItem& item, const std::string& bytes) {
  QFile file(PathOf(item));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// The permission bits, exactly as the file system holds them.
inline unsigned Mode(const FolderItem& item) {
  struct stat st {};
  if (stat(item.NativePath().c_str(), &st) != 0) return 0;
  return st.st_mode & 07777u;
}

// Hidden entries are included so that a leftover temporary file with a leading dot shows up.
inline QStringList Entries(const FolderItem& folder) {
  return QDir(PathOf(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace platform::testing
