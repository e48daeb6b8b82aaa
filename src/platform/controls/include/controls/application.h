// The application object: it creates the forms, runs the event loop until the main form
// closes, lets a long handler pump events, and owns the default error report.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "form.h"

namespace velkoran {

class TApplication {
public:
    // Sets up the window system, handing it the command line; without arguments it gets
    // none, and a window system already set up (by a test) is kept. Each call starts a new
    // run: the program is no longer terminated and no form is the active one.
    void Initialize(int& argc, char** argv);
    void Initialize();

    // Creates a form, hidden, and sets `reference` to it; the first form created is the
    // main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        Form* form = new Form();
        reference = form;
        AddForm(form, [&reference] { reference = nullptr; });
    }

    // Shows the main form and handles events until it has closed; then destroys the
    // forms and the window system that Initialize() set up.
    void Run();
    // Destroys the forms, last created first, and clears their references.
    void DestroyForms();
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form; }

    // The program file's name without its folder, cut at its first ".", every character
    // after the first in lower case; as path bytes.
    const std::string& Title() const { return title_; }

    // Handles every pending event, handlers of nested events included.
    void ProcessMessages();

    // Ends the program once no event handler is running any more; from then on every
    // modal window, dialog and message box closes at once.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The default error report: a message box with the stop icon and one OK button,
    // captioned with the title; the message (path-encoding bytes) gets its full stop.
    void ShowException(const std::exception& failure);

    // For the toolkit half: the record of the program's active form, and the handler
    // bracket that the guard keeps.
    TForm* ActiveForm() const { return active_form_; }
    void SetActiveForm(TForm* form) { active_form_ = form; }
    void HandlerStarted() { ++handler_depth_; }
    void HandlerEnded();

private:
    struct CreatedForm {
        TForm* form;
        std::function<void()> clear_reference;
    };
    void AddForm(TForm* form, std::function<void()> clear_reference);
    void FinishTermination();

    std::vector<CreatedForm> forms_;
    std::string title_;
    TForm* active_form_ = nullptr;
    int handler_depth_ = 0;
    bool terminated_ = false;
    bool running_ = false;
};

extern TApplication* const Application;

// The plain message box: no icon, one "OK" button that is both default and cancel
// button, the text (Windows-1251) wrapped to at most half the screen's width, centred on
// the screen, captioned with the application title.
void ShowMessage(const std::string& text);

}  // namespace velkoran
