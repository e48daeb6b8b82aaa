// The About window: the program's title, version and what it does.
#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/panel.h"

namespace velkoran {

class TForm3 : public TForm {
public:
    TForm3();

    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
};

extern TForm3* Form3;

}  // namespace velkoran
