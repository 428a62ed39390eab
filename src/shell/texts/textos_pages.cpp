// The help pages and the about box's credits: long texts kept apart from the short window texts.
#include "shell/texts/textos.h"
#include "shell/texts/textos_lookup.h"

namespace cyclora::Textos {

using detail::Localized;
using detail::SourceText;

namespace {

// A raw string, so the quotes of the font attributes and the line ends need no escapes. SourceText
// deduces its size from the literal, and its consteval constructor converts the text during
// compilation: the page can grow without a length to adjust, and no conversion is left for run
// time. This page has no \t pairs, so only its line ends change, each LF to one CR, and its length
// stays the same. The two empty lines before the closing delimiter belong to the text, which
// therefore ends with three CRs after the last tag.
constexpr SourceText kPage00{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head></head>
<body>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>What is <i>Cyclora Calculator?</i></b></font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#000000"><b>Cyclora Calculator</b> is a tool that finds
 the days on which a woman is most fertile. It works them out from calculations on her menstrual cycles,
 following the rhythm method as it is used by doctors and fertility clinics all over the world. With the
 date of her last menstruation, the average length of her cycle and the length of her luteal phase,
 <b>Cyclora Calculator</b> shows, month after month, the days of her menses, her fertile days and the day
 of her ovulation.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b><i>Cyclora Calculator</i> help to increase
 the posibilities to achieve pregnancy.</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">A couple who wishes to have a baby has the best
 chances on the few days around ovulation. <b>Cyclora Calculator</b> uses the same methods that doctors
 and fertility clinics use to find those days, and gives the same results from the same data, without
 the fee of a visit to the doctor. Have unprotected intercourse on the days that <b>Cyclora Calculator</b>
 marks, and you give nature the best opportunity.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b><i>Cyclora Calculator</i> helps you choose
 the gender of your future baby.</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">Following the timing of intercourse that the
 rhythm method associates with each gender, <b>Cyclora Calculator</b> marks the days with higher
 probabilities to conceive a boy or a girl.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b><i>Cyclora Calculator</i> helps you avoid an
 unwanted pregnancy.</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">For women who want to avoid a pregnancy without
 contraceptives, <b>Cyclora Calculator</b> shows the days on which they must not have unprotected sexual
 intercourse. Remember that the rhythm method depends on regular cycles and on exact data: when in
 doubt, <b>Cyclora Calculator</b> is no replacement for the advice of your doctor.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b><i>Cyclora Calculator</i> - Easy to
 use!</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000"><b>Cyclora Calculator</b> works like an agenda.
 Type some data of your cycle: the date of your last menstruation, the average length of your cycle and
 the length of your luteal phase. Choose what you wish to calculate, press the Calculate button, and
 <b>Cyclora Calculator</b> shows you a calendar with colours and icons on the days that matter. The arrows
 above the calendar take you to the months before and after, and the today button brings you back to
 the current month.</font><br>
</body>
</html>


)html"};

// The page is one catalog text, markup included, so a translated entry has to be a complete HTML
// page and not a list of paragraphs. SourceText works only on the built-in English text: the \t
// notation and the change from LF to CR are no part of the catalog lookup in Localized. The
// headings use the colour #3333ff and the answers #000000, each in a font element of its own, so a
// new question needs both elements. The advice to use 14 days repeats the average given in the
// first answer; the two figures have to change together.
constexpr SourceText kPage01{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head></head>
<body>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>What is the Luteal Phase?</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">The luteal phase is the second half of the
 menstrual cycle, also called DPO, or days past ovulation. It usually lasts 10 to 16 days, from the day
 after ovulation to the day before the next menstruation. A luteal phase of at least 10 days is needed
 for the fertilised egg to implant in the uterus. The phase takes its name from the corpus luteum, which
 produces progesterone during these days. Its length stays about the same from one cycle to the next,
 and it is 14 days on average.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>How do I deteremine the duration of my
 luteal phase?</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">Only a laboratory test of the hormone in your
 blood tells its exact length. Ask your doctor about it.</font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>What if I don't know my luteal phase
 duration?</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">Use 14 days, the average length.</font><br>
</body>
</html>


)html"};

// The 14 days between ovulation and the next menstruation match the average luteal phase given in
// kPage01, so a change to one page calls for a look at the other. Source lines that continue a
// paragraph begin with a blank. The line end before it becomes a CR, which HTML treats as white
// space too, so the words stay apart and the browser's own wrapping decides where lines break. A
// visible line break comes only from a br tag.
constexpr SourceText kPage02{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head></head>
<body>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>What is ovulation?</b></font><br>
<font face="Helvetica, Arial, sans-serif" color="#000000">Ovulation is the moment of the cycle when the egg
 leaves the ovary and enters the Fallopian tubes, where it can be fertilised. It is the most fertile
 moment of the whole cycle, and it comes about 14 days before the next menstruation. The egg lives 12 to
 24 hours. When it is not fertilised, it disintegrates, and the production of progesterone begins the
 luteal phase.</font><br>
</body>
</html>


)html"};

// Here the \t pairs matter. The constructor reads a backslash followed by t as one TAB and skips
// the second character, so the eight characters \t\t\t\t before a list item become four TABs. The
// rule holds everywhere in a page, so a backslash and a t cannot stand next to each other as
// ordinary text; a backslash before another character is copied unchanged. One font element runs
// from the first sentence to the thanks at the end, so a paragraph added between them takes its
// face and colour without tags of its own. The support addresses occur twice, in the list and in
// the later paragraph.
constexpr SourceText kPage04{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<body>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>Contact and Technical Support</b></font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#000000">Your opinion is important to us. Please send us
 your comments and suggestions: they help us make Cyclora Calculator better with every new version,
 and we read every message that we receive.<br>
<br>
You can reach us in these ways:<br>
<br>
\t\t<b>E-Mail:</b><br>
\t\t\t\t* <b>Technical Support:</b><br>
\t\t\t\t\t\to support@cyclora.example<br>
\t\t\t\t\t\to help@cyclora.example<br>
\t\t\t\t* <b>Sales:</b><br>
\t\t\t\t\t\to sales@cyclora.example<br>
\t\t\t\t\t\to orders@cyclora.example<br>
<br>
\t\t<b>Internet:</b><br>
\t\t\t\t* <b>Website:</b> https://www.cyclora.example/<br>
<br>
Before you write to us with a question about the program, please:<br>
\t\t\t\t1. Read this help carefully: the answers to most questions are in it.<br>
\t\t\t\t2. Visit our downloads page, https://www.cyclora.example/downloads/, and make<br>
\t\t\t\tsure that you have the latest version of Cyclora Calculator, with all its corrections.<br>
<br>
If you still need help, write to our technical support, at support@cyclora.example or
 help@cyclora.example. So that we can answer you quickly, please send this information with your
 question:<br>
\t\t\t\t* Software version (in the About window)<br>
\t\t\t\t* Your computer system version<br>
\t\t\t\t* Your Macintosh Model<br>
\t\t\t\t* Detailed problem description<br>
<br>
For sales and general questions, please write to sales@cyclora.example or orders@cyclora.example.<br>
<br>
Please remember that we cannot give medical advice: for questions about your health and your cycle,
 always ask your doctor.<br>
<br>
Thank you for choosing Cyclora Calculator!</font><br>
</body>
</html>


)html"};

// The agreement also stands in kCredits as plain text. Neither copy is derived from the other, so
// a change of terms has to be made in both. The quotes around "as is" and the many parentheses are
// harmless in the raw string, because only a closing parenthesis directly followed by html and a
// quote ends it. The accented letters take several bytes each in UTF-8; the constructor copies
// them byte by byte, and none of those bytes can equal a backslash, a t or a LF, so they arrive
// intact. One font element spans all six sections.
constexpr SourceText kPage05{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<body>
<font face="Helvetica, Arial, sans-serif" color="#3333ff"><b>License Agreement</b></font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#000000"><b>USER INFORMATION:</b> Please read this
 agreement carefully before you use Cyclora Calculator. By installing, copying or using the software you
 accept to be bound by the terms of this agreement. If you do not accept them, do not install or use the
 software, and remove every copy of it from your computer.<br>
<br>
<b>1. CONTENTS OF THE AGREEMENT</b><br>
This agreement is a legal agreement between you, either a person or a single entity, and Quillmark about
 the software Cyclora Calculator, its help pages, its pictures, its documentation and every update of it
 that you receive (together, the software). It is the whole agreement between you and Quillmark about
 the software, and it replaces every earlier statement about it.<br>
<br>
<b>2. LICENSE GRANT</b><br>
Quillmark grants you a non-exclusive and non-transferable license to install and use one copy of the
 software on the computers that you own or control, for your personal and non-commercial use. You may
 make copies of the software for backup and archival purposes, provided that each copy keeps every
 copyright notice of the original. All rights not expressly granted to you are reserved.<br>
<br>
<b>3. PROPRIETARY RIGHTS</b><br>
The software is owned by Quillmark and by Quillmark Diseño Gráfico, which drew its pictures, and it is
 protected by the copyright laws and by the international treaties on intellectual property. The
 software is licensed to you, not sold: the title to it, its copies and every intellectual property
 right in it stay with Quillmark and Quillmark Diseño Gráfico. This agreement gives you no right in any
 trademark of theirs.<br>
<br>
<b>4. RESTRICTIONS</b><br>
You may not rent, lease, lend, sell, sublicense or distribute the software, nor any part of it, and you
 may not remove or change the copyright notices of the software. You may not modify, decompile,
 disassemble or reverse engineer the software, except where the law that applies expressly allows it in
 spite of this restriction. You may not use the software for any unlawful purpose.<br>
<br>
<b>5. LIMITED WARRANTIES</b><br>
The software is provided "as is", without warranty of any kind. Quillmark does not warrant that the
 software is free of errors, that it will run without interruption or that it will meet your needs. The
 results of the software are a reference only: they are no medical advice, they are no method of
 contraception and they do not replace the advice of a doctor. You use them at your own risk.<br>
<br>
<b>6. LIMITATION OF LIABILITY</b><br>
In no event shall Quillmark be liable for any damages whatsoever, including, without limitation, damages
 for a pregnancy or for its absence, for loss of data, for loss of profits or for any other loss,
 arising out of the use of the software or of the inability to use it, even if Quillmark has been
 advised of the possibility of such damages.<br>
<br>
Where the law that applies does not allow the exclusion or the limitation of liability for some damages,
 the liability of Quillmark is limited to the greatest extent that the law allows, and never exceeds the
 price that you paid for the software.</font><br>
</body>
</html>


)html"};

// Six lines start with eight \t pairs each, so 48 pairs shrink to 48 TABs and the converted text
// is 48 characters shorter than the literal. The array keeps the literal's size: the 48 unused
// places and the one for the terminator stay zero from the initialiser, and a reader of the C
// string stops at the first of them. The names of the choices and of the Calculate button are
// typed in by hand, so a new wording in k318 to k322 does not reach this page. The outer font
// element sets the face and the inner one the colour; both close after the last step.
constexpr SourceText kPage06{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<body>
<font face="Helvetica, Arial, sans-serif"><font color="#3333ff"><b>Quick Start</b></font></font><br>
<br>
<font face="Helvetica, Arial, sans-serif"><font color="#000000">
\t\t\t\t\t\t\t\t1. Initiate Cyclora Calculator by double-clicking the program icon.<br>
<br>
\t\t\t\t\t\t\t\t2. Indicate your last menstruation date.<br>
<br>
\t\t\t\t\t\t\t\t3. Verify Cycle length and Luteal Phase (very important)<br>
<br>
\t\t\t\t\t\t\t\t4. Select what you want to calculate (Avoid Pregnancy,<br>
\t\t\t\t\t\t\t\tConceive a Child, Conceive a Boy, Conceive a Girl).<br>
<br>
\t\t\t\t\t\t\t\t5. Push the Calculate button.</font></font><br>
</body>
</html>


)html"};

// The unfilled page template.
constexpr SourceText kTemplate{R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<body>
<font face="Helvetica, Arial, sans-serif"><font color="#3333ff"><b>             TITULO             </b></font></font><br>
<br>
<font face="Helvetica, Arial, sans-serif" color="#000000">TEXTO</font><br>
</body>
</html>


)html"};

// Plain text, not HTML, so every source line end is a real line break in the result. That is why
// each paragraph of the agreement stays on a single long source line: wrapping it for readability
// would put a CR in the middle of a sentence. An empty source line gives an empty line in the
// text, and since the closing delimiter stands on a line of its own, the text ends with a CR. The
// conversion still applies, so a backslash followed by t would become a TAB here as well.
constexpr SourceText kCredits{R"text(Designed and development
The Cyclora Calculator team
Quillmark

Graphic Design
Quillmark Diseño Gráfico

Thanks to
The Qt Project (Qt Widgets), and the GoogleTest project for the tests

***

For my mother,
who always knew which day
was the right one,
with love.

***


License Agreement

USER INFORMATION: Please read this agreement carefully before you use Cyclora Calculator. By installing, copying or using the software you accept to be bound by the terms of this agreement. If you do not accept them, do not install or use the software, and remove every copy of it from your computer.
1. CONTENTS OF THE AGREEMENT
This agreement is a legal agreement between you, either a person or a single entity, and Quillmark about the software Cyclora Calculator, its help pages, its pictures, its documentation and every update of it that you receive (together, the software). It is the whole agreement between you and Quillmark about the software, and it replaces every earlier statement about it.
2. LICENSE GRANT
Quillmark grants you a non-exclusive and non-transferable license to install and use one copy of the software on the computers that you own or control, for your personal and non-commercial use. You may make copies of the software for backup and archival purposes, provided that each copy keeps every copyright notice of the original. All rights not expressly granted to you are reserved.
3. PROPRIETARY RIGHTS
The software is owned by the Cyclora Calculator team and by Quillmark, and it is protected by the copyright laws and by the international treaties on intellectual property. The software is licensed to you, not sold: the title to it, its copies and every intellectual property right in it stay with the Cyclora Calculator team and Quillmark. This agreement gives you no right in any trademark of theirs.
4. RESTRICTIONS
You may not rent, lease, lend, sell, sublicense or distribute the software, nor any part of it, and you may not remove or change the copyright notices of the software. You may not modify, decompile, disassemble or reverse engineer the software, except where the law that applies expressly allows it in spite of this restriction. You may not use the software for any unlawful purpose.
5. LIMITED WARRANTIES
The software is provided "as is", without warranty of any kind. Quillmark does not warrant that the software is free of errors, that it will run without interruption or that it will meet your needs. The results of the software are a reference only: they are no medical advice, they are no method of contraception and they do not replace the advice of a doctor. You use them at your own risk.
6. LIMITATION OF LIABILITY
In no event shall Quillmark be liable for any damages whatsoever, including, without limitation, damages for a pregnancy or for its absence, for loss of data, for loss of profits or for any other loss, arising out of the use of the software or of the inability to use it, even if Quillmark has been advised of the possibility of such damages.
Where the law that applies does not allow the exclusion or the limitation of liability for some damages, the liability of Quillmark is limited to the greatest extent that the law allows, and never exceeds the price that you paid for the software.
)text"};

}  // namespace

// The text member is a char array that turns into a pointer to its first character. The page
// constants have static storage, so the pointer is valid at every call, and the zeros after the
// converted text mark its end. The result is a string of its own, independent of the constant.
std::string kayuda00() {
  return Localized("kayuda00", kPage00.text);
}
std::string kayuda01() {
  return Localized("kayuda01", kPage01.text);
}
std::string kayuda02() {
  return Localized("kayuda02", kPage02.text);
}
// The number is part of the catalog key, "Textos.kayuda04", and not a position in a list. Closing
// the gap after 02 by renumbering would make the lookup ask for a different entry.
std::string kayuda04() {
  return Localized("kayuda04", kPage04.text);
}
std::string kayuda05() {
  return Localized("kayuda05", kPage05.text);
}
std::string kayuda06() {
  return Localized("kayuda06", kPage06.text);
}
// This function and the next two fall back to the same constant but use three different keys, so a
// catalog can give each its own text. Editing kTemplate changes the English fallback of all three;
// a page with its own English text needs a constant of its own.
std::string kayuda08() {
  return Localized("kayuda08", kTemplate.text);
}
std::string kayuda09() {
  return Localized("kayuda09", kTemplate.text);
}
std::string kayuda10() {
  return Localized("kayuda10", kTemplate.text);
}

// Looked up as one text, so a translated entry replaces the credits and the agreement together.
std::string kAppAboutBoxCredits() {
  return Localized("kAppAboutBoxCredits", kCredits.text);
}

}  // namespace cyclora::Textos
