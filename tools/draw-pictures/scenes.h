// The eleven catalogue pictures, each at its exact size.
#pragma once

#include <QImage>

namespace draw {

QImage background();
QImage topic01();
QImage topic02();
QImage topic03();
QImage topic04();
QImage topic05();
QImage topic06();
QImage topic07();
QImage topic08();
QImage topic09();
QImage topic10();

}  // namespace draw
