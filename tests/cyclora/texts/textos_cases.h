/*
 * Lists the parameterless text functions as data, so that a test can go through them in a loop and
 * compare each with its catalog entry. The test puts the prefix "Textos." before the name to form
 * the catalog key, and the flag tells it whether an entry has to be there. The list is kept by
 * hand: a text function without a row here is not covered by such a loop.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/texts/textos.h"

namespace cyclora::testing {

// Every constant of the text table with its name; `window` marks the texts that the Spanish catalog
// translates (all but the help pages, the credits and the copyright line).
struct TextConstant {
  // Has to match the function's spelling exactly, since it becomes part of the key: k318 is looked
  // up as Textos.k318. The compiler does not compare it with the function beside it.
  const char* name;
  // A pointer to the function and not its text, so the text is fetched at each call and follows
  // the catalog in use then: k318 gives "Evitar embarazo" once the Spanish catalog is installed. A
  // function with a parameter, such as MonthName, does not fit this type.
  std::string (*value)();
  // True requires an entry that differs from the built-in text; false requires that there is no
  // entry at all.
  bool window;
};

// Builds a new vector at each call; inline lets several test files include the definition.
inline std::vector<TextConstant> AllTextConstants() {
  namespace T = cyclora::Textos;
  // A wrong flag fails either way: k200 marked false would fail for having an entry, kayuda04
  // marked true for having none.
  return {
      {"k013", T::k013, false},
      {"k200", T::k200, true},
      {"k201", T::k201, true},
      {"k202", T::k202, true},
      {"k203", T::k203, true},
      {"k204", T::k204, true},
      {"k205", T::k205, true},
      {"k207", T::k207, true},
      {"k208", T::k208, true},
      {"k300", T::k300, true},
      {"k301", T::k301, true},
      {"k302", T::k302, true},
      {"k303", T::k303, true},
      {"k304", T::k304, true},
      {"k305", T::k305, true},
      {"k306", T::k306, true},
      {"k307", T::k307, true},
      {"k308", T::k308, true},
      {"k309", T::k309, true},
      {"k310", T::k310, true},
      {"k311", T::k311, true},
      {"k312", T::k312, true},
      {"k313", T::k313, true},
      {"k314", T::k314, true},
      {"k315", T::k315, true},
      {"k316", T::k316, true},
      {"k317", T::k317, true},
      {"k318", T::k318, true},
      {"k319", T::k319, true},
      {"k320", T::k320, true},
      {"k321", T::k321, true},
      {"k322", T::k322, true},
      {"k323", T::k323, true},
      {"k324", T::k324, true},
      {"k325", T::k325, true},
      {"k326", T::k326, true},
      {"k327", T::k327, true},
      {"k328", T::k328, true},
      {"k331", T::k331, true},
      {"k332", T::k332, true},
      {"k333", T::k333, true},
      {"k334", T::k334, true},
      {"k335", T::k335, true},
      {"kNoOvulationDay", T::kNoOvulationDay, true},
      {"kSettingsNotSaved", T::kSettingsNotSaved, true},
      {"kSettingsNotSavedNoFile", T::kSettingsNotSavedNoFile, true},
      {"kSettingsFileUnread", T::kSettingsFileUnread, true},
      {"kSettingsNoFolder", T::kSettingsNoFolder, true},
      {"kSettingsValueNotStored", T::kSettingsValueNotStored, true},
      {"kSettingsTooLarge", T::kSettingsTooLarge, true},
      {"kSettingsFolderNotMade", T::kSettingsFolderNotMade, true},
      {"kSettingsFolderNameTaken", T::kSettingsFolderNameTaken, true},
      {"kSettingsNotAFile", T::kSettingsNotAFile, true},
      {"kSettingsLinkToNotAFile", T::kSettingsLinkToNotAFile, true},
      {"kSettingsAFolder", T::kSettingsAFolder, true},
      {"kSettingsANamedPipe", T::kSettingsANamedPipe, true},
      {"kSettingsASocket", T::kSettingsASocket, true},
      {"kSettingsADevice", T::kSettingsADevice, true},
      {"kSettingsASpecialFile", T::kSettingsASpecialFile, true},
      {"kSettingsLinkLoop", T::kSettingsLinkLoop, true},
      {"kSettingsLinkToNothing", T::kSettingsLinkToNothing, true},
      {"kSettingsLinkNotFollowed", T::kSettingsLinkNotFollowed, true},
      {"kSettingsNewFileNotMade", T::kSettingsNewFileNotMade, true},
      {"kSettingsWriteFailed", T::kSettingsWriteFailed, true},
      {"kSettingsFlushFailed", T::kSettingsFlushFailed, true},
      {"kSettingsCloseFailed", T::kSettingsCloseFailed, true},
      {"kSettingsReplaceFailed", T::kSettingsReplaceFailed, true},
      {"kSettingsNotWritten", T::kSettingsNotWritten, true},
      {"k500", T::k500, true},
      {"k501", T::k501, true},
      {"k502", T::k502, true},
      {"k904", T::k904, true},
      {"k908", T::k908, true},
      {"k909", T::k909, true},
      {"k910", T::k910, true},
      {"k911", T::k911, true},
      {"k915", T::k915, true},
      {"kayuda00", T::kayuda00, false},
      {"kayuda01", T::kayuda01, false},
      {"kayuda02", T::kayuda02, false},
      {"kayuda04", T::kayuda04, false},
      {"kayuda05", T::kayuda05, false},
      {"kayuda06", T::kayuda06, false},
      {"kayuda08", T::kayuda08, false},
      {"kayuda09", T::kayuda09, false},
      {"kayuda10", T::kayuda10, false},
      {"kAppAboutBoxDescription", T::kAppAboutBoxDescription, true},
      {"kAppAboutBoxCredits", T::kAppAboutBoxCredits, false},
  };
}

}  // namespace cyclora::testing
