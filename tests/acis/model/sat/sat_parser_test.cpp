/*
 * Checks how SAT text becomes linked records: the header, the numbering of records and brace
 * groups, fields that vary with the version, and recovery from damaged input. The header tests
 * call satParser directly, while the others go through Parsed, which also captures what was
 * written to the error stream. Parsing builds the back links and cuts faulty cycles, so the tests
 * can follow lists straight afterwards. Several inputs carry huge counts, deep nesting or long
 * chains that the reader must survive.
 */
#include "acis/model/sat/sat_parser.h"

#include "acis/model/sat/attributes.h"
#include "acis/model/sat/intcurve_records.h"
#include "tests/acis/model/geometry_matchers.h"
#include "tests/acis/model/sat/sat_text.h"

namespace zkx::sat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lists the indices met along a link, stopping at null or on return to the start, so a ring 6, 7,
// 6 gives 6 and 7. The cap of 100 ends a walk caught in a cycle that misses its start; such a walk
// then fails its comparison instead of hanging.
template <class Node> std::vector<int> walk(const Node* start, Node* Node::* link)
{
    std::vector<int> indices;
    for (const Node* node = start; node && indices.size() < 100; node = node->*link == start ? nullptr : node->*link)
        indices.push_back(node->index);
    return indices;
}

