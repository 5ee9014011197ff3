#include "state/number_format.h"

#include "state/rounding.h"

namespace script {

QString Fmt1(double v)
{
    double r = Round(v, 1);
    if (r == 0) r = 0;  // no "-0.0"
    return QString::number(r, 'f', 1);
}

QString NumTxt(double v)
{
    return QString::number(v, 'g', 9);
}

}  // namespace script
