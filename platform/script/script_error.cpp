/*
 * Builds the exception text as file:line: reason; a line of 0 or less is left out.
 */
#include "platform/script/script_error.h"

namespace pl {

ScriptError::ScriptError(std::string file, int line, std::string reason)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason),
      file_(std::move(file)),
      line_(line),
      reason_(std::move(reason)) {}

}  // namespace pl
