#pragma once

#include <string>

#include "platform/core/exceptions.h"

namespace cyclora {

// Runs a handler's body. A framework error leaving it gets CR and the handler's name added to its
// message and goes on as the same object, so the report shows where it passed; any other exception
// goes on untouched.
template <class Body>
decltype(auto) WithContext(const char* context, Body&& body) {
  try {
    return body();
  } catch (platform::RuntimeException& error) {
    error.SetMessage(error.Message() + "\r" + context);
    throw;
  }
}

}  // namespace cyclora