std::string repeated(const std::string& text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

TEST(SatParser, HeaderDecidesTheResult)
{
    // A refused version wins over good records, as with 701. Strings in the header begin with
    // version 200 in these texts, so 400 fails when they are cut short or a count exceeds the
    // text, while 106 needs none. The end marker stops the reading, and a body after it does not
    // count.
    const std::pair<std::string, ParseResult> cases[] = {
        {"", ParseResult::versionRefused},
        {"ACIS BinaryFile", ParseResult::versionRefused},
        {"102 0 1 0", ParseResult::versionRefused},
        {satText(kHalfDisc, 701), ParseResult::versionRefused},
        {"400 0 1 0 4 test", ParseResult::headerUnreadable},
        {"400 0 1 0 2147483647 test", ParseResult::headerUnreadable},
        {"106 2147483647 1 0", ParseResult::noBody},
        {satText("End-of-ACIS-data " + kHalfDisc), ParseResult::noBody},
        {satText("body $-1 -1 $-1 $-1 $-1 $-1 #", 20800), ParseResult::read},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(satParser(text).parse(), result) << text;
}

TEST(SatParser, HeaderStringsAreExactlyAsLongAsTheirCount)
{
    // One space parts a count from its string, so the five characters are a space, a, #, b and }.
    // Marks that would end a record or a group elsewhere are plain text here. The count may stand
    // with or without the @.
    satParser parser("700 3 1 0\n@5  a#b} 0 @2 ok 25.4 1e-06 1e-400\n");
    parser.parse();
    const satHeader& header = parser.header();
    EXPECT_EQ(std::tie(header.product, header.acisVersion, header.date), std::tuple(" a#b}", "", "ok"));
    EXPECT_EQ(header.unitScale, 25.4);
}

TEST(SatParser, TopologyIsLinkedBothWays)
{
    const Parsed model(kHalfDisc);
    EXPECT_EQ(model.diagnostics, "");
    const acis_Body* body = model.parser.firstBody();
    const acis_Face* face = body->lump->shell->face;
    EXPECT_EQ(face->surface->typeName(), "plane");
    EXPECT_EQ(face->containment, acis_Face::Containment::out);
    EXPECT_THAT(walk(face->loop->coedge, &acis_CoEdge::next), ElementsAre(6, 7));
    EXPECT_EQ(face->loop->coedge->next->next, face->loop->coedge);
    // Edges and vertices are listed in the reverse order of the text, so 9 comes before 8.
    EXPECT_THAT(walk(body->firstEdge, &acis_Edge::nextInBody), ElementsAre(9, 8));
    EXPECT_THAT(walk(body->firstVertex, &acis_Vertex::nextInBody), ElementsAre(11, 10));
    EXPECT_THAT(walk(model.at<acis_Vertex>(11).firstEdge, &acis_Edge::nextAtEnd), ElementsAre(9, 8));
    // A coedge is listed at the vertex where it starts, after its own sense is applied. Coedge 6
    // runs edge 8 backwards, from vertex 11 to vertex 10, so it belongs here; coedge 7 starts at
    // vertex 10.
    EXPECT_THAT(walk(model.at<acis_Vertex>(11).firstCoEdge, &acis_CoEdge::nextAtVertex), ElementsAre(6));
    EXPECT_THAT(model.at<acis_CoEdge>(6).getEndPoints().start, IsAt(-2, 0, 0));
}

TEST(SatParser, FieldsFollowTheVersion)
{
    // The shell has one pointer fewer than in version 400, so its lump comes fifth. That lump
    // stands later in the text, which shows that pointers are resolved after their targets have
    // been read.
    const Parsed old("shell $-1 $-1 $-1 $1 $2 # face $-1 $-1 $-1 $0 $-1 $-1 reversed double in # lump $-1 $-1 $0 $-1 #",
                     106);
    EXPECT_EQ(old.diagnostics, "");
    EXPECT_EQ(old.at<acis_Shell>(0).lump, &old.at<acis_Lump>(2));
    EXPECT_EQ(old.at<acis_Face>(1).sense, Sense::reversed);
    EXPECT_EQ(old.at<acis_Face>(1).containment, acis_Face::Containment::in);

    // Version 700 adds a number and a pointer after the first pointer, a parameter after each
    // vertex, and a counted word at the end. A tvertex is read as a vertex with one more number.
    const Parsed late(
        "edge $-1 42 $-1 $1 0.5 $1 2.5 $-1 $-1 reversed @7 unknown # tvertex-vertex $-1 -1 $-1 $0 $-1 0.01 #", 700);
    EXPECT_EQ(late.diagnostics, "");
    EXPECT_EQ(late.at<acis_Edge>(0).historyValue, 42);
    EXPECT_EQ(late.at<acis_Edge>(0).sense, Sense::reversed);
    EXPECT_THAT(walk(late.at<acis_Vertex>(1).firstEdge, &acis_Edge::nextAtStart), ElementsAre(0));
}

TEST(SatParser, SensesAreDigitsInOldDataAndWordsInNewer)
{
    using Sided = acis_Face::Sidedness;
    using Contained = acis_Face::Containment;
    struct FaceCase {
        int version;
        std::string words;
        Sense sense;
        Sided sidedness;
        Contained containment;
        std::string complaint;
    };
    // Faces change from digits to words at version 105, where the sidedness first appears as well.
    // A containment is read after double; a single-sided face has none. A bad sense is reported,
    // but a bad sidedness or containment is just marked bad.
    const FaceCase faces[] = {
        {104, "1", Sense::reversed, Sided::singleSided, Contained::notApplicable, ""},
        {104, "0", Sense::forward, Sided::singleSided, Contained::notApplicable, ""},
        {104, "5", Sense::bad, Sided::singleSided, Contained::notApplicable, "Bad face orientation int: 5"},
        {104, "reversed", Sense::bad, Sided::singleSided, Contained::notApplicable,
         "Bad face orientation int: reversed"},
        {105, "reversed double in", Sense::reversed, Sided::doubleSided, Contained::in, ""},
        {105, "forward single", Sense::forward, Sided::singleSided, Contained::notApplicable, ""},
        {105, "1 1", Sense::bad, Sided::bad, Contained::notApplicable, "Bad face orientation string: 1"},
        {400, "forward 0", Sense::forward, Sided::bad, Contained::notApplicable, ""},
        {400, "forward double 1", Sense::forward, Sided::doubleSided, Contained::bad, ""},
    };
    for (const FaceCase& c : faces) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.words);
        const Parsed model("face $-1 $-1 $-1 $-1 $-1 $-1 " + c.words + " #", c.version);
        const auto& face = model.at<acis_Face>(0);
        EXPECT_EQ(face.sense, c.sense);
        EXPECT_EQ(face.sidedness, c.sidedness);
        EXPECT_EQ(face.containment, c.containment);
        EXPECT_EQ(model.diagnostics, c.complaint.empty() ? "" : "*** ERROR: " + c.complaint + "\n");
    }

    // Edges change at version 200 instead, and a bad word there writes no message.
    const std::tuple<int, std::string, Sense> edges[] = {
        {199, "1", Sense::reversed},        {199, "0", Sense::forward},       {199, "reversed", Sense::bad},
        {200, "reversed", Sense::reversed}, {200, "forward", Sense::forward}, {200, "1", Sense::bad},
    };
    for (const auto& [version, word, sense] : edges) {
        const Parsed model("edge $-1 $-1 $-1 $-1 $-1 " + word + " #", version);
        EXPECT_EQ(model.at<acis_Edge>(0).sense, sense) << version << " " << word;
        EXPECT_EQ(model.diagnostics, "");
    }

    // A coedge takes either form in data of any version.
    for (const int version : {104, 400})
        for (const auto& [word, sense] : {std::pair("1", Sense::reversed), std::pair("forward", Sense::forward)}) {
            // word is a const char*, which cannot be added to a literal, so it is made a string
            // first.
            const Parsed model("coedge $-1 $-1 $-1 $-1 $-1 " + std::string(word) + " $-1 $-1 #", version);
            EXPECT_EQ(model.at<acis_CoEdge>(0).sense, sense) << version << " " << word;
        }
}

