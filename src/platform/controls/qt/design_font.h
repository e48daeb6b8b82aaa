// The font the windows were laid out with, or the nearest one this system has.
#pragma once

#include <QFont>

namespace velkoran {

QFont DesignFont();

}  // namespace velkoran
