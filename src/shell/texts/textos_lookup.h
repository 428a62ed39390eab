#pragma once

#include <cstddef>
#include <string>

#include "platform/core/localization.h"

// Shared by the two halves of the text table (short texts, and the help pages with the credits).
namespace cyclora::Textos::detail {

inline std::string Localized(const char* name, const char* english) {
  return platform::GetLocalizedString(std::string("Textos.") + name, english);
}

// A long text as written in the source: every source line ends with a CR instead of a LF, and the two
// characters "\t" stand for a TAB, so that the indentation of the pages can be seen.
template <std::size_t N>
struct SourceText {
  char text[N]{};
  consteval SourceText(const char (&source)[N]) {
    std::size_t out = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
      if (source[i] == '\\' && source[i + 1] == 't') {
        text[out++] = '\t';
        ++i;
      } else {
        text[out++] = source[i] == '\n' ? '\r' : source[i];
      }
    }
  }
};

}  // namespace cyclora::Textos::detail
