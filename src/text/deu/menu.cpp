// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Title fragments, one per call, with no separators between them.
QString Enjoy() { return QStringLiteral("Viel Spaß mit"); }
QString Vandrels() { return QStringLiteral("Vandrel’s"); }
QString Nebrax() { return QStringLiteral("NEBRAX"); }
QString TorvansZuzuzu() { return QStringLiteral("Torvans Zuzuzu!"); }
QString ReleaseDate() { return QStringLiteral("15. Januar 2005"); }
// The chained arg() calls fill %1 with major, %2 with minor and %3 with date, so 1 and 0 give
// "Version 1.0 (Release vom <date>)".
QString VersionLine(int major, int minor, const QString& date)
{
    return QStringLiteral("Version %1.%2 (Release vom %3)").arg(major).arg(minor).arg(date);
}
QString LegalNotice() { return QStringLiteral("© 2005 Vandrel. GNU GPL 3 oder später."); }
QString EscToCancel() { return QStringLiteral("Esc zum Abbrechen"); }
QString VandrelPresents() { return QStringLiteral("Vandrel präsentiert"); }
QString ContinueGame() { return QStringLiteral("Aktuelles Spiel fortsetzen"); }
QString StartNewGame() { return QStringLiteral("Neues Spiel beginnen"); }
QString ViewStory() { return QStringLiteral("Story ansehen"); }
QString BriefManual() { return QStringLiteral("Kurzanleitung"); }
QString InfoCredits() { return QStringLiteral("Info und Credits"); }
QString QuitNebrax() { return QStringLiteral("„Nebrax“ beenden"); }
QString MenuSmallPrint()
{
    return QStringLiteral("Freie Software: Sie dürfen sie nach der GNU General Public License, Version 3 oder "
                          "später, weitergeben und ändern. Ohne Gewährleistung.");
}
QString StoryPlace() { return QStringLiteral("Milchstraße, 2471"); }
// Story parts 1 to 4 each begin with five spaces as a paragraph indent; any other part returns an
// empty QString.
QString StoryText(int part)
{
    switch (part) {
    case 1:
        return QStringLiteral(
            "     Die Menschheit begann schon vor langer Zeit, in die Tiefen des Weltraums "
            "vorzudringen. Durch die Entwicklung des Überlichtantriebs hatte sie die Möglichkeit, "
            "Kolonien auf weit entfernten Planeten zu gründen und Raumstationen zu bauen. So "
            "konnte der Mensch die halbe Galaxie zu seiner Heimat machen. Man nahm auch Kontakt "
            "zu den Apa’ar auf, einer außerirdischen Zivilisation, die mit den Menschen in Frieden "
            "zusammenlebt.");
    case 2:
        return QStringLiteral(
            "     Doch am 25. Oktober stieß ein Schiff der Apa’ar – an Bord auch einige Menschen – "
            "im Raumsektor 57 auf eine fremde Rasse. Diese Wesen, die sich Torvans nennen, "
            "erklärten den beiden verbündeten Zivilisationen den Krieg. Die Torvans wollen sich die "
            "Rohstoffe der Menschen und der Apa’ar aneignen und beide Völker versklaven. Die beiden "
            "Regierungen erhielten diese Nachricht nur über Hyperraumfunk – das Schiff kehrte nie "
            "zurück.");
    case 3:
        return QStringLiteral(
            "     Sie sind Lieutenant der Raumflotte der Menschheit, auf der Erde stationiert. "
            "Obwohl Sie noch sehr jung sind, gibt Ihnen das Flottenkommando kurzerhand ein "
            "kleines Schiff an der Station der Erde – die SFS Skyliner. Sie, einige Offiziere "
            "und Freiwillige sollen nun die Menschheit nach Kräften gegen die Torvans "
            "verteidigen.");
    case 4:
        return QStringLiteral(
            "     Schon eine Woche nach der Kriegserklärung ist Ihr Schiff in Stand gesetzt, "
            "betankt und mit Waffen ausgerüstet. Das Schiff wird von der Station gelöst und erhält "
            "Starterlaubnis. Von allem, was Sie von nun an tun oder lassen, hängt nicht nur Ihr "
            "eigenes Leben und das Ihrer Besatzung ab, sondern auch das Überleben der ganzen "
            "menschlichen Zivilisation ...");
    // Part 0, negative parts and parts above 4 all end up here.
    default: return QString();
    }
}
QString GalaxyAtWar() { return QStringLiteral("In der Galaxie herrscht Krieg!"); }
QString ThanksForPlaying() { return QStringLiteral("Danke fürs Spielen"); }
QString MoreAt() { return QStringLiteral("Mehr unter"); }
QString FarewellSmallPrint() { return QStringLiteral("gnu.org/licenses (GNU GPL 3 oder später)"); }
QString InfoTitleLine() { return QStringLiteral("Vandrel’s „NEBRAX – Torvans Zuzuzu!“"); }
QString ProgramVersion() { return QStringLiteral("Programmversion"); }
QString ReleaseDateCaption() { return QStringLiteral("Erscheinungsdatum"); }
QString ManyThanksTo() { return QStringLiteral("Vielen Dank an:"); }
QString Credits()
{
    // CR LF pairs split the credits into three lines.
    return QStringLiteral("alle, die das Spiel getestet haben,\r\nalle, die Ideen und Berichte schickten,\r\nund Sie fürs Spielen.");
}
QString DistributionNotice()
{
    // The full licence notice; MenuSmallPrint, FarewellSmallPrint and InfoLegalLine are shorter
    // forms of the same notice.
    return QStringLiteral("Dieses Spiel ist freie Software: Sie dürfen es unter den Bedingungen der GNU General "
                          "Public License, Version 3 oder später, weitergeben und verändern. Es wird ohne jede "
                          "Gewährleistung geliefert; den vollen Wortlaut der Lizenz finden Sie unter "
                          "www.gnu.org/licenses.");
}
QString InfoLegalLine()
{
    return QStringLiteral("© 2005 Vandrel. Freie Software unter der GNU GPL, Version 3 oder später.");
}
// In the short manual, section headings end with a colon, and each following text describes one
// control.
QString ManualFlight() { return QStringLiteral("Flug:"); }
QString ManualCourse() { return QStringLiteral("Kurs wird per Klick auf die Karte gesetzt"); }
QString ManualPropulsion()
{
    return QStringLiteral("Antrieb wird mit dem Antriebsschalter im Fenster der Antriebskontrolle oder der Strg-Taste ein- und ausgeschaltet");
}
QString ManualSpeed()
{
    return QStringLiteral("Geschwindigkeit wird mit den Pfeiltasten, den Zifferntasten, Bild auf/ab oder dem Feld rechts neben dem Antriebsschalter geändert");
}
QString ManualFight() { return QStringLiteral("Kampf:"); }
QString ManualApproach() { return QStringLiteral("Annähern an den Feind und Zurückziehen mit den Pfeiltasten"); }
QString ManualWeapon() { return QStringLiteral("Waffe wird mit der Leertaste abgefeuert"); }
QString ManualEscape() { return QStringLiteral("Flucht mit der Esc-Taste"); }
QString ManualKeyboard() { return QStringLiteral("Tastatur:"); }
QString ManualMusic() { return QStringLiteral("Musik ein/aus"); }
QString ManualSound() { return QStringLiteral("Soundeffekte ein/aus"); }
// The key range shown next to the ManualGameSpeed description.
QString ManualSpeedKeys() { return QStringLiteral("F1–F8"); }
QString ManualGameSpeed() { return QStringLiteral("Spielgeschwindigkeit ändern"); }
QString ManualDocument()
{
    return QStringLiteral("Eine ausführliche Beschreibung des Spiels finden Sie im Dokument");
}
// The file name that completes the sentence in ManualDocument.
QString ManualFile() { return QStringLiteral("Anleitung_Deutsch.pdf"); }
// Quit confirmation prompt; QuitYes and QuitNo are its answers.
QString QuitQuestion() { return QStringLiteral("Wollen Sie das Programm wirklich beenden?"); }
QString NoGameInProgress() { return QStringLiteral("Es ist momentan kein Spiel aktiv."); }
QString GameSaved() { return QStringLiteral("Das aktuelle Spiel wurde gesichert."); }
QString QuitYes() { return QStringLiteral("Ja"); }
QString QuitNo() { return QStringLiteral("Nein"); }

}  // namespace txt
