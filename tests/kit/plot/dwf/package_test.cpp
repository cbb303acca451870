/*
 * Plots small sheets through the DWF device and takes the resulting file apart again to check the
 * package. `zipMembers` unpacks the archive behind the 12-byte header, and `attribute` picks
 * values out of its XML. The first test follows names from one member to the next: manifest to
 * section, section to descriptor, descriptor to graphics stream. The other two look at ids, titles
 * and the characters of a page name.
 */
#include "kit/plot/dwf/dwf_device.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <regex>

#include "tests/kit/plot/dwf/sample_sheet.h"

namespace zkx::plot {
namespace {

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // Runs from the last byte down, so the bytes 34 12 give 0x12, then 0x1234. `at` throws when a
    // field lies past the end.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

/// The members of a ZIP archive that starts `base` bytes into `file`, found through its central directory, whose
/// offsets count from the start of the file.
std::map<std::string, std::string> zipMembers(const std::string& file, std::size_t base)
{
    // Takes the end record to be the last 22 bytes, which holds only while the archive carries no
    // comment.
    const std::size_t end = file.size() - 22;
    // The ASSERT macros need a function that returns void, so a mismatch here is recorded and the
    // reading goes on.
    EXPECT_EQ(file.substr(end, 4), "PK\x05\x06");
    const std::uint32_t entries = littleEndian(file, end + 10, 2);
    std::size_t entry = littleEndian(file, end + 16, 4);
    std::map<std::string, std::string> members;
    for (std::uint32_t i = 0; i < entries; ++i) {
        EXPECT_EQ(file.substr(entry, 4), "PK\x01\x02");
        const std::uint32_t method = littleEndian(file, entry + 10, 2);
        const std::uint32_t packed = littleEndian(file, entry + 20, 4);
        const std::uint32_t size = littleEndian(file, entry + 24, 4);
        const std::uint32_t nameLength = littleEndian(file, entry + 28, 2);
        const std::string name = file.substr(entry + 46, nameLength);
        const std::size_t local = littleEndian(file, entry + 42, 4);
        EXPECT_GE(local, base) << name;
        EXPECT_EQ(file.substr(local, 4), "PK\x03\x04") << name;
        // The lengths of name and extra field come from the local header, as its extra field may
        // differ in length from the one in the central directory.
        const std::size_t data = local + 30 + littleEndian(file, local + 26, 2) + littleEndian(file, local + 28, 2);
        EXPECT_EQ(method, 8u) << name << " is deflated";
        std::string inflated(size, '\0');
        z_stream stream{};
        // Negative window bits select raw deflate, without the zlib header and checksum that ZIP
        // members lack.
        inflateInit2(&stream, -15);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data() + data));
        stream.avail_in = packed;
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
        // Room for exactly the stated size: a member that unpacks to more does not reach
        // Z_STREAM_END.
        stream.avail_out = size;
        EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END) << name;
        inflateEnd(&stream);
        members[name] = inflated;
        entry += 46 + nameLength + littleEndian(file, entry + 30, 2) + littleEndian(file, entry + 32, 2);
    }
    return members;
}

std::string attribute(const std::string& xml, const std::string& element, const std::string& name)
{
    std::smatch found;
    // The blank before `name` keeps it from matching the tail of a longer attribute name, and
    // `[^>]*` keeps the search inside one tag. The value comes back still escaped, so expectations
    // are written with entities.
    const std::regex pattern("<" + element + "[^>]* " + name + "=\"([^\"]*)\"");
    return std::regex_search(xml, found, pattern) ? found[1].str() : "(none)";
}

