#pragma once

#include <string>

// Every localisable text of the windows. Each function returns the catalog entry of the user's language
// for the key "Textos." + its name, or its built-in English text; the lookup runs anew at every call.
// Line breaks are CRs.
namespace cyclora::Textos {

// Help window: the maker's copyright line.
std::string k013();

// Preferences window.
std::string k200();
std::string k201();
std::string k202();
std::string k203();
std::string k204();
std::string k205();
std::string k207();
std::string k208();

// Main window: month names (ten-character slots), weekday headers, legend, inputs, buttons, panels.
std::string k300();
std::string k301();
std::string k302();
std::string k303();
std::string k304();
std::string k305();
std::string k306();
std::string k307();
std::string k308();
std::string k309();
std::string k310();
std::string k311();
std::string k312();
std::string k313();
std::string k314();
std::string k315();
std::string k316();
std::string k317();
std::string k318();
std::string k319();
std::string k320();
std::string k321();
std::string k322();
std::string k323();
std::string k324();
std::string k325();
std::string k326();
std::string k327();
std::string k328();
std::string k331();
std::string k332();
std::string k333();
std::string k334();
std::string k335();

// Calculate with lengths that give no ovulation day; %1 is the longest cycle that is calculated.
std::string kNoOvulationDay();

// The way out: a settings file that could not be written; %1 is the file's path, %2 what failed. The first
// when a settings file stays at the path, the second when there is none; the third is what failed when the
// file there could not be read at the start.
std::string kSettingsNotSaved();
std::string kSettingsNotSavedNoFile();
std::string kSettingsFileUnread();
// What else failed (%1: the system's own error text, unless said otherwise).
std::string kSettingsNoFolder();
std::string kSettingsValueNotStored();
std::string kSettingsTooLarge();         // %1 the bytes the file would take, %2 the most it may
std::string kSettingsFolderNotMade();    // %1 the folder
std::string kSettingsFolderNameTaken();  // %1 the folder
std::string kSettingsNotAFile();         // %1 what is there, one of the five below
std::string kSettingsLinkToNotAFile();   // %1 what the link leads to, one of the five below
std::string kSettingsAFolder();
std::string kSettingsANamedPipe();
std::string kSettingsASocket();
std::string kSettingsADevice();
std::string kSettingsASpecialFile();
std::string kSettingsLinkLoop();
std::string kSettingsLinkToNothing();
std::string kSettingsLinkNotFollowed();
std::string kSettingsNewFileNotMade();
std::string kSettingsWriteFailed();
std::string kSettingsFlushFailed();
std::string kSettingsCloseFailed();
std::string kSettingsReplaceFailed();
std::string kSettingsNotWritten();  // when nothing more is known

// Help window: title, comma-separated topics, close button.
std::string k500();
std::string k501();
std::string k502();

// Help tags of the main window and the mini calendar's instruction.
std::string k904();
std::string k908();
std::string k909();
std::string k910();
std::string k911();
std::string k915();

// Help pages (HTML). Pages 08 to 10 are an unfilled template that no topic opens.
std::string kayuda00();
std::string kayuda01();
std::string kayuda02();
std::string kayuda04();
std::string kayuda05();
std::string kayuda06();
std::string kayuda08();
std::string kayuda09();
std::string kayuda10();

// About box.
std::string kAppAboutBoxDescription();
std::string kAppAboutBoxCredits();

// The name of month m (1 to 12): the ten characters of k300 from position (m - 1) * 10 + 1, fewer where
// the text ends first, without trailing blanks. Cut by position, so a translation keeps the slot layout.
// A month outside 1 to 12 has no slot and gives "".
std::string MonthName(int m);

}  // namespace cyclora::Textos
