/*
 * Runs ParseXml on small strings held in the tests and looks at the result through TXmlElement, or
 * at the EFileError thrown. A table covers the syntax a reader must accept, each row giving an
 * element by its path, its text and perhaps one attribute. The other tests cover lookup by local
 * name, refusal of malformed input, and the depth limit of the walks that descend.
 */
#include "exchange/XmlDocument.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// UTF-16 little-endian with its byte-order mark, from ASCII text.
std::string Utf16LE(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    // A zero high byte after each character is right for ASCII alone; std::string keeps these
    // embedded zeros, as it stores its length.
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(ParseXml, ReadsWhatOtherProducersWrite) {
    struct TCase {
        const char* Name;
        std::string Xml;
        std::initializer_list<std::string_view> Path; // to the element checked
        std::string Text;
        const char* Attribute = nullptr;
        std::string Value = "";
    };
    const TCase cases[] = {
        {"entities", "<a><b>&lt;&gt;&amp;&quot;&apos;</b></a>", {"b"}, "<>&\"'"},
        {"character references", "<a><b>&#65;&#x42;&#x20AC;&#xb2;</b></a>", {"b"}, "AB\xE2\x82\xAC\xC2\xB2"},
        {"entities in attributes", "<a><b name=\"R&amp;D &#x41;&lt;\"/></a>", {"b"}, "", "name", "R&D A<"},
        {"CDATA", "<a><b><![CDATA[<x> & y]]></b></a>", {"b"}, "<x> & y"},
        {"CDATA between text", "<a><b>1<![CDATA[2]]>3</b></a>", {"b"}, "123"},
        {"comments", "<a><!-- c --><b>x<!-- y -->z</b></a>", {"b"}, "xz"},
        {"processing instructions",
         "<?xml version=\"1.0\"?><?mso-application progid=\"Excel.Sheet\"?><a><b>x<?pi?></b></a>",
         {"b"},
         "x"},
        {"namespace prefixes", "<x:a xmlns:x=\"urn:a\"><x:b x:val=\"1\">t</x:b></x:a>", {"b"}, "t", "val", "1"},
        {"default namespace", "<a xmlns=\"urn:x\"><b><c>t</c></b></a>", {"b", "c"}, "t"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<a><b>t\xC3\xA9</b></a>", {"b"}, "t\xC3\xA9"},
        {"UTF-16 with its mark", Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a><b>t</b></a>"), {"b"}, "t"},
        {"blanks that are the text", "<a><b xml:space=\"preserve\">  </b></a>", {"b"}, "  "},
        {"blanks between elements", "<a>\n  <b>t</b>\n</a>", {}, ""},
        {"line ends", "<a><b>x\r\ny</b></a>", {"b"}, "x\ny"},
        {"document type", "<!DOCTYPE a><a><b>t</b></a>", {"b"}, "t"},
    };
    for (const TCase& c : cases) {
        const TXmlDocument document = ParseXml(c.Xml, "part.xml");
        // An empty path leads to the root itself. The row with blanks between elements uses that:
        // its root's text must be empty, so neither the line breaks nor the child's own "t" count
        // as text of the root.
        const TXmlElement e = document.Root().Path(c.Path);
        ASSERT_TRUE(e) << c.Name;
        EXPECT_EQ(e.Text(), c.Text) << c.Name;
        if (c.Attribute) {
            const auto value = e.Attribute(c.Attribute);
            ASSERT_TRUE(value) << c.Name;
            EXPECT_EQ(*value, c.Value) << c.Name;
        }
    }
}

TEST(ParseXml, ElementsAreFoundByTheirLocalNames) {
    const TXmlDocument document = ParseXml(
        "<c:space xmlns:c=\"urn:c\"><c:ser><c:v>1</c:v></c:ser><other/><c:ser><c:tx><c:v>2</c:v>"
        "</c:tx></c:ser></c:space>",
        "chart.xml");
    const TXmlElement root = document.Root();
    EXPECT_EQ(root.Name(), "c:space");
    EXPECT_EQ(root.LocalName(), "space");
    EXPECT_EQ(root.ChildrenNamed("ser").size(), 2u);
    EXPECT_FALSE(root.Child("missing"));
    EXPECT_FALSE(root.Path({"ser", "missing", "v"}));
    EXPECT_FALSE(root.Child("missing").Child("v")); // an empty element finds nothing
    EXPECT_EQ(root.Child("missing").Text(), "");
    std::string values;
    // ForEach goes down through all levels in document order: one v lies two levels below the root
    // and the other three, and their texts join to "12".
    root.ForEach("v", [&](const TXmlElement& v) { values += v.Text(); });
    EXPECT_EQ(values, "12");
    EXPECT_EQ(root.AllText(), "12");
    int children = 0;
    root.ForEachChild([&](const TXmlElement&) { ++children; });
    // Only direct children count: two ser elements and one other.
    EXPECT_EQ(children, 3);
}

TEST(ParseXml, RefusesWhatIsNoWellFormedXml) {
    for (const std::string& bad : {std::string(), std::string("plain text"), std::string("<a><b></a>"),
                                   std::string("<a>"), std::string("<a b=\"1></a>")}) {
        try {
            ParseXml(bad, "xl/worksheets/sheet1.xml");
            // Reached only when ParseXml returned, so accepting the text fails the test; the empty
            // string counts as malformed too.
            ADD_FAILURE() << bad.substr(0, 20) << " was read";
        } catch (const EFileError& e) {
            EXPECT_NE(e.Message().find("xl/worksheets/sheet1.xml"), std::string::npos) << e.Message();
        }
    }
}

TEST(ParseXml, ElementsNestedBeyondAnyPartAreRefusedWhereTheyAreWalked) {
    // Parsing does not recurse, so no depth exhausts it; the walks that
    // descend stop at a depth no workbook part reaches.
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "<a>";
    nested += "x";
    for (int i = 0; i < 100000; ++i)
        nested += "</a>";
    const TXmlDocument document = ParseXml(nested, "deep.xml");
    // No element is named b, so the search has to keep descending until it meets the limit and
    // throws.
    EXPECT_THROW(document.Root().ForEach("b", [](const TXmlElement&) {}), EFileError);
    EXPECT_THROW(document.Root().AllText(), EFileError);
    // Three levels stay under the limit, so an ordinary document is still read in full.
    EXPECT_EQ(ParseXml("<a><a><a>x</a></a></a>", "shallow.xml").Root().AllText(), "x");
}

} // namespace
