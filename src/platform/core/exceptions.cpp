#include "platform/core/exceptions.h"