TEST(DwfPackage, HoldsOnePageWithItsManifestDescriptorAndStream)
{
    // The two kinds share all expectations but those for the picture, which kind 1 holds in binary
    // and kind 2 as text.
    for (const std::uint32_t kind : {1u, 2u}) {
        DwfOptions options = *dwfOptionsOfKind(kind);
        options.pageName = "Layout <1> & \"2\"";
        options.paperWidth = 800;
        options.paperHeight = 600;
        const std::string file = test::plotDwf(options, test::drawSampleSheet);
        ASSERT_EQ(file.substr(0, 12), "(DWF V06.00)") << kind;
        EXPECT_EQ(file.substr(12, 4), "PK\x03\x04") << "the first member comes straight after the header";

        const auto members = zipMembers(file, 12);
        ASSERT_EQ(members.size(), 3u) << kind;
        ASSERT_TRUE(members.contains("manifest.xml"));
        const std::string& manifest = members.at("manifest.xml");
        const std::string section = attribute(manifest, "dwf:Section", "name");
        EXPECT_TRUE(std::regex_match(section, std::regex("com\\.autodesk\\.dwf\\.ePlot_[0-9A-F-]{36}"))) << section;
        const std::string descriptorName = section + "\\descriptor.xml";
        ASSERT_TRUE(members.contains(descriptorName)) << manifest;
        const std::string& descriptor = members.at(descriptorName);

        const std::string streamName = attribute(descriptor, "ePlot:GraphicResource", "href");
        ASSERT_TRUE(members.contains(streamName)) << descriptor;
        EXPECT_NE(manifest.find("href=\"" + streamName + "\""), std::string::npos);
        const std::string& stream = members.at(streamName);
        EXPECT_EQ(stream.substr(0, 12), "(W2D V06.00)");
        EXPECT_EQ(stream.substr(stream.size() - 12), "(EndOfDWF)\r\n");
        // The descriptor states the unpacked length of the stream, not its deflated one.
        EXPECT_EQ(attribute(descriptor, "ePlot:GraphicResource", "size"), std::to_string(stream.size()));
        EXPECT_EQ(streamName, section + "\\" + attribute(descriptor, "ePlot:GraphicResource", "objectId") + ".w2d");

        EXPECT_EQ(attribute(descriptor, "ePlot:Page", "name"), "Layout &lt;1&gt; &amp; &quot;2&quot;");
        EXPECT_EQ(attribute(descriptor, "ePlot:Paper", "width"), "800");
        EXPECT_EQ(attribute(descriptor, "ePlot:Paper", "height"), "600");
        EXPECT_EQ(attribute(descriptor, "ePlot:Paper", "color"), "255 255 255");
        // 1,048,576 stream units across the 800 mm.
        EXPECT_EQ(attribute(descriptor, "ePlot:GraphicResource", "transform"),
                  "0.000762939453125 0 0 0 0 0.000762939453125 0 0 0 0 1 0 0 0 0 1");
        EXPECT_EQ(stream.find("(Background"), std::string::npos) << "the paper has the colour";
        using namespace std::string_literals;
        // Pictures go as PNG: opcode 0x000C, 4 columns, 2 rows; or its text form.
        EXPECT_NE(stream.find(kind == 1 ? "\x0C\x00\x04\x00\x02\x00"s : "(Group4PNGImage 'PNG' 1 4,2 "s),
                  std::string::npos);
        // The picture's data opens with the PNG signature, raw in kind 1 and as hex digits in kind
        // 2.
        EXPECT_NE(stream.find(kind == 1 ? "\x89PNG\r\n\x1A\n"s : "89 50 4E 47 0D 0A 1A 0A"s), std::string::npos);
    }
}

TEST(DwfPackage, GivesEachPackageFreshIdsAndNamesThePageAfterTheSheet)
{
    const auto draw = [](PlotDevice&) {};
    const std::string first = test::plotDwf(*dwfOptionsOfKind(1), draw);
    const std::string second = test::plotDwf(*dwfOptionsOfKind(1), draw);
    // Returns a copy, since the map that holds the member is gone when the lambda ends.
    const auto manifestOf = [](const std::string& file) { return zipMembers(file, 12).at("manifest.xml"); };
    EXPECT_NE(attribute(manifestOf(first), "dwf:Manifest", "objectId"),
              attribute(manifestOf(second), "dwf:Manifest", "objectId"));
    EXPECT_EQ(attribute(manifestOf(first), "dwf:Section", "title"), "Plan &lt;1&gt; &amp; &apos;A&apos;");

    // Drives the device by hand because `plotDwf` passes a fixed title, and this case needs an
    // empty one.
    std::string untitled;
    auto device = makeDwfDevice(*dwfOptionsOfKind(1), untitled);
    device->begin(SheetSetup{10, 10, Rgb{}, ""});
    device->end();
    EXPECT_EQ(attribute(manifestOf(untitled), "dwf:Section", "title"), "Model");
}

TEST(DwfPackage, KeepsThePagesXmlWellFormedWhateverItsName)
{
    DwfOptions options = *dwfOptionsOfKind(1);
    // A tab and the control character 0x01 each become a space. The stray byte 0xFF and U+FFFE,
    // which is sound UTF-8 but no XML character, each become U+FFFD. The last two bytes are a
    // valid letter and stay.
    options.pageName = "A\tB\x01\xFF\xEF\xBF\xBE\xC3\xA9";
    const std::string file = test::plotDwf(options, [](PlotDevice&) {});
    const auto members = zipMembers(file, 12);
    EXPECT_EQ(attribute(members.at("manifest.xml"), "dwf:Section", "title"), "A B \xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA9");
}

} // namespace
} // namespace zkx::plot
