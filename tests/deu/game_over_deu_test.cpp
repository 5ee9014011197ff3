// SPDX-License-Identifier: GPL-3.0-or-later
// The German game-over texts keep German word order.
#include "career/end_reason.h"
#include "state/script.h"
#include "support/game_over.h"
#include "text/text.h"

using namespace script;

class GermanGameOverTest : public GameTest {};

// Both sentences are compared whole: the age and the rank sit inside a single German sentence, and
// the rank takes the genitive "s", so "Lt. Commander" reads "Lt. Commanders".
TEST_F(GermanGameOverTest, SentencesInGermanOrder)
{
    EXPECT_EQ(txt::CareerSummary(61, "Lt. Commander", 1),
              "Bis zum Alter von 61 Jahren haben Sie den Dienstgrad eines Lt. Commanders "
              "erreicht. Zuletzt galten Sie in der Raumflotte als ein sehr ängstlicher Offizier.");
    EXPECT_EQ(txt::ScoreSentence(3), "In Anbetracht des hohen Schwierigkeitsgrades wird dieses "
                                     "Spiel mit folgender Punktzahl bewertet:");
    // Codes 1 to 19 each yield a reason text, and 20 lies past them and yields an empty string;
    // the streamed code names the failing case.
    for (int code = 1; code <= 19; ++code) EXPECT_FALSE(txt::EndReason(code).isEmpty()) << code;
    EXPECT_EQ(txt::EndReason(20), "");
}

TEST_F(GermanGameOverTest, ClosingEntriesPutTheNameFirst)
{
    // The names and Rnk are set after NewWorld, so the closing entries are built from these
    // values.
    NewWorld();
    PlyFstNam = "Jan";
    PlyFamNam = "Berg";
    ShpNam = "Hydra";
    Rnk = 8;
    // Code 13 gives two entries, the promotion and the hand-over of the ship. With Rnk 8 the title
    // reads "Admiral" and the name comes before the verb.
    EXPECT_EQ(EndLogEnt(13), (QStringList{"Jan Berg wird zum Admiral befördert.",
                                          "Admiral Jan Berg gibt das Kommando über die SFS Hydra ab."}));
    Rnk = 2;
    // With Rnk 2 the single retirement entry uses the title "Commander".
    EXPECT_EQ(EndLogEnt(1), QStringList{"Commander Jan Berg beendet seinen Dienst bei der Raumflotte."});
}

class GermanGameOverScreenTest : public GameOverTest {};

TEST_F(GermanGameOverScreenTest, EveryTextFitsItsLabel)
{
    NewWorld();
    expectEveryTextFits();
}
