// Start-up: program folder, settings, data-file builders, first-run language choice,
// then the main window.
#pragma once

namespace shell {

class Calculator;

// Runs the start-up steps and returns the main window, shown.
Calculator* Main();

}  // namespace shell
