// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString WarningTalk()
{
    return QStringLiteral("Der Erste Offizier des Schiffes möchte mit Ihnen sprechen.");
}

// Warning spoken after twelve months without a fight against the Torvans. The text brings its own
// German quotation marks, so a caller shows it as is and does not wrap it in further quotes.
QString WarningYear()
{
    return QStringLiteral("„Ich hoffe, Sie haben nicht vergessen, weshalb wir hier draußen sind. Wir "
                          "haben in den letzten zwölf Monaten kein einziges Mal gegen die Torvans "
                          "gekämpft. Das wissen Sie doch, oder?“");
}

// Counterpart of WarningYear at the six-month mark. It refers back to an earlier talk, so it reads
// as the first of the two warnings, and it also carries its own quotation marks.
QString WarningHalfYear()
{
    return QStringLiteral("„Ich hoffe, Sie haben unser Gespräch vor sechs Monaten nicht vergessen. "
                          "Seitdem hatten wir noch immer keinen Kampf gegen die Torvans. Ich weiß "
                          "wirklich nicht, wie lange sich die Mannschaft das noch gefallen lässt.“");
}

}  // namespace txt
