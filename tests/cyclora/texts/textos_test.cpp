/*
 * Checks the texts at three levels: a catalog entry replacing the built-in English, the exact
 * wording and length of single texts, and the structure of the help pages. The localisation tests
 * use the LocalisedTexts fixture, whose catalog can still be changed after the program context has
 * taken it over. The other tests make no context of their own and expect the built-in English.
 * Chars() counts characters, while find and substr on a std::string count UTF-8 bytes, so the two
 * agree as long as a text is ASCII.
 */
#include "shell/texts/textos.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "cyclora/texts/textos_cases.h"
#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"

namespace cyclora {
namespace {

using platform::testing::MapTextCatalog;

std::size_t Chars(const std::string& text) {
  return QString::fromStdString(text).toStdU32String().size();
}

// Keeps empty fields, which is Qt's default for split, so a text that ends with the separator
// gives one more, empty, field. The credits test relies on this for its last line.
QStringList Split(const std::string& text, char separator) {
  return QString::fromStdString(text).split(QLatin1Char(separator));
}

// A running program whose catalog holds exactly what the test puts in.
class LocalisedTexts : public ::testing::Test {
 protected:
  LocalisedTexts() : context_(MakeServices()) {}
  MapTextCatalog& Catalog() { return *catalog_; }

 private:
  platform::Services MakeServices() {
    auto catalog = std::make_unique<MapTextCatalog>();
    // The raw pointer is taken before the move, because the local unique_ptr is empty afterwards.
    // The services own the catalog and the fixture merely borrows it.
    catalog_ = catalog.get();
    platform::Services services;
    services.catalog = std::move(catalog);
    return services;
  }
  // Has to be declared before context_. Members are initialised in declaration order, and
  // MakeServices() writes this pointer while context_ is being initialised; in the reverse order
  // the nullptr here would overwrite it.
  MapTextCatalog* catalog_ = nullptr;
  platform::ProgramContext context_;
};

TEST_F(LocalisedTexts, EachConstantReadsItsOwnKeyAtEveryCall) {
  for (const auto& constant : testing::AllTextConstants()) {
    // Read before the entry is set, so this is the built-in text. A constant that looked up some
    // other key would then keep this text, or show the name of a constant handled earlier in the
    // loop.
    std::string english = constant.value();
    EXPECT_FALSE(english.empty()) << constant.name;
    Catalog().Set(std::string("Textos.") + constant.name, std::string("<") + constant.name + ">");
    EXPECT_EQ(constant.value(), std::string("<") + constant.name + ">") << constant.name;
  }
  // k318 has just been read with an entry in place, so a stored result would still show "<k318>"
  // after the catalog is emptied.
  Catalog().Clear();
  EXPECT_EQ(Textos::k318(), "Avoid Pregnancy") << "nothing is cached";
}

TEST_F(LocalisedTexts, AKeyMissingFromTheCatalogShowsInEnglish) {
  Catalog().Set("Textos.k322", "Calcular");
  EXPECT_EQ(Textos::k322(), "Calcular");
  EXPECT_EQ(Textos::k323(), "Help");
}

TEST_F(LocalisedTexts, MonthNamesAreCutFromTheLocalisedTextByPosition) {
  // A name that fills its slot has no blank after it; the last slot is unpadded.
  Catalog().Set("Textos.k300",
                "Enero     Febrero   Marzo     Abril     Mayo      Junio     Julio     Agosto    "
                "SeptiembreOctubre   Noviembre Diciembre");
  // Slots are 10 characters wide, so month m starts at offset (m - 1) * 10: Mayo at 40, Septiembre
  // at 80 and Octubre at 90. Septiembre has exactly 10 letters and therefore touches the next
  // name.
  EXPECT_EQ(Textos::MonthName(5), "Mayo");
  EXPECT_EQ(Textos::MonthName(9), "Septiembre");
  EXPECT_EQ(Textos::MonthName(10), "Octubre");
  EXPECT_EQ(Textos::MonthName(12), "Diciembre");
  // Positions count characters: an accented letter before a slot does not shift it.
  Catalog().Set("Textos.k300", "Januar    Februar   März      April     ");
  EXPECT_EQ(Textos::MonthName(3), "März");
  // The ä takes two bytes in UTF-8, so a cut by bytes would begin this slot at byte 30, one blank
  // before the name. The whole text has 40 characters, so slot 5 starts right at its end and is
  // empty.
  EXPECT_EQ(Textos::MonthName(4), "April");
  EXPECT_EQ(Textos::MonthName(5), "") << "a text too short for the slot";
}

TEST(Textos, MonthNamesOfTheEnglishText) {
  const std::pair<int, const char*> cases[] = {{1, "January"}, {5, "May"}, {9, "September"}, {12, "December"},
                                               {0, ""},        {13, ""},   {-1, ""}};
  for (const auto& [month, name] : cases) EXPECT_EQ(Textos::MonthName(month), name) << month;
  // Eleven slots of 10 and the 8 letters of December make the 118 characters that the next test
  // states for this text.
  EXPECT_EQ(Textos::k300().substr(110), "December") << "positions 111 to 118";
  EXPECT_EQ(Textos::k300().substr(40, 10), "May       ");
}

TEST(Textos, QuotedTextsAreExactTyposIncluded) {
  struct Case {
    std::string text;
    std::size_t length;  // 0: not stated
    std::string exact;   // empty: checked by length and the part below
    std::string part;
  };
  // A line break in these texts is one CR and counts as one character. The about box description
  // shows it: 30 characters, the CR and 16 more make 47.
  const Case cases[] = {
      {Textos::k300(), 118, "", "September October   November  December"},
      {Textos::k334(), 155,
       "Quick Start!\r\r  1 - Enter the date of your last menstruation and verify the other data.\r\r"
       "  2 - Select what you wish to calculate\r\r  3 - Click on Calculate!",
       ""},
      {Textos::kAppAboutBoxDescription(), 47, "The First Ovulation Calculator\rDesigned for Mac", ""},
      {Textos::k013(), 25, "", "Quillmark"},
      {Textos::k207(), 0, "Enable help tips ballons", ""},
      {Textos::k331(), 0, "",
       "Due to the diferences in the duration of every woman phase of her cycle, we may not "
       "guaranteed or endorsed the results"},
      {Textos::k915(), 0, "Please, select the first day of your last menstrual bleeding.", ""},
      {Textos::k910(), 0,
       "Calculate the days you must have unprotected sexual intercourse in order to achieve pregnancy with "
       "higher probabilities to conceive a baby boy.",
       ""},
      {Textos::kayuda00(), 0, "", "help to increase\r the posibilities to achieve pregnancy."},
      {Textos::kayuda01(), 0, "", "How do I deteremine the duration of my"},
      {Textos::kayuda04(), 0, "", "Your Macintosh Model"},
  };
  for (const Case& c : cases) {
    if (c.length != 0) {
      EXPECT_EQ(Chars(c.text), c.length) << c.text;
    }
    if (!c.exact.empty()) {
      EXPECT_EQ(c.text, c.exact);
    }
    if (!c.part.empty()) {
      EXPECT_NE(c.text.find(c.part), std::string::npos) << c.part;
    }
  }
  // With position 0, rfind can match only at the very start, so this is a prefix test.
  EXPECT_EQ(Textos::k013().rfind("©", 0), 0u) << "the copyright sign leads the line";
}

TEST(Textos, NoTextHoldsALineFeed) {
  for (const auto& constant : testing::AllTextConstants())
    EXPECT_EQ(constant.value().find('\n'), std::string::npos) << constant.name;
}

TEST(Textos, HelpTopicsAreSixCommaSeparatedFields) {
  // The comma separates the topics, so a topic name must not contain one: it would be split and
  // give a seventh field.
  EXPECT_EQ(Split(Textos::k501(), ','),
            QStringList({"What is Cyclora Calculator?", "What is Luteal Phase?", "What is Ovulation?",
                         "Contact and Technical Support", "License", "Quick Start"}));
}

TEST(Textos, CreditsAreThirtySevenPlainLines) {
  QStringList lines = Split(Textos::kAppAboutBoxCredits(), '\r');
  ASSERT_EQ(lines.size(), 37);
  EXPECT_EQ(lines[0], "Designed and development");
  EXPECT_EQ(lines[2], "Quillmark");
  EXPECT_EQ(lines[20], "License Agreement");
  EXPECT_TRUE(lines[22].startsWith("USER INFORMATION:"));
  const char* headings[] = {"1. CONTENTS OF THE AGREEMENT", "2. LICENSE GRANT",
                            "3. PROPRIETARY RIGHTS",        "4. RESTRICTIONS",
                            "5. LIMITED WARRANTIES",        "6. LIMITATION OF LIABILITY"};
  // One line of text stands between two headings, so they fall on every second line: 23, 25, 27,
  // 29, 31 and 33.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[23 + 2 * i], headings[i]);
  EXPECT_EQ(lines[36], "") << "the text ends with a CR";
  EXPECT_FALSE(lines.join("").contains('<'));
}

struct Page {
  const char* name;
  std::string html;
};

// Pages 09 and 10 are absent here. The last test in the file shows that they equal page 08, so
// what is found for that page holds for them too.
std::vector<Page> HelpPages() {
  return {{"kayuda00", Textos::kayuda00()}, {"kayuda01", Textos::kayuda01()},
          {"kayuda02", Textos::kayuda02()}, {"kayuda04", Textos::kayuda04()},
          {"kayuda05", Textos::kayuda05()}, {"kayuda06", Textos::kayuda06()},
          {"kayuda08", Textos::kayuda08()}};
}

TEST(HelpPages, UseOnlyTheSmallHtmlSubset) {
  const std::set<std::string> allowed = {"html",  "/html", "head", "/head", "body", "/body", "font",
                                         "/font", "b",     "/b",   "i",     "/i",   "br"};
  // Group 1 is the tag name, with its slash when it closes; group 2 is the rest up to the bracket.
  // A font tag's attributes keep their leading blank, which the attribute pattern expects.
  const std::regex tag("<([^ >\r]*)([^>]*)>");
  const std::regex attribute(
      "^(\\s+(face=\"Helvetica, Arial, sans-serif\"|color=\"#3333ff\"|color=\"#000000\"))+$");
  for (const Page& page : HelpPages()) {
    SCOPED_TRACE(page.name);
    const std::string doctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r<html>\r";
    ASSERT_EQ(page.html.rfind(doctype, 0), 0u);
    // Steps back 7 characters, the length of "<html>" and its CR, so that the opening html tag is
    // counted against its closing one. The doctype stays outside, as its "<!" would fail the
    // comment check.
    std::string body = page.html.substr(doctype.size() - 7);
    std::map<std::string, int> opened;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), tag); it != std::sregex_iterator(); ++it) {
      std::string name = (*it)[1], attributes = (*it)[2];
      EXPECT_TRUE(allowed.count(name)) << "<" << name << ">";
      if (name == "font") {
        EXPECT_TRUE(std::regex_match(attributes, attribute)) << attributes;
      } else {
        EXPECT_EQ(attributes, "") << name;
      }
      // An opening tag adds 1 and a closing one takes 1 away under the name without its slash, so
      // b and /b share a counter that must end at 0. br has no closing tag and is left out.
      if (name != "br") opened[name[0] == '/' ? name.substr(1) : name] += name[0] == '/' ? -1 : 1;
    }
    for (const auto& [name, balance] : opened) EXPECT_EQ(balance, 0) << name << " closed as often as opened";
    EXPECT_EQ(body.find('&'), std::string::npos) << "no entity";
    // In UTF-8 every byte of a character beyond ASCII has its top bit set, so one such byte is
    // enough to make this false.
    bool ascii = std::all_of(body.begin(), body.end(), [](char c) { return (c & 0x80) == 0; });
    EXPECT_EQ(ascii, std::string(page.name) != "kayuda05") << "accented letters only in the names of page 05";
    EXPECT_EQ(body.find("<!"), std::string::npos) << "no comment";
    // The longer pattern begins with the shorter one, so equal positions mean that the first blue
    // font tag is directly followed by the bold tag.
    EXPECT_EQ(body.find("#3333ff\"><b>"), body.find("#3333ff\">")) << "the heading is bold";
    // A counter comes into being at the first tag of its name and stays in the map at balance 0,
    // so count("i") tells whether italics occur at all.
    EXPECT_EQ(opened.count("i") == 1, std::string(page.name) == "kayuda00") << "italics on page 00 only";
    bool tabs = std::string(page.name) == "kayuda04" || std::string(page.name) == "kayuda06";
    EXPECT_EQ(body.find('\t') != std::string::npos, tabs);
    // The page view drops every CR, so a line break must never stand between two words.
    for (std::size_t cr = body.find('\r'); cr != std::string::npos; cr = body.find('\r', cr + 1)) {
      // The body starts with "<html>", so a CR is never its first character and cr - 1 stays in
      // range. A CR at the very end has no follower; it is treated as if another CR came next and
      // passes.
      char before = body[cr - 1], after = cr + 1 < body.size() ? body[cr + 1] : '\r';
      EXPECT_TRUE(before == '>' || after == ' ' || after == '<' || after == '\t' || after == '\r')
          << body.substr(cr > 20 ? cr - 20 : 0, 40);
    }
  }
}

