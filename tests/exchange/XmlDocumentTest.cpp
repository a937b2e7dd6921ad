#include "exchange/XmlDocument.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// UTF-16 little-endian with its byte-order mark, from ASCII text.
std::string Utf16LE(const std::string& ascii) {
    std::string out = "\xFF\xFE";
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
        const TXmlElement root = ParseXml(c.Xml, "part.xml");
        const TXmlElement* e = root.Path(c.Path);
        ASSERT_NE(e, nullptr) << c.Name;
        EXPECT_EQ(e->Text, c.Text) << c.Name;
        if (c.Attribute) {
            const std::string* value = e->Attribute(c.Attribute);
            ASSERT_NE(value, nullptr) << c.Name;
            EXPECT_EQ(*value, c.Value) << c.Name;
        }
    }
}

TEST(ParseXml, RefusesWhatIsNoWellFormedXml) {
    std::string nested;
    for (int i = 0; i < 300; ++i)
        nested += "<a>";
    for (int i = 0; i < 300; ++i)
        nested += "</a>";
    for (const std::string& bad :
         {std::string(), std::string("plain text"), std::string("<a><b></a>"), std::string("<a>"),
          std::string("<a b=\"1></a>"), nested}) {
        try {
            ParseXml(bad, "xl/worksheets/sheet1.xml");
            ADD_FAILURE() << bad.substr(0, 20) << " was read";
        } catch (const EFileError& e) {
            EXPECT_NE(e.Message().find("xl/worksheets/sheet1.xml"), std::string::npos) << e.Message();
        }
    }
}

} // namespace
