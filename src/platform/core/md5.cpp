/*
 * Hashes through Qt in one call; the result is raw bytes, not hexadecimal digits.
 */
#include "platform/core/md5.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace platform {

std::string Md5(std::string_view bytes) {
  const QByteArray digest = QCryptographicHash::hash(
      QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Md5);
  return digest.toStdString();
}

}  // namespace platform
