#pragma once

#include <QString>
#include <vector>

#include "art.h"

namespace make_pictures {

// A picture of all pictures, as they will look in the program (1x, on the colours behind them) and
// enlarged four times, for judging the art by eye.
bool WriteContactSheet(const std::vector<Art>& pictures, const QString& path);

}  // namespace make_pictures
