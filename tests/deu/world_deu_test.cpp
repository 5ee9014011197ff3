// SPDX-License-Identifier: GPL-3.0-or-later
// The German build's world: its side strings, kinds and names, and the same grids as in English.
#include "state/script.h"
#include "state/sector.h"
#include "support/fixture.h"

using namespace script;

class GermanWorldTest : public GameTest {};

TEST_F(GermanWorldTest, TablesUseTheGermanWords)
{
    NewWorld();
    // Each row pairs an object index with its name, kind and controlling side. The Greek-letter
    // stations take their German spellings ("Jota", "My", "Ny", "Omikron", "Ypsilon").
    const struct { int index; const char* name; const char* kind; const char* side; } cases[] = {
        {9, "Erde", "Planet", "Menschen"},        {15, "Jota", "Raumstation", "Menschen"},
        {42, "My", "Raumstation", "Menschen"},    {44, "Ny", "Raumstation", "Menschen"},
        {46, "Omikron", "Raumstation", "Menschen"}, {77, "Ypsilon", "Raumstation", "Menschen"},
        {1, "Apa’ar", "Planet", "Apa’ar"},        {56, "Torvan", "Planet", "Torvans"},
        {0, "Alpha", "Raumstation", "Menschen"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ObjNam[c.index], QString::fromUtf8(c.name));
        EXPECT_EQ(ObjKnd[c.index], QString::fromUtf8(c.kind));
        EXPECT_EQ(ObjCtl[c.index], QString::fromUtf8(c.side));
    }
    // ObjOwn is a table of its own, separate from ObjCtl, and object 75 reads "Xroaks" there.
    EXPECT_EQ(ObjOwn[75], "Xroaks");
    EXPECT_EQ(RnkNam[8], "Admiral");
    // SekCap joins row 7 and column 4 into "74".
    EXPECT_EQ(SekCap(7, 4), "Raumsektor 74");
}

TEST_F(GermanWorldTest, GridsMatchTheEnglishBuild)
{
    NewWorld();
    // The German texts change no numbers: the count of human objects and the starting fleet equal
    // the English build's, and FltApr0 is the positive sum of the SekApr grid.
    EXPECT_EQ(ObjMen, 37);
    EXPECT_FLOAT_EQ(FltMen0, 9.393f);
    EXPECT_FLOAT_EQ(FltApr0, GrdSum(SekApr));
    EXPECT_GT(FltApr0, 0);
}