TEST(SatParser, RecordsAreNumberedFromTheLastPrefix)
{
    // A prefix sets the number and later records count on from it. The mystery record uses up 7,
    // so the next point is 8, until the prefix -8 gives that number to another point, which
    // replaces it. The record tagged --5 is dropped without using a number, and the last vertex
    // becomes 9. Pointers to a wrong class or a number that does not exist become null. That
    // leaves four records.
    const Parsed model("-2000000000 point $-1 1 0 0 # vertex $-1 $2000000000 $2000000000 # -7 mystery 1 2 # "
                       "point $-1 2 0 0 # -8 point $-1 3 0 0 # --5 point $-1 4 0 0 # vertex $-1 $-1 $1999999999 #");
    EXPECT_EQ(model.diagnostics, "*** ERROR: Syntax error at sequence number 9: Bad tag\n");
    EXPECT_THAT(model.at<acis_Vertex>(2000000001).getPoint(), IsAt(1, 0, 0));
    EXPECT_EQ(model.at<acis_Vertex>(2000000001).edge, nullptr);
    EXPECT_THAT(model.at<acis_Point>(8).point, IsAt(3, 0, 0));
    EXPECT_EQ(model.at<acis_Vertex>(9).point, nullptr);
    EXPECT_EQ(model.parser.records().size(), 4u);
}

TEST(SatParser, ABadRecordCostsOnlyItself)
{
    struct Case {
        std::string record, complaint;
        bool kept;
    };
    // A record that fails part of the way is still kept, while one nested too deeply is dropped.
    // Numbers must be finite: nan and 1e999 are refused. The skinsur text never closes its brace,
    // yet the # after it still ends the record.
    const Case cases[] = {
        {"point $-1 1 2 3 4", "sequence number 0: Expected '#'", true},
        {"point $-1 1 nan 3", "Expected a number", true},
        {"point $-1 1 2", "Expected a number", true},
        {"plane-surface $-1 0 0 1e999 0 0 1 1 0 0 forward I I I I", "Expected a number", true},
        {"lump $-1 $1", "Expected a pointer", true},
        {"face $-1 $-1 $-1 $-1 $-1 $-1 sideways single", "Bad face orientation string: sideways", true},
        {"coedge $-1 $-1 $-1 $-1 $-1 up $-1 $-1", "Bad edge direction enum: up", true},
        {"spline-surface $-1 forward exactsur", "Expected '{'", true},
        {"spline-surface $-1 forward { exactsur nubs } I I I I", "Expected a number", true},
        {"spline-surface $-1 forward { skinsur a b c 0 2147483647 ", "Expected a curve", true},
        {"spline-surface $-1 forward { sweepsur a b c d" + repeated(" 0", 21) + " 40 law }", "Bad string length", true},
        {"intcurve-curve $-1 forward { exactcur nullbs 0 blob } I I", "number 0: blob", true},
        {"intcurve-curve $-1 forward { exactsur nullbs 0 } I I", "expected int_cur; found exactsur", true},
        {"mystery " + repeated("{ a ", 100000), "nested too deeply", false},
    };
    for (const Case& c : cases) {
        // The run of x is an unknown record that takes number 1. Finding the point at 2 shows that
        // the reader picked up again at the right #.
        const Parsed model(c.record + " # " + std::string(5000, 'x') + " # point $-1 7 8 9 #");
        EXPECT_THAT(model.diagnostics, HasSubstr(c.complaint));
        EXPECT_EQ(model.parser.entityAt(0) != nullptr, c.kept) << c.complaint;
        EXPECT_THAT(model.at<acis_Point>(2).point, IsAt(7, 8, 9));
    }
}

