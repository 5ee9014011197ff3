// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString OrderedToCommand()
{
    return QStringLiteral("Unmittelbar nach dem Andocken an der Station des Planeten werden Sie zum "
                          "Flottenkommando befohlen.");
}

// rank follows the dative article "zum", so it must be given in a form that fits after it.
QString PromotionSpeech(const QString& rank)
{
    return QStringLiteral("„Sie leisten da draußen gute Arbeit. Daher darf ich Ihnen Ihre Beförderung zum ") + rank +
           QStringLiteral(" mitteilen. Herzlichen Glückwunsch! Weiter so!“");
}

// Third-person log line joined with single spaces: "<first> <family> wird zum <rank> befördert."
QString LogPromoted(const QString& first, const QString& family, const QString& rank)
{
    return first + QStringLiteral(" ") + family + QStringLiteral(" wird zum ") + rank + QStringLiteral(" befördert.");
}

// The milder of the two reprimands; both address the commander by rank alone inside the quotation
// marks.
QString ReprimandMild(const QString& rank)
{
    return QStringLiteral("„Warum sind Sie so zurückhaltend, ") + rank +
           QStringLiteral("? Ich bin sicher, dass Sie ein hervorragender Offizier sind. Warum beweisen Sie es uns "
                          "also nicht?“");
}

// The harsher reprimand, which ends with the threat of dismissal.
QString ReprimandHarsh(const QString& rank)
{
    return QStringLiteral("„Was ist los mit Ihnen, ") + rank +
           QStringLiteral("? Sie sind nicht in der Raumflotte, um Däumchen zu drehen! Fliegen Sie hinaus und "
                          "kämpfen Sie gegen die Torvans! Sonst werfen wir Sie raus, damit Sie genug Zeit haben, "
                          "sich auf ein Leben als Sklave der Torvans vorzubereiten!“");
}

// These three strings form the quit-service confirmation: one question and its yes and no answers.
QString ServiceQuitQuestion() { return QStringLiteral("„Wollen Sie Ihren Dienst wirklich quittieren?“"); }
QString ServiceQuitYes() { return QStringLiteral("„Ja, Dienst beenden.“"); }
QString ServiceQuitNo() { return QStringLiteral("„Nein, Dienst fortsetzen.“"); }

}  // namespace txt
