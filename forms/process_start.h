// What the runtime settles about the process before and while the toolkit starts, so that the
// program shows its exact window whatever its environment says, or ends at once with one line on
// standard error and exit code 1.
#pragma once

#include <string>

class QWidget;

namespace forms {

// The display the window goes to: the toolkit's platform for it and the display's name.
struct Display {
    std::string platform;  // "xcb" or "wayland"
    std::string name;
    const char* variable;  // where the name came from
};

// Gives closed standard descriptors /dev/null, chooses the display and leaves the toolkit nothing
// of the environment but that choice; ends the program when there is no display to show on.
Display prepareProcess();

// Brackets the toolkit's start: a toolkit that cannot reach the display ends the program with
// one line instead of an abort, and its complaints about the environment are not passed on.
class ToolkitStart {
public:
    explicit ToolkitStart(const Display& display);
    ~ToolkitStart();
    // Once the toolkit runs: refuses a screen the window cannot be drawn on exactly and loads the
    // toolkit's own texts in Russian.
    void finish();

    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;
};

// Names on standard error any stand-in face that is not installed. Asked once the window is
// built: the font list is made by then, while the pictures decode, and is not made for this.
void reportMissingFaces();

// The toolkit's own texts (context menus, message box buttons) in Russian, from the translation
// built into the program.
void loadToolkitTexts();

// Before the window is first shown: its title in every title property whatever the locale, and
// the end of the program when another client destroys the window.
void guardWindow(QWidget& form);

}  // namespace forms
