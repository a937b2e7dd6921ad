/*
 * Pins down the binary form stream at two levels: single values that a TWriter encodes and a
 * TReader decodes, and whole object trees that pass through WriteFormStream and ReadFormStream.
 * Expected bytes are mostly spelled out by hand, so a writer and a reader that drift together
 * still fail. Encode hands a fresh writer to a lambda, and the resulting bytes are read back in
 * the order written, because each read moves the reader on. Malformed input has to end in
 * EReadError, and a value the format cannot hold in EWriteError.
 */
#include "tables/FormStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The writer lives for one call, so the result holds just what the callable wrote, without the
// "TPF0" signature that whole forms start with.
template <typename Write> Bytes Encode(Write write) {
    TWriter writer;
    write(writer);
    return writer.TakeBytes();
}

// The head comes by value and serves as the working copy. No length is added for the text, so the
// caller puts it into the head: {0x06, 0x05} before "Loads" is the kind byte and the length 5.
Bytes Concat(Bytes head, std::string_view text) {
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

// The kind byte 0x02, 0x03 or 0x04 is followed by 1, 2 or 4 bytes, lowest first. 300 is 0x012C and
// is stored as 2C 01. The rows sit on both sides of each width limit, such as 127 and 128 or -128
// and -129, where an off-by-one in the choice of form would show.
TEST(FormStreamInteger, UsesTheSmallestFormAndReadsBack) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {100, {0x02, 0x64}},
        {300, {0x03, 0x2C, 0x01}},
        {100000, {0x04, 0xA0, 0x86, 0x01, 0x00}},
        {-1, {0x02, 0xFF}},
        {0, {0x02, 0x00}},
        {127, {0x02, 0x7F}},
        {-128, {0x02, 0x80}},
        {128, {0x03, 0x80, 0x00}},
        {-129, {0x03, 0x7F, 0xFF}},
        {32767, {0x03, 0xFF, 0x7F}},
        {-32768, {0x03, 0x00, 0x80}},
        {32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
        {-32769, {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
        {std::numeric_limits<std::int32_t>::max(), {0x04, 0xFF, 0xFF, 0xFF, 0x7F}},
        {std::numeric_limits<std::int32_t>::min(), {0x04, 0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Encode([&](TWriter& w) { w.WriteInteger(c.value); });
        EXPECT_EQ(bytes, c.bytes) << c.value;
        TReader reader(bytes);
        EXPECT_EQ(reader.ReadInteger(), c.value);
        EXPECT_TRUE(reader.AtEnd());
    }
}

// The reader goes by the width found, not by the smallest one possible, and must extend the sign
// from it: FF FF in the two-byte form is -1, not 65535. The second read also proves that the first
// took all five of its bytes.
TEST(FormStreamInteger, ReadsWiderFormsThanNeeded) {
    const Bytes bytes = {0x04, 0x01, 0x00, 0x00, 0x00, 0x03, 0xFF, 0xFF};
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadInteger(), -1);
}

// After the kind byte come ten bytes: a 64-bit mantissa, lowest byte first, whose top bit is the
// explicit leading one, then 16 bits with the sign on top of an exponent biased by 0x3FFF. For
// -2.0 the exponent is 0x4000, and with the sign bit 0xC000, stored as 00 C0.
TEST(FormStreamFloat, WritesExtendedExactly) {
    EXPECT_EQ(Encode([](TWriter& w) { w.WriteFloat(1.0); }),
              (Bytes{0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EXPECT_EQ(Encode([](TWriter& w) { w.WriteFloat(0.0); }),
              (Bytes{0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Encode([](TWriter& w) { w.WriteFloat(-2.0); }),
              (Bytes{0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}));
}

TEST(FormStreamFloat, EveryDoubleRoundTripsBitForBit) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             0.1,
                             -123.456,
                             29000000.0,
                             3.141592653589793,
                             1e300,
                             -1e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             3 * std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min() / 3,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        const Bytes bytes = Encode([&](TWriter& w) { w.WriteFloat(value); });
        TReader reader(bytes);
        const double back = reader.ReadFloat();
        // Compares the bytes because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
    // A NaN is unequal to itself, so it stays out of the list above; the test asks only that it
    // comes back as some NaN, not with the same bits.
    const Bytes nan =
        Encode([](TWriter& w) { w.WriteFloat(std::numeric_limits<double>::quiet_NaN()); });
    EXPECT_TRUE(std::isnan(TReader(nan).ReadFloat()));
}

// Extended values with more precision than a double round to the nearest
// double, ties to even.
TEST(FormStreamFloat, ExtendedRoundsToNearestEven) {
    // Lays out the ten bytes as the stream stores them. The exponent is the biased one, and bit 15
    // would be the sign, which the calls below leave clear.
    const auto extended = [](std::uint64_t mantissa, unsigned exponent) {
        std::array<std::uint8_t, 10> b{};
        for (int k = 0; k < 8; ++k)
            b[k] = static_cast<std::uint8_t>(mantissa >> (8 * k));
        b[8] = static_cast<std::uint8_t>(exponent);
        b[9] = static_cast<std::uint8_t>(exponent >> 8);
        return b;
    };
    const std::uint64_t one = std::uint64_t(1) << 63;
    // Of the mantissa's 63 fraction bits a double keeps 52, so the lowest 11 are dropped. One step
    // of the double is 2^11 here and half a step 2^10.
    const std::uint64_t halfStep = std::uint64_t(1) << 10; // half of 2^-52 at 1.0
    // Exactly halfway between 1.0 and its successor, the tie goes to 1.0, whose last bit is even.
    // One unit more must round up, and three half steps are a tie again, this time going up to the
    // even 1 + 2^-51. Cutting off the bits fails the second check, rounding all halves up fails
    // the first.
    EXPECT_EQ(ExtendedToDouble(extended(one + halfStep, 0x3FFF)), 1.0);
    EXPECT_EQ(ExtendedToDouble(extended(one + halfStep + 1, 0x3FFF)), 1.0 + 0x1p-52);
    EXPECT_EQ(ExtendedToDouble(extended(one + 3 * halfStep, 0x3FFF)), 1.0 + 0x1p-51);
    // Below half the smallest subnormal: zero; far beyond the double range: refused.
    EXPECT_EQ(ExtendedToDouble(extended(one, 0x3FFF - 1076)), 0.0);
    // The mantissa alone would be 2^-1075, exactly half of the smallest subnormal; the extra unit
    // lifts it over the tie, so the result may not drop to zero.
    EXPECT_EQ(ExtendedToDouble(extended(one + 1, 0x3FFF - 1075)),
              std::numeric_limits<double>::denorm_min());
    // 0x7FFE is the largest exponent of a finite extended value, so this is a number too big for a
    // double and not a stored infinity, which does read back.
    EXPECT_THROW(ExtendedToDouble(extended(one, 0x7FFE)), EReadError);
    // The same value behind its kind byte, to show that the refusal also reaches callers of
    // ReadFloat.
    const Bytes stream = {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
    EXPECT_THROW(TReader(stream).ReadFloat(), EReadError);
}

TEST(FormStreamFloat, ReadsTheOtherNumericForms) {
    Bytes bytes = {0x02, 0x07};                                      // vaInt8 7
    bytes.insert(bytes.end(), {0x0F, 0x00, 0x00, 0xC0, 0x3F});       // vaSingle 1.5
    bytes.insert(bytes.end(), {0x15, 0, 0, 0, 0, 0, 0, 0x04, 0xC0}); // vaDouble -2.5
    // A currency is a 64-bit integer counting ten-thousandths: 10 27 is 0x2710, or 10000, which
    // reads as 1.0.
    bytes.insert(bytes.end(), {0x10, 0x10, 0x27, 0, 0, 0, 0, 0, 0}); // vaCurrency 1.0
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadFloat(), 7.0);
    EXPECT_EQ(reader.ReadFloat(), 1.5);
    EXPECT_EQ(reader.ReadFloat(), -2.5);
    EXPECT_EQ(reader.ReadFloat(), 1.0);
}

// A non-empty ASCII text takes 0x06 with a one-byte length up to 255 bytes, and 0x0C with a
// four-byte length beyond. Other texts take the smaller of UTF-16 (0x12) and UTF-8 (0x14), with
// UTF-16 winning a tie. The empty text goes out as UTF-16 with a count of zero.
TEST(FormStreamString, ChoosesTheFirstFormThatFits) {
    struct Case {
        std::string text;
        Bytes bytes;
    };
    const std::string a255(255, 'a');
    const std::string a256(256, 'a');
    // The count's unit depends on the form: 0x12 counts 16-bit units, so two bytes of data are
    // announced as 1, while 0x14 counts bytes.
    const Case cases[] = {
        {"", {0x12, 0, 0, 0, 0}},
        {"Loads", Concat({0x06, 0x05}, "Loads")},
        {"US Std. #3\t", Concat({0x06, 0x0B}, "US Std. #3\t")},
        {a255, Concat({0x06, 0xFF}, a255)},
        {a256, Concat({0x0C, 0x00, 0x01, 0x00, 0x00}, a256)},
        // two UTF-8 bytes for one character: UTF-16 is not longer
        {"\xC3\xA9", {0x12, 0x01, 0, 0, 0, 0xE9, 0x00}},
        // three bytes for two characters: UTF-8 is shorter
        {"a\xC3\xA9", {0x14, 0x03, 0, 0, 0, 0x61, 0xC3, 0xA9}},
        // a character beyond the basic plane is two UTF-16 units
        {"\xF0\x9F\x98\x80", {0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {"ab\xF0\x9F\x98\x80", {0x14, 0x06, 0, 0, 0, 0x61, 0x62, 0xF0, 0x9F, 0x98, 0x80}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Encode([&](TWriter& w) { w.WriteString(c.text); });
        EXPECT_EQ(bytes, c.bytes) << c.text;
        TReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), c.text);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(FormStreamString, ReadsSingleByteTextsAsWindows1252) {
    // 0x80 tells the code page apart from Latin-1: it must become the euro sign U+20AC, in UTF-8
    // E2 82 AC, and not the control character U+0080.
    const Bytes bytes = {0x06, 0x02, 0xE9, 0x80};
    EXPECT_EQ(TReader(bytes).ReadString(), "\xC3\xA9\xE2\x82\xAC");
}

TEST(FormStreamString, RefusesMalformedUtf8AndRepairsLoneSurrogates) {
    // The first text breaks off after a lead byte; the second is an overlong two-byte spelling of
    // a slash, which UTF-8 forbids.
    EXPECT_THROW(Encode([](TWriter& w) { w.WriteString("a\xC3"); }), EWriteError);
    EXPECT_THROW(Encode([](TWriter& w) { w.WriteString("\xC0\xAF"); }), EWriteError);
    const Bytes badUtf8 = {0x14, 0x02, 0, 0, 0, 0xC3, 0x28};
    EXPECT_THROW(TReader(badUtf8).ReadString(), EReadError);
    // The high surrogate D800 is followed by a plain A instead of its partner. Only the surrogate
    // turns into U+FFFD; the A after it must survive.
    const Bytes loneSurrogate = {0x12, 0x02, 0, 0, 0, 0x00, 0xD8, 0x41, 0x00};
    // The literal is split because a hex escape takes as many digits as follow, and A is a hex
    // digit.
    EXPECT_EQ(TReader(loneSurrogate).ReadString(), "\xEF\xBF\xBD"
                                                   "A");
}

TEST(FormStreamValues, BooleansAndLists) {
    const Bytes bytes = Encode([](TWriter& w) {
        w.WriteListBegin();
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteListEnd();
    });
    EXPECT_EQ(bytes, (Bytes{0x01, 0x09, 0x08, 0x00}));
    TReader reader(bytes);
    reader.ReadListBegin();
    EXPECT_TRUE(reader.ReadBoolean());
    // EndOfList only looks ahead. After it answers false the next value is still there to read,
    // and after it answers true ReadListEnd still has to take the closing zero byte.
    EXPECT_FALSE(reader.EndOfList());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.EndOfList());
    reader.ReadListEnd();
    EXPECT_TRUE(reader.AtEnd());
}

TEST(FormStreamValues, WrongTypeNamesWhatWasExpectedAndFound) {
    const Bytes bytes = Concat({0x06, 0x01}, "x");
    try {
        TReader(bytes).ReadInteger();
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // The position is that of the kind byte where the refused value starts, not of the byte
        // reached when the mismatch was noticed.
        EXPECT_EQ(e.Message(), "Stream error at byte 0: Integer expected, found vaString");
    }
    EXPECT_THROW(TReader(bytes).ReadBoolean(), EReadError);
    EXPECT_THROW(TReader(bytes).ReadFloat(), EReadError);
    EXPECT_THROW(TReader(bytes).ReadListBegin(), EReadError);
}

// Every cut of a valid stream fails with EReadError instead of reading past
// the end (the sanitizer build checks the bounds).
TEST(FormStreamValues, EveryTruncationFails) {
    // Each of the four string forms occurs once: short, long, UTF-16 and UTF-8. The reads below
    // must keep this order.
    const Bytes bytes = Encode([](TWriter& w) {
        w.WriteInteger(100000);
        w.WriteFloat(2.5);
        w.WriteString("Pile");
        w.WriteString(std::string(300, 'b'));
        w.WriteString("\xC3\xA9");
        w.WriteString("a\xC3\xA9");
        w.WriteListBegin();
        w.WriteBoolean(true);
        w.WriteListEnd();
    });
    // The full length is left out, as it would read without an error.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // Copying the part gives it a buffer of its own, so a read past the cut leaves the vector
        // instead of finding the remaining valid bytes.
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + cut);
        TReader reader(part);
        EXPECT_THROW(
            {
                reader.ReadInteger();
                reader.ReadFloat();
                reader.ReadString();
                reader.ReadString();
                reader.ReadString();
                reader.ReadString();
                reader.SkipValue();
            },
            EReadError)
            << cut;
    }
}

TEST(FormStreamValues, HugeAnnouncedLengthsFail) {
    // The lengths are picked for their arithmetic: 0xFFFFFFFF units of two bytes overflow 32 bits
    // when doubled, and 0x80000000 is negative as a signed 32-bit number. SkipValue needs the same
    // length check as ReadString.
    const Bytes cases[] = {{0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x41},
                           {0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00},
                           {0x14, 0x00, 0x00, 0x00, 0x80}};
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(TReader(bytes).ReadString(), EReadError);
        EXPECT_THROW(TReader(bytes).SkipValue(), EReadError);
    }
}

TFormObject SampleForm() {
    TFormObject table;
    table.ClassName = "TGridTable";
    table.Name = "PileType";
    table.AddProperty("Identifier", [](TWriter& w) { w.WriteInteger(61); });
    table.AddProperty("Caption", [](TWriter& w) { w.WriteString("Pile Properties"); });
    table.AddProperty("HardwiredButton", [](TWriter& w) { w.WriteBoolean(true); });
    // A custom property holds several values, not one.
    table.AddProperty("Col", [](TWriter& w) {
        w.WriteInteger(2);
        w.WriteString("first");
        w.WriteString("second");
    });
    TFormObject chart;
    chart.ClassName = "TGridTableChart";
    chart.Name = "LSRData1";
    chart.AddProperty("Left", [](TWriter& w) { w.WriteInteger(8); });
    TFormObject form;
    form.ClassName = "TMainForm";
    form.Name = "MainForm";
    form.Children = {table, chart};
    return form;
}

// Returning false leaves the property to be read as one ordinary value. Returning true promises
// that the reader now stands behind the whole property; the values themselves are dropped here,
// since moving the reader is what counts.
bool ReadSampleCol(TReader& reader, const TFormObject&, const std::string& property) {
    if (property != "Col")
        return false;
    const int count = reader.ReadInteger();
    for (int i = 0; i < count; ++i)
        reader.ReadString();
    return true;
}

TEST(FormStreamTree, RoundTripsObjectsPropertiesAndCustomData) {
    const TFormObject form = SampleForm();
    const Bytes bytes = WriteFormStream(form);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TPF0");
    const TFormObject back = ReadFormStream(bytes, ReadSampleCol);
    EXPECT_EQ(back, form);
    ASSERT_EQ(back.Children.size(), 2u);
    const TFormProperty* caption = back.Children[0].FindProperty("Caption");
    ASSERT_NE(caption, nullptr);
    // Data holds the encoded value with its kind byte, so a reader can be set on it alone.
    TReader reader(caption->Data);
    EXPECT_EQ(reader.ReadString(), "Pile Properties");
    EXPECT_EQ(back.Children[0].FindProperty("Missing"), nullptr);
    // Writing the read tree again must give the same bytes, which also covers the custom "Col"
    // data that no generic reader could delimit.
    EXPECT_EQ(WriteFormStream(back), bytes);
}

TEST(FormStreamTree, MalformedStreamsFail) {
    const Bytes bytes = WriteFormStream(SampleForm());
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const Bytes part(bytes.begin(), bytes.begin() + cut);
        EXPECT_THROW(ReadFormStream(part, ReadSampleCol), EReadError) << cut;
    }
    Bytes trailing = bytes;
    // One byte beyond the root object is an error too, so a stream has to be used up completely.
    trailing.push_back(0);
    EXPECT_THROW(ReadFormStream(trailing, ReadSampleCol), EReadError);
    Bytes noSignature = bytes;
    noSignature[3] = '1';
    EXPECT_THROW(ReadFormStream(noSignature, ReadSampleCol), EReadError);
}

TEST(FormStreamTree, DeepNestingIsRefused) {
    Bytes bytes = Concat({}, "TPF0");
    // Each round opens a child inside the previous object: class name "T", an empty name, and a
    // zero that ends the property list. A reader that calls itself per level would use up the
    // stack without a depth limit.
    for (int i = 0; i < 10000; ++i)
        bytes.insert(bytes.end(), {0x01, 'T', 0x00, 0x00});
    EXPECT_THROW(ReadFormStream(bytes), EReadError);
    Bytes lists = Concat({}, "TPF0");
    // The same for values: the property "P" holds 10000 list openings, one inside the other.
    lists.insert(lists.end(), {0x01, 'T', 0x00, 0x01, 'P'});
    lists.insert(lists.end(), 10000, 0x01);
    EXPECT_THROW(ReadFormStream(lists), EReadError);
}

TEST(FormStreamTree, RefusesNamesTheStreamCannotHold) {
    TFormObject object;
    object.ClassName = "TGridTable";
    // A name is stored behind a one-byte length, so 255 is the longest; 256 would wrap to 0.
    object.Name = std::string(256, 'n');
    EXPECT_THROW(WriteFormStream(object), EWriteError);
    object.Name = "ok";
    // An empty property name would be written as a zero length, the very byte that ends the
    // property list. The valid object name set before leaves this as the only reason to refuse.
    object.Properties.push_back({"", {0x02, 0x01}});
    EXPECT_THROW(WriteFormStream(object), EWriteError);
}

} // namespace