TEST(SatParser, BSplineDataThatMakesNoCurveGivesNone)
{
    // The faults in turn are degree 0, too few poles for degree 3, falling knots, equal knots, a
    // weight of 0, a huge degree, and a multiplicity that is huge or negative.
    for (const std::string data :
         {"nubs 0 open 2 0 1 1 1 0 0 0 1 1 1 2 2 2", "nubs 3 open 2 0 1 1 1 0 0 0", "nubs 1 open 2 1 1 0 1 0 0 0 1 1 1",
          "nubs 1 open 2 1 1 1 1 0 0 0 1 1 1", "nurbs 1 open 2 0 1 1 1 0 0 0 1 1 1 1 0",
          "nubs 1 open 2147483647 0 1 1 1", "nubs 1 open 2 0 2147483647 1 1 0 0 0", "nubs 1 open 2 0 -1 1 1 0 0 0"}) {
        const Parsed model("intcurve-curve $-1 " + intcurve(data) + "#");
        EXPECT_EQ(model.at<acis_Intcurve>(0).approximatingCurve(), nullptr) << data;
        EXPECT_FALSE(model.at<acis_Intcurve>(0).maxOffsetPoint(xAxisVector));
    }
}

TEST(SatParser, SubtypesAreNumberedAsTheirGroupsOpenEvenInUnknownRecords)
{
    // The group in the text of the attribute takes number 0.
    const Parsed model("name-attrib $-1 $-1 $-1 $-1 11 {0F3A-77C1} # mystery { novel { exactsur " + kPatch +
                       " } }{ other } # "
                       "spline-surface $-1 forward { ref 2 } I I I I # spline-surface $-1 forward { ref 1 } I I I I # "
                       "pcurve $-1 0 forward { exppc " +
                       segment("0", "1", "0 0 1 1") +
                       " 0 spline forward { ref 2 } I I I I } 0 0 # "
                       "spline-surface $-1 forward { ref 4 } I I I I #");
    // Group 1 is novel, 2 the exactsur inside it, 3 other and 4 the exppc of the pcurve; a ref
    // takes no number. So ref 2 finds a surface nested in an unknown record, while ref 1 finds a
    // kind that gives no subtype.
    const c_Surface* surface = model.at<acis_Spline>(2).getLibrarySurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(model.at<acis_Spline>(3).subtype, nullptr);
    // Equal pointers mean that the surface is shared between the references, not built anew for
    // each.
    EXPECT_EQ(model.at<acis_PCurve>(4).fetchLibraryCurve().surface->getLibrarySurface(), surface);
    EXPECT_EQ(model.diagnostics, "acis_Spline::readData: REJECTION!! int_cur\n");
}

TEST(SatParser, AChainOfReferencesIsCutBeforeItCanExhaustTheStack)
{
    constexpr int kLength = 50000;
    std::string records = "spline-surface $-1 forward { exactsur " + kPatch + " } I I I I #";
    // Record i + 1 offsets record i by 1, so record 100 lies at height 100. The last one depends
    // on 50000 others, and it gets no surface.
    for (int i = 0; i < kLength; ++i)
        records += "spline-surface $-1 0 { offsur spline 0 { ref " + std::to_string(i) +
                   " } I I I I 1 0 0 0 0 0 0 } I I I I #";
    const Parsed model(records);
    EXPECT_FALSE(model.at<acis_Spline>(kLength).hasNurbsSurface());
    EXPECT_THAT(model.at<acis_Spline>(100).getPointAt(0, 0), testing::Optional(IsAt(0, 0, 100)));
}

