/*
 * Writes a small DXF file around the entities of a test, opens it with zkfopen and decodes the
 * block that comes back. The tests then look at the decoded entities and at the last error, which
 * may be set although a document was delivered: an entity that can't be converted is dropped and
 * the rest still arrives.
 */
#include "kit/base/error.h"
#include "platform/user_values.h"
#include "tests/acis/render/drawn_body.h"
#include "tests/support/decoded_document.h"
#include "tests/support/host_block.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

namespace zkx::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A 3DSOLID on the layer WALLS. DXF scrambles each character of the model's text but the blank.
std::string solidOf(const std::string& sat)
{
    // DXF is pairs of lines, a group code and its value: here the handle 2A and the layer, then
    // one group 1 for each line of the model's text.
    std::string groups = "0\n3DSOLID\n5\n2A\n8\nWALLS\n70\n1\n";
    std::istringstream lines(sat);
    for (std::string line; std::getline(lines, line);) {
        groups += "1\n";
        // A character c becomes 159 - c, so 'B' (66) turns into ']' (93). 'A' would become a
        // caret, which DXF writes as a caret and a blank.
        for (const char c : line)
            groups += c == ' ' ? " " : c == 'A' ? "^ " : std::string(1, static_cast<char>(159 - c));
        groups += '\n';
    }
    return groups;
}

struct Opening : testing::Test {
    std::optional<DecodedDocument> open(const std::string& entities, std::uint16_t flags = 0)
    {
        // The entities must end with a line break, since the next group code follows directly.
        const std::string path = folder.write("in.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1014\n0\nENDSEC\n"
                                                        "0\nSECTION\n2\nENTITIES\n" +
                                                            entities + "0\nENDSEC\n0\nEOF\n");
        const ZkxGlobal block = zkfopen(path.c_str(), 0, flags, nullptr, nullptr, nullptr, &version, nullptr);
        if (!block)
            return std::nullopt;
        // The block is decoded before it is freed, and the document lives on after it.
        DecodedDocument document(test::blockBytes(block));
        globalFree(block);
        return document;
    }

    ScratchFolder folder;
    std::uint16_t version = 0;
};

TEST_F(Opening, ASolidArrivesAsABlockOfItsFacesUnlessItIsSkipped)
{
    const std::string box = solidOf(plate(10, 10, 10).text());
    const DecodedDocument document = open(box).value();
    EXPECT_EQ(version, ZKX_VERSION_R14);
    const DocInsert insert = document.all<DocInsert>().at(0);
    EXPECT_EQ(insert.layerName, "WALLS");

    double area = 0;
    // The solid is an insert in the drawing, and its meshes lie in the block that the insert
    // names.
    for (const DocPolyface& mesh : document.all<DocPolyface>(insert.blockName)) {
        for (std::size_t face = 0; face < mesh.faces.size(); face += DocPolyface::kNumbersPerFace) {
            // Corner numbers count from 1 and may be negative, so the sign is dropped and 1 taken
            // off. Three corners give the area of a triangle, and over the cube they add up to 6 *
            // 100 = 600.
            const auto corner = [&](int i) { return mesh.vertices.at(std::abs(mesh.faces[face + i]) - 1); };
            area += distance3d({}, crossProduct(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
    }
    EXPECT_NEAR(area, 600, 1e-9);
    EXPECT_THAT(open(box, ZKX_OPEN_SKIP_SOLIDS)->entities.at("Model"), IsEmpty());
}

TEST_F(Opening, ADamagedSolidCostsOnlyItselfAndIsToldOf)
{
    EXPECT_THAT(open(solidOf("no model") + "0\nPOINT\n")->all<DocPoint>(), SizeIs(1));
    EXPECT_THAT(zkxGetLastErrorText(), testing::HasSubstr("in.dxf: could not convert 3DSOLID with handle 2A"));
}

TEST_F(Opening, TheUserMayAskForNoWidthOutlines)
{
    // The setting holds for the whole process, so it is put back right after opening, before
    // anything is checked.
    setUserValue("NoPlineWidths", "1", UserValueScope::Process);
    const auto document = open("0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n40\n0\n41\n4\n10\n10\n20\n0\n");
    setUserValue("NoPlineWidths", "0", UserValueScope::Process);
    // The segment widens from 0 to 4, and the line gets the width halfway between, 2.
    EXPECT_EQ(document->all<DocPolyline>().at(0).lineWidth, 2);
}

TEST_F(Opening, AGridTooLargeForTheDrawingCostsOnlyItselfAndIsToldOf)
{
    // 30000 columns by 30000 rows are 900000000 inserts, so the grid is dropped while the point
    // stays.
    EXPECT_THAT(open("0\nINSERT\n2\nB\n70\n30000\n71\n30000\n0\nPOINT\n")->all<DocPoint>(), SizeIs(1));
    EXPECT_EQ(zkxGetLastError(), static_cast<int>(OdResult::NotRepresentable));
    EXPECT_THAT(zkxGetLastErrorText(), testing::HasSubstr("would add 900000000 entities"));
    EXPECT_EQ(version, ZKX_VERSION_R14);
    // A later opening that succeeds clears the error of the one before.
    EXPECT_THAT(open("0\nPOINT\n")->all<DocPoint>(), SizeIs(1));
    EXPECT_EQ(zkxGetLastError(), 0);
}

TEST_F(Opening, AGridOfMoreColumnsThanSixteenBitsHoldBecomesAllItsCells)
{
    const auto cells = open("0\nINSERT\n2\nB\n70\n100000\n44\n2\n")->all<DocInsert>();
    ASSERT_THAT(cells, SizeIs(100'000));
    // The last of the 100000 columns stands 99999 spacings of 2 from the first: 199998.
    EXPECT_EQ(cells.back().position.x, 199'998);
    EXPECT_EQ(zkxGetLastError(), 0);
}

} // namespace
} // namespace zkx::test
