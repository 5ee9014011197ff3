// SPDX-License-Identifier: GPL-3.0-or-later
// The text items of the backup files: Floats, the item writer and the strict reader.
#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>

#include "backup/float_text.h"
#include "backup/item_codec.h"
#include "state/random.h"
#include "support/fixture.h"

using namespace script;

TEST(FloatText, ShortestFormOfAtMostSevenDigits)
{
    const struct { float v; const char* text; } cases[] = {
        {0, "0"}, {-0.0f, "0"}, {1, "1"}, {100, "100"}, {208860, "208860"}, {0.95f, "0.95"},
        {99.5f, "99.5"}, {-12.5f, "-12.5"}, {0.001f, "0.001"}, {1.0f / 3, "0.3333333"},
        {54321.234f, "54321.23"}, {-27061.4f, "-27061.4"}, {1234567, "1234567"},
        {12345678, "1.234568E+07"}, {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
        {-0.000015f, "-1.5E-05"}, {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FltTxt(c.v), QByteArray(c.text)) << c.v;
        float back = -1;
        ASSERT_TRUE(TxtFlt(FltTxt(c.v), back)) << c.text;
        // seven digits give back the value, or the nearest Float of those digits
        EXPECT_NEAR(back, c.v, std::fabs(c.v) * 1e-6) << c.text;
    }
    EXPECT_TRUE(FltTxt(std::nanf("")).isEmpty());
    EXPECT_TRUE(FltTxt(std::numeric_limits<float>::infinity()).isEmpty());
}

TEST(FloatText, NineDigitsGiveBackEveryFloatExactly)
{
    Randomize(7);
    for (int k = 0; k < 10000; ++k) {
        const float v = float((Rnd() - 0.5) * std::pow(10.0, Rnd() * 20 - 8));
        float back = 0;
        ASSERT_TRUE(TxtFlt(FltTxt(v, FltDigitsExact), back));
        ASSERT_EQ(back, v) << FltTxt(v, FltDigitsExact).constData();
        EXPECT_EQ(FltSaved(FltSaved(v)), FltSaved(v));  // a saved value saves as itself
    }
}

TEST(FloatText, PointWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* c = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the system has it
    EXPECT_EQ(FltTxt(99.5f), QByteArray("99.5"));
    EXPECT_EQ(FltTxt(-1.5e-5f), QByteArray("-1.5E-05"));
    float back = 0;
    EXPECT_TRUE(TxtFlt("99.5", back));
    EXPECT_EQ(back, 99.5f);
    EXPECT_FALSE(TxtFlt("99,5", back));
    if (c) std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
}

TEST(FloatText, ReaderTakesOnlyTheWrittenForm)
{
    for (const char* bad : {"", "-", "1.", ".5", "1e5", "1E5", "1E+", "1,5", " 1", "1 ", "+1",
                            "nan", "inf", "0x10", "1E+39", "--1", "1.5.2", "1E+05x"}) {
        float v;
        EXPECT_FALSE(TxtFlt(bad, v)) << '"' << bad << '"';
    }
}

TEST(ItemCodec, WritesOneStatementAndReadsItBack)
{
    ItmWrt w;
    w.Int(12);
    w.Int(-208860);
    w.Float(0.5f, FltDigits);
    w.Flag(-1);
    w.Flag(0);
    w.Text(QString::fromUtf8("Zoë, \r\nLa’arta"));
    w.Text("");
    QByteArray s;
    ASSERT_TRUE(w.End(s));
    EXPECT_EQ(s, QByteArray("12,-208860,0.5,#TRUE#,#FALSE#,\"Zoë, \r\nLa’arta\",\"\"\r\n"));

    ItmRdr r(s);
    int16_t i16 = 0, t = 0, f = 1;
    int32_t i32 = 0;
    float x = 0;
    QString a, b = "x";
    ASSERT_TRUE(r.Int16(i16) && r.Int32(i32) && r.Float(x) && r.Flag(t) && r.Flag(f) &&
                r.Text(a) && r.Text(b) && r.End());
    EXPECT_EQ(i16, 12);
    EXPECT_EQ(i32, -208860);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(a, QString::fromUtf8("Zoë, \r\nLa’arta"));
    EXPECT_EQ(b, "");
}

TEST(ItemCodec, WriterRefusesWhatCannotBeReadBack)
{
    const std::function<void(ItmWrt&)> cases[] = {
        [](ItmWrt& w) { w.Text("say \"hello\""); },
        [](ItmWrt& w) { w.Float(std::nanf(""), FltDigits); },
        [](ItmWrt& w) { w.Float(-std::numeric_limits<float>::infinity(), FltDigits); },
    };
    for (const auto& put : cases) {
        ItmWrt w;
        w.Int(1);
        put(w);
        QByteArray s;
        EXPECT_FALSE(w.End(s));
    }
}

// Each statement is read as Int16, Float, Flag, Text: anything off that shape fails.
TEST(ItemCodec, ReaderFailsOnAnythingElse)
{
    auto read = [](QByteArrayView s) {
        ItmRdr r(s);
        int16_t i, f;
        float x;
        QString t;
        return r.Int16(i) && r.Float(x) && r.Flag(f) && r.Text(t) && r.End();
    };
    ASSERT_TRUE(read("7,1.5,#TRUE#,\"a\"\r\n"));
    const char* bad[] = {
        "",                            // nothing at all
        "7,1.5,#TRUE#\r\n",            // an item missing
        "7,1.5,#TRUE#,\"a\",1\r\n",    // an item too many
        "7,1.5,#TRUE#,\"a\"",          // no CR LF
        "7,1.5,#TRUE#,\"a\"\n",        // LF alone
        "7,1.5,#TRUE#,\"a\"\r\nx",     // garbage after the statement
        "7,1.5,#TRUE#,\"a\"\r\n\r\n",  // a second line
        "7,1.5,#TRUE#,\"a\r\n",        // a quote left open
        "7,1.5,#TRUE#,a\r\n",          // a text without quotes
        "7,1.5,#TRUE#,\"a\"b\"\r\n",   // a double quote inside a text
        "7.5,1.5,#TRUE#,\"a\"\r\n",    // a Float where an integer belongs
        "40000,1.5,#TRUE#,\"a\"\r\n",  // beyond Int16
        "7,1.5,TRUE,\"a\"\r\n",        // a flag without its hashes
        "7,1.5,-1,\"a\"\r\n",          // a number where a flag belongs
        "7,#TRUE#,#TRUE#,\"a\"\r\n",   // a flag where a Float belongs
        "7, 1.5,#TRUE#,\"a\"\r\n",     // a blank after the comma
        "7,,#TRUE#,\"a\"\r\n",         // an empty item
        "7,1.5,#TRUE#,\"\xC3\"\r\n",   // a text that is not UTF-8
    };
    for (const char* s : bad) EXPECT_FALSE(read(s)) << s;
}