TEST(SatParser, ListsThatCycleAreCutAndRingsStay)
{
    const auto face = [](int next) {
        return "face $-1 $" + std::to_string(next) + " $-1 $0 $-1 $-1 forward single # ";
    };
    // The shell names itself as next, and that link is dropped. Its faces run 3, 1, 2 and back to
    // 3, so the link out of 2 is cut and each face is still met once.
    const Parsed faces("shell $-1 $0 $-1 $3 $-1 $-1 # " + face(2) + face(3) + face(1));
    EXPECT_EQ(faces.at<acis_Shell>(0).next, nullptr);
    EXPECT_EQ(faces.at<acis_Face>(2).next, nullptr);
    EXPECT_THAT(walk(faces.at<acis_Shell>(0).face, &acis_Face::next), ElementsAre(3, 1, 2));

    // The loop at 0 strays into the ring of the loop at 1; the one at 2 closes short of its start.
    std::string records = "loop $-1 $-1 $3 $-1 # loop $-1 $-1 $5 $-1 # loop $-1 $-1 $6 $-1 # ";
    // Coedge 3 leads into the ring of 4 and 5, and 6 leads to 7 and 8, which repeat without it.
    // The first loop must give up its link to 4, since the ring belongs to the loop at 1.
    for (const int next : {4, 5, 4, 7, 8, 7})
        records += "coedge $-1 $" + std::to_string(next) + " $-1 $-1 $-1 forward $-1 $-1 # ";
    const Parsed loops(records);
    EXPECT_THAT(walk(loops.at<acis_Loop>(0).coedge, &acis_CoEdge::next), ElementsAre(3));
    EXPECT_EQ(loops.at<acis_CoEdge>(5).next->next, &loops.at<acis_CoEdge>(5));
    EXPECT_THAT(walk(loops.at<acis_Loop>(2).coedge, &acis_CoEdge::next), ElementsAre(6, 7, 8));
}

TEST(SatParser, TextThatIsCutOffKeepsTheRecordsBeforeTheCut)
{
    for (std::size_t size = 0; size < kHalfDisc.size(); ++size) {
        const std::string prefix = kHalfDisc.substr(0, size);
        const Parsed model(prefix);
        // Each # in the prefix closes a whole record. The record under the cut may be kept too,
        // with the fields read so far, so the count can be higher.
        EXPECT_GE(std::ssize(model.parser.records()), std::ranges::count(prefix, '#'));
        // The answer is ignored: the call has to survive a coedge whose edge, vertices or curve
        // were cut away.
        if (const auto* coedge = dynamic_cast<const acis_CoEdge*>(model.parser.entityAt(7)))
            coedge->maxOffsetInDirection(coedge->getEndPoints().end.asVector());
    }
}

TEST(SatParser, ColoursComeFromThePaletteOfSolids)
{
    // A negative index gives black, and an index above 255 still finds a colour. Components are
    // held as fractions of 1, hence the factor of 255 below.
    const std::pair<int, std::array<int, 3>> cases[] = {
        {1, {255, 0, 0}},      {-5, {0, 0, 0}},          {8, {152, 152, 152}}, {13, {166, 83, 83}},
        {21, {255, 159, 128}}, {60, {191, 255, 0}},      {140, {0, 191, 255}}, {180, {64, 0, 255}},
        {249, {38, 19, 24}},   {256 + 250, {84, 84, 84}}};
    for (const auto& [index, rgb] : cases) {
        const Parsed model("color-adesk-attrib $-1 $-1 $-1 $-1 " + std::to_string(index) + " #");
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(model.at<acis_Color>(0).color[i] * 255, rgb[i], 1e-9) << index;
    }
    // The colour is reached through the next pointer of an attribute whose own content is ignored.
    const Parsed chain(
        "name_attrib-gen-attrib $-1 $1 $-1 $-1 4 name # rgb_color-st-attrib $-1 $-1 $0 $-1 0.5 0.25 1 #");
    EXPECT_THAT(dynamic_cast<acis_Color&>(*chain.at<acis_ignored_attr>(0).next).color, ElementsAre(0.5, 0.25, 1));
}

} // namespace
} // namespace zkx::sat
