/*
 * Supplies the short texts of the windows and the phrases for settings that could not be saved.
 * The functions that hold a text pass a key and the English wording to Localized, which puts
 * "Textos." before the key and asks the platform layer for the user's language. Nothing is kept
 * between calls, so a caller gets a fresh string of its own. Some texts are templates whose %1 and
 * %2 the caller fills in, and some are fragments made to go inside those templates. MonthName is
 * the exception: it cuts its result out of k300.
 */
#include "shell/texts/textos.h"

#include "platform/core/text.h"

#include "shell/texts/textos_lookup.h"

namespace cyclora::Textos {

using detail::Localized;

std::string k013() {
  return Localized("k013", "© 2025, 2026 by Quillmark");
}

std::string k200() {
  return Localized("k200", "Preferences");
}
std::string k201() {
  return Localized("k201", "Menses Average Length");
}
std::string k202() {
  return Localized("k202", "Fertile Days");
}
std::string k203() {
  return Localized("k203", "Pre-ovulation");
}
std::string k204() {
  return Localized("k204", "Post-ovulation");
}
std::string k205() {
  return Localized("k205", "Show disclaimer at startup");
}
// The number is only part of the catalog key, and nothing here counts through the keys. Gaps such
// as the one before this entry are therefore harmless, while renumbering an entry would detach it
// from its translations.
std::string k207() {
  return Localized("k207", "Enable help tips ballons");
}
std::string k208() {
  return Localized("k208", "Check for updates at startup");
}

// Twelve names in slots of ten characters, padded with blanks. The two literals join without a
// separator, so the blanks after "August" are needed: they fill the eighth slot and let
// "September" start at position 81. The last slot may be short, as "December" with its eight
// characters is.
std::string k300() {
  return Localized("k300",
                   "January   February  March     April     May       June      July      August    "
                   "September October   November  December");
}
// The weekday headers run from Sunday (k301) to Saturday (k307), one key each, so unlike the month
// names they need no padding.
std::string k301() {
  return Localized("k301", "Sun");
}
std::string k302() {
  return Localized("k302", "Mon");
}
std::string k303() {
  return Localized("k303", "Tue");
}
std::string k304() {
  return Localized("k304", "Wed");
}
std::string k305() {
  return Localized("k305", "Thu");
}
std::string k306() {
  return Localized("k306", "Fri");
}
std::string k307() {
  return Localized("k307", "Sat");
}
std::string k308() {
  return Localized("k308", "Legend");
}
std::string k309() {
  return Localized("k309", "Today");
}
std::string k310() {
  return Localized("k310", "Menses");
}
std::string k311() {
  return Localized("k311", "Ovulation");
}
std::string k312() {
  return Localized("k312", "Fertile day");
}
std::string k313() {
  return Localized("k313", "Sex");
}
std::string k314() {
  return Localized("k314", "Sex for Boy");
}
std::string k315() {
  return Localized("k315", "Sex for Girl");
}
std::string k316() {
  return Localized("k316", "Avoid Sex (Unprotected)");
}
std::string k317() {
  return Localized("k317", "I want to");
}
std::string k318() {
  return Localized("k318", "Avoid Pregnancy");
}
std::string k319() {
  return Localized("k319", "Conceive Child");
}
std::string k320() {
  return Localized("k320", "Conceive a Boy");
}
std::string k321() {
  return Localized("k321", "Conceive a Girl");
}
std::string k322() {
  return Localized("k322", "Calculate");
}
std::string k323() {
  return Localized("k323", "Help");
}
// Has the same English as k200 but a key of its own, so the button and the other window's text can
// be translated differently. k323 and k500 are such a pair too.
std::string k324() {
  return Localized("k324", "Preferences");
}
std::string k325() {
  return Localized("k325", "About");
}
std::string k326() {
  return Localized("k326", "Date of Last Menstruation");
}
std::string k327() {
  return Localized("k327", "Average Cycle Length");
}
std::string k328() {
  return Localized("k328", "Luteal Phase Length");
}
// One paragraph without line breaks. The blank that ends each of the first three literals keeps
// the words on either side of the join apart.
std::string k331() {
  return Localized("k331",
                   "The results of this program's calculations must be used only as a reference. Due to the "
                   "diferences in the duration of every woman phase of her cycle, we may not guaranteed or "
                   "endorsed the results based on information not certified by a specialist. Please, always "
                   "consult your doctor about the correct use of this useful software tool.");
}
std::string k332() {
  return Localized("k332", "Always show this alert.");
}
std::string k333() {
  return Localized("k333", "Agree");
}
// The breaks are written as \r, and a pair of them leaves an empty line between the steps.
std::string k334() {
  return Localized("k334",
                   "Quick Start!\r"
                   "\r"
                   "  1 - Enter the date of your last menstruation and verify the other data.\r"
                   "\r"
                   "  2 - Select what you wish to calculate\r"
                   "\r"
                   "  3 - Click on Calculate!");
}
std::string k335() {
  return Localized("k335", "Ok");
}

// %1 is left for the caller to fill, so the limit is not fixed in the text. By the rule stated
// here a cycle of 28 days goes with a luteal phase of 1 to 27 days; 28 is refused.
std::string kNoOvulationDay() {
  return Localized("kNoOvulationDay",
                   "These lengths give no ovulation day, so no plan is shown. The average cycle length must "
                   "be a whole number of days from 1 to %1, and the luteal phase length a whole number of "
                   "days, at least 1 and shorter than the cycle.");
}

// The template supplies the full stop after %2, which is why SaveFailedText strips trailing full
// stops and blanks from the reason first: "disk full." goes in as "disk full". A translation has
// to keep both markers, or the path or the reason is lost from the message.
std::string kSettingsNotSaved() {
  return Localized("kSettingsNotSaved",
                   "Your settings could not be saved to “%1”: %2. The previous settings file is kept.");
}
std::string kSettingsNotSavedNoFile() {
  return Localized("kSettingsNotSavedNoFile", "Your settings could not be saved to “%1”: %2.");
}
// This and the reasons below are put in at %2, after a colon. They therefore start in lower case
// and end without a full stop, and "it" or "they" refers back to the file or the settings named
// before the colon.
std::string kSettingsFileUnread() {
  return Localized("kSettingsFileUnread",
                   "the file there could not be read when the program started, so it is not replaced");
}
std::string kSettingsNoFolder() {
  return Localized("kSettingsNoFolder", "there is no preferences folder");
}
std::string kSettingsValueNotStored() {
  return Localized("kSettingsValueNotStored", "they hold a value that the settings file cannot store");
}
std::string kSettingsTooLarge() {
  return Localized("kSettingsTooLarge", "they would take %1 bytes, and a settings file holds at most %2");
}
std::string kSettingsFolderNotMade() {
  return Localized("kSettingsFolderNotMade", "the folder %1 cannot be made: %2");
}
std::string kSettingsFolderNameTaken() {
  return Localized("kSettingsFolderNameTaken",
                   "the folder %1 cannot be made: something that is not a folder has its name");
}
// %1 takes one of the noun phrases below, article included: with kSettingsAFolder it reads "it is
// a folder, not a regular file".
std::string kSettingsNotAFile() {
  return Localized("kSettingsNotAFile", "it is %1, not a regular file");
}
std::string kSettingsLinkToNotAFile() {
  return Localized("kSettingsLinkToNotAFile", "it is a link to %1, not to a regular file");
}
// This phrase and the four after it serve both kSettingsNotAFile and kSettingsLinkToNotAFile, so a
// translation has to fit both sentences.
std::string kSettingsAFolder() {
  return Localized("kSettingsAFolder", "a folder");
}
std::string kSettingsANamedPipe() {
  return Localized("kSettingsANamedPipe", "a named pipe");
}
std::string kSettingsASocket() {
  return Localized("kSettingsASocket", "a socket");
}
std::string kSettingsADevice() {
  return Localized("kSettingsADevice", "a device");
}
std::string kSettingsASpecialFile() {
  return Localized("kSettingsASpecialFile", "a special file");
}
std::string kSettingsLinkLoop() {
  return Localized("kSettingsLinkLoop", "it is a link that leads round in a loop, not a regular file");
}
std::string kSettingsLinkToNothing() {
  return Localized("kSettingsLinkToNothing", "it is a link to nothing, not a regular file");
}
std::string kSettingsLinkNotFollowed() {
  return Localized("kSettingsLinkNotFollowed", "it is a link that cannot be followed (%1)");
}
// From here the reasons follow the stages of replacing a file: the new one is made in the same
// folder, written, flushed, closed and put in the old one's place.
std::string kSettingsNewFileNotMade() {
  return Localized("kSettingsNewFileNotMade", "a new file cannot be made in its folder: %1");
}
std::string kSettingsWriteFailed() {
  return Localized("kSettingsWriteFailed", "writing the new file failed: %1");
}
std::string kSettingsFlushFailed() {
  return Localized("kSettingsFlushFailed", "the new file could not be flushed to the disk: %1");
}
std::string kSettingsCloseFailed() {
  return Localized("kSettingsCloseFailed", "closing the new file failed: %1");
}
std::string kSettingsReplaceFailed() {
  return Localized("kSettingsReplaceFailed", "the new file could not take the old one's place: %1");
}
std::string kSettingsNotWritten() {
  return Localized("kSettingsNotWritten", "the new file could not be written");
}

std::string k500() {
  return Localized("k500", "Help");
}
// The comma at the end of the first literal separates two topics across the join. A comma inside a
// translated topic would split it in two.
std::string k501() {
  return Localized("k501",
                   "What is Cyclora Calculator?,What is Luteal Phase?,What is Ovulation?,"
                   "Contact and Technical Support,License,Quick Start");
}
std::string k502() {
  return Localized("k502", "Close Help and return to Calendar");
}

std::string k904() {
  return Localized("k904", "Show info about this program");
}
// k908 to k911 explain the goals k318 to k321 in the same order: avoid, conceive, boy, girl.
std::string k908() {
  return Localized("k908",
                   "Calculate the days you must not have unprotected sexual intercourse in order to avoid "
                   "pregnancy.");
}
std::string k909() {
  return Localized("k909",
                   "Calculate the days you must have unprotected sexual intercourse in order to achieve "
                   "pregnancy.");
}
std::string k910() {
  return Localized("k910",
                   "Calculate the days you must have unprotected sexual intercourse in order to achieve "
                   "pregnancy with higher probabilities to conceive a baby boy.");
}
std::string k911() {
  return Localized("k911",
                   "Calculate the days you must have unprotected sexual intercourse in order to achieve "
                   "pregnancy with higher probabilities to conceive a baby girl.");
}
std::string k915() {
  return Localized("k915", "Please, select the first day of your last menstrual bleeding.");
}

// The CR makes two lines. The about box takes the whole row out when this text is blank.
std::string kAppAboutBoxDescription() {
  return Localized("kAppAboutBoxDescription", "The First Ovulation Calculator\rDesigned for Mac");
}

// Month 9 starts at (9 - 1) * 10 + 1 = 81, counted from 1, and its slot "September " loses the
// last blank. Month 12 starts at 111 and finds only eight characters.
std::string MonthName(int m) {
  constexpr int kSlot = 10;
  // Checked before the catalog is asked; month 0 would otherwise give position -9.
  if (m < 1 || m > 12) return "";
  // Cut by character position, never by searching: a translation keeps the slot layout.
  return platform::RTrim(platform::Mid(k300(), (m - 1) * kSlot + 1, kSlot));
}

}  // namespace cyclora::Textos
