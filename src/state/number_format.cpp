// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/number_format.h"

#include "state/rounding.h"

namespace script {

QLocale ScrLoc()
{
    return QLocale();
}

QString Fmt1(double v)
{
    double r = Round(v, 1);
    // Negative zero compares equal to 0, so this assignment turns -0.0 into +0.0.
    if (r == 0) r = 0;  // no "-0.0"
    QString s = QString::number(r, 'f', 1);
    const QString point = ScrLoc().decimalPoint();
    // QString::number always writes '.', so the locale's separator is swapped in afterwards.
    if (point != QLatin1String(".")) s.replace(QLatin1Char('.'), point);
    return s;
}

QString NumTxt(double v)
{
    // Nine significant digits in 'g' form: 100 gives "100", but large values switch to an
    // exponent.
    return QString::number(v, 'g', 9);
}

}  // namespace script
