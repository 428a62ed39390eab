#include "shell/way_out.h"

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "settings/bprefs.h"

namespace cyclora {
namespace {

struct WayOut {
  bool saveFailed = false;
};

}  // namespace

void SaveOnTheWayOut() {
  bool& failed = platform::ProgramGlobal<WayOut>().saveFailed;
  try {
    BPrefs::Save();
  } catch (const platform::IOException&) {
    if (failed) return;
    failed = true;
    throw;
  }
}

}  // namespace cyclora
