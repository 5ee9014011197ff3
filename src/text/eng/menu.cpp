// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Fixed English texts for the start-up and menu screens. Each function builds a new QString from a
// compile-time literal, so callers never share or change a stored text.
QString Enjoy() { return QStringLiteral("Enjoy"); }
QString Vandrels() { return QStringLiteral("Vandrel’s"); }
QString Nebrax() { return QStringLiteral("NEBRAX"); }
QString TorvansZuzuzu() { return QStringLiteral("Torvans Zuzuzu!"); }
QString ReleaseDate() { return QStringLiteral("January 15, 2005"); }
// The markers are filled in order: major, then minor, then date. For example, 2 and 0 give
// "Version 2.0", and minor 10 gives "2.10" because nothing is padded. The date goes in last, so
// any "%" marker inside it is not replaced again.
QString VersionLine(int major, int minor, const QString& date)
{
    return QStringLiteral("Version %1.%2 (Release from %3)").arg(major).arg(minor).arg(date);
}
// Kept separate from InfoLegalLine and MenuSmallPrint, so each screen's legal wording can change
// alone.
QString LegalNotice() { return QStringLiteral("© 2005 Vandrel. GNU GPL 3 or later."); }
QString EscToCancel() { return QStringLiteral("Esc to cancel"); }
QString VandrelPresents() { return QStringLiteral("Vandrel presents"); }
QString ContinueGame() { return QStringLiteral("Continue current game"); }
QString StartNewGame() { return QStringLiteral("Start new game"); }
QString ViewStory() { return QStringLiteral("View story"); }
QString BriefManual() { return QStringLiteral("Brief manual"); }
QString InfoCredits() { return QStringLiteral("Info and credits"); }
// The typographic quotes are stored as UTF-8 characters in the source, so this file's encoding
// must stay UTF-8 for the literals to come out right.
QString QuitNebrax() { return QStringLiteral("Quit “Nebrax”"); }
// The two adjacent literals are joined at compile time into one literal. The blank before the
// first closing quote is what keeps "License," and "version" apart.
QString MenuSmallPrint()
{
    return QStringLiteral("Free software: you may pass it on and change it under the GNU General Public License, "
                          "version 3 or later. It comes with no warranty.");
}
QString StoryPlace() { return QStringLiteral("Milky Way, 2471"); }
// Returns one of four story paragraphs, chosen by part 1 to 4. Each paragraph starts with five
// blanks. The runs of blanks and split words such as "pla- nets" are part of the text, so they
// must be kept when editing.
QString StoryText(int part)
{
    switch (part) {
    case 1:
        return QStringLiteral(
            "     Mankind   already  began  a  long  time  ago  to  venture  into  deep space.  By "
            "the development of the overlightspeed propulsion system they  had  the  possibility  "
            "of  establishing colonies on far distant pla- nets and of building space stations. Man "
            "was so able to make half of the galaxy to his home. They also got in contact with the "
            "Apa’ars, an extraterrestrial  civilization  that  is living together with the humans in "
            "peace.");
    case 2:
        return QStringLiteral(
            "     But  on  the  25th  of October an Apa’ar ship – on board also a few humans  –  came  "
            "across  an alien race in space sector 57. Those be- ings,  calling themselves Torvans, "
            "declared war on the two allied civi- lizations.   They  have  the  intention  of  "
            "annexing  the  humans’  and Apa’ars’  resources  and  of  enslaving  them.  The  two "
            "governments only  received  these news via hyperspace communication – the ship never "
            "came back.");
    case 3:
        return QStringLiteral(
            "     You   are  a  Lieutenant  of  Mankind’s  Space  Fleet,  employed  on Earth.  "
            "Although still  very young, Fleet Command assigns you with- out  further ado a little "
            "ship docked on Earth’s station – the SFS Sky- liner.  You, some Fleet officers and "
            "volunteers now have the mission to do the best to defend the human civilization "
            "against the Torvans.");
    case 4:
        return QStringLiteral(
            "     Already  one  week after war declaration your ship is knocked into shape,  "
            "refueled,  and  equipped  with  weapons. The ship is released from  the station and "
            "gets clearance for start. On all what you are go- ing  to  do  or  to  omit  from  now "
            "not only depends your own life and your crew’s, but also the survival of the whole "
            "human civilization...");
    // Any other part (0, 5 or a negative number) returns a null QString, which is empty, so a
    // caller looping past 4 gets nothing to show.
    default: return QString();
    }
}
QString GalaxyAtWar() { return QStringLiteral("Galaxy is at war!"); }
QString ThanksForPlaying() { return QStringLiteral("Thanks for playing"); }
QString MoreAt() { return QStringLiteral("More at"); }
QString FarewellSmallPrint() { return QStringLiteral("gnu.org/licenses (GNU GPL 3 or later)"); }
QString InfoTitleLine() { return QStringLiteral("Vandrel’s “NEBRAX – Torvans Zuzuzu!”"); }
QString ProgramVersion() { return QStringLiteral("Program version"); }
QString ReleaseDateCaption() { return QStringLiteral("Release date"); }
QString ManyThanksTo() { return QStringLiteral("Many thanks to:"); }
QString Credits()
{
    // The "\r\n" pairs split the text into three lines.
    return QStringLiteral("all who tested the game,\r\nall who sent ideas and reports,\r\nand you for playing.");
}
QString DistributionNotice()
{
    // Three adjacent literals make one string. Each piece ends in a blank, so the sentences stay
    // apart.
    return QStringLiteral("This game is free software: you may pass it on and change it under the terms of "
                          "the GNU General Public License, version 3 or later. It comes with no warranty; "
                          "the licence’s full text is at www.gnu.org/licenses.");
}
QString InfoLegalLine()
{
    return QStringLiteral("© 2005 Vandrel. Free software under the GNU GPL, version 3 or later.");
}
QString ManualFlight() { return QStringLiteral("Flight:"); }
QString ManualCourse() { return QStringLiteral("Course is set by clicking on map"); }
QString ManualPropulsion()
{
    return QStringLiteral("Propulsion is switched on and off with the button in the propulsion control window or Ctrl key");
}
QString ManualSpeed()
{
    return QStringLiteral("Speed is changed with cursor keys, the keys from 0 to 1, PageUp and PageDown, or the field on the right of the propulsion switch");
}
QString ManualFight() { return QStringLiteral("Fight:"); }
QString ManualApproach() { return QStringLiteral("Approach and withdraw from enemy with cursor keys"); }
QString ManualWeapon() { return QStringLiteral("Weapon is fired with Space"); }
QString ManualEscape() { return QStringLiteral("Escape with Esc key"); }
QString ManualKeyboard() { return QStringLiteral("Keyboard:"); }
QString ManualMusic() { return QStringLiteral("Music on/off"); }
QString ManualSound() { return QStringLiteral("Sound effects on/off"); }
QString ManualSpeedKeys() { return QStringLiteral("F1 to F8"); }
QString ManualGameSpeed() { return QStringLiteral("Change game speed"); }
QString ManualDocument()
{
    return QStringLiteral("You can find the description of the game in detail in the document");
}
// Only the file's name is returned, with no folder.
QString ManualFile() { return QStringLiteral("Manual_English.pdf"); }
// The quit dialog uses this question, the two status lines and the Yes and No captions.
QString QuitQuestion() { return QStringLiteral("Do you really want to quit the program?"); }
QString NoGameInProgress() { return QStringLiteral("There is currently no game in progress."); }
QString GameSaved() { return QStringLiteral("The current game has been saved."); }
QString QuitYes() { return QStringLiteral("Yes"); }
QString QuitNo() { return QStringLiteral("No"); }

}  // namespace txt