TEST(HelpPages, QuickStartStepsFollowEightTabs) {
  QStringList lines = Split(Textos::kayuda06(), '\r');
  // The caret anchors the pattern to the start of a line after the split, and the digit must
  // follow the eighth tab directly, so a line with seven or nine tabs is not counted.
  QStringList steps = lines.filter(QRegularExpression("^\t{8}[1-5]\\. "));
  ASSERT_EQ(steps.size(), 5);
  EXPECT_EQ(steps[0],
            "\t\t\t\t\t\t\t\t1. Initiate Cyclora Calculator by double-clicking the program icon.<br>");
  EXPECT_TRUE(steps[4].startsWith("\t\t\t\t\t\t\t\t5. Push the Calculate button."));
}

TEST(HelpPages, TheThreeTemplatesAreOneUnfilledPage) {
  EXPECT_EQ(Textos::kayuda08(), Textos::kayuda09());
  EXPECT_EQ(Textos::kayuda08(), Textos::kayuda10());
  EXPECT_EQ(Chars(Textos::kayuda08()), 298u);
  EXPECT_NE(Textos::kayuda08().find("<b>             TITULO             </b>"), std::string::npos);
  EXPECT_NE(Textos::kayuda08().find("color=\"#000000\">TEXTO</font>"), std::string::npos);
}

}  // namespace
}  // namespace cyclora
