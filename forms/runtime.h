// Start and end of a program, and what happens to a run-time error that no handler traps.
#pragma once

#include <functional>

#include "errors.h"
#include "project.h"
#include "window.h"

namespace forms {

// Builds the program's window, shows it and runs the event loop; does not return.
[[noreturn]] void Start(const Project& project);

// Ends the program at once, with exit code 0.
void EndProgram();

// Runs a handler as the event loop does: an untrapped run-time error is reported and ends the program.
void runHandler(Handler handler, Window& form);

// Seams for tests: what ending does, and how an untrapped error is reported. An empty
// function puts the runtime's own back.
using EndRoutine = std::function<void(int exitCode)>;
void setEndRoutine(EndRoutine end);
using ErrorReport = std::function<void(const RuntimeError& error, Window& form)>;
void setErrorReport(ErrorReport report);

inline constexpr int kExitUntrappedError = 3;

}  // namespace forms
