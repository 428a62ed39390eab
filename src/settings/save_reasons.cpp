#include "settings/save_reasons.h"

#include "platform/core/text.h"
#include "shell/texts/textos.h"

namespace cyclora::SaveReasons {
namespace {

using Node = platform::FileFault::Node;
using Step = platform::FileFault::Step;

std::string NodeOf(const platform::FileFault& fault) {
  switch (fault.node) {
    case Node::kLinkLoop:
      return Textos::kSettingsLinkLoop();
    case Node::kLinkToNothing:
      return Textos::kSettingsLinkToNothing();
    case Node::kLinkNotFollowed:
      return Fill(Textos::kSettingsLinkNotFollowed(), fault.systemText);
    default:
      break;
  }
  const std::string kind = fault.node == Node::kFolder      ? Textos::kSettingsAFolder()
                           : fault.node == Node::kNamedPipe ? Textos::kSettingsANamedPipe()
                           : fault.node == Node::kSocket    ? Textos::kSettingsASocket()
                           : fault.node == Node::kDevice    ? Textos::kSettingsADevice()
                                                            : Textos::kSettingsASpecialFile();
  return Fill(fault.throughLink ? Textos::kSettingsLinkToNotAFile() : Textos::kSettingsNotAFile(), kind);
}

}  // namespace

std::string Of(const platform::FileFault& fault) {
  // A step without the system's words says what failed, and no more.
  const auto withSystemText = [&fault](const std::string& pattern) {
    return fault.systemText.empty() ? Textos::kSettingsNotWritten() : Fill(pattern, fault.systemText);
  };
  switch (fault.step) {
    case Step::kMakeFolder:
      return Fill(Textos::kSettingsFolderNotMade(), fault.path, fault.systemText);
    case Step::kFolderNameTaken:
      return Fill(Textos::kSettingsFolderNameTaken(), fault.path);
    case Step::kNotARegularFile:
      return NodeOf(fault);
    case Step::kFollowLink:
      return Fill(Textos::kSettingsLinkNotFollowed(), fault.systemText);
    case Step::kCreate:
      return withSystemText(Textos::kSettingsNewFileNotMade());
    case Step::kWrite:
      return withSystemText(Textos::kSettingsWriteFailed());
    case Step::kFlush:
      return withSystemText(Textos::kSettingsFlushFailed());
    case Step::kClose:
      return withSystemText(Textos::kSettingsCloseFailed());
    case Step::kReplace:
      return withSystemText(Textos::kSettingsReplaceFailed());
    case Step::kUnknown:
      break;
  }
  return Textos::kSettingsNotWritten();
}

std::string TooLarge(std::int64_t bytes, std::int64_t most) {
  return Fill(Textos::kSettingsTooLarge(), platform::Str(bytes), platform::Str(most));
}

std::string Fill(const std::string& pattern, const std::string& first, const std::string& second) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[i + 1] == '1' ? first : second;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace cyclora::SaveReasons
