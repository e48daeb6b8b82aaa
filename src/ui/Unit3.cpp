/*
 * Builds the About window from one panel that fills the client area and fixed labels placed on it;
 * it handles no events.
 */
#include "ui/Unit3.h"

#include <string>

#include "program_text.h"

namespace velkoran {

TForm3* Form3 = nullptr;

namespace {

// Sets no width or height, so a caption's length has to be allowed for where the label is placed.
TLabel* NewLabel(TPanel* panel, int left, int top, const std::string& caption) {
    auto* label = new TLabel(panel);
    label->SetPosition(left, top);
    label->SetCaption(caption);
    return label;
}

}  // namespace

TForm3::TForm3() {
    SetCaption(Cp1251Text("О программе"));
    SetPosition(429, 215);
    SetClientSize(481, 273);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(0, 0, 481, 273);
    Panel1->SetTabOrder(0);

    Label1 = NewLabel(Panel1, 16, 88, Cp1251Text("Основано на открытом описании формата образов прошивки."));
    // The sentence runs on in Label3, 24 pixels lower at the same left edge, so the two captions
    // change together.
    Label2 = NewLabel(Panel1, 16, 112,
                      Cp1251Text("Позволяет извлекать информацию о версии прошивки, но сразу во всех файлах в "));
    Label3 = NewLabel(Panel1, 16, 136, Cp1251Text("указанной директории."));
    // Label4 and Label5 share the row at 208, Label6 and Label7 the one at 240; the first of each
    // pair has 56 and 32 pixels before the second begins.
    Label4 = NewLabel(Panel1, 16, 208, Cp1251Text("Автор:"));
    Label5 = NewLabel(Panel1, 72, 208, Cp1251Text("команда VELKORAN"));
    Label6 = NewLabel(Panel1, 24, 240, Cp1251Text("См.:"));
    Label7 = NewLabel(Panel1, 56, 240, Cp1251Text("трекер задач проекта"));
    Label8 = NewLabel(Panel1, 32, 16, "VELKORAN");
    Label9 = NewLabel(Panel1, 32, 40, Cp1251Text("версия 1.1"));
}

}  // namespace velkoran
