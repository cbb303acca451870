/*
 * Runs the reader and writer over solids saved by other programs and checks that nothing of their
 * topology is lost. A file is read, its entities counted and compared with the facts of the
 * corpus, then written in other versions and forms, read again and counted again. Further tests
 * measure edge parameters against the curves and compare the solids of two drawings token by
 * token. Most of this skips when the corpus or the drawings are absent, so such a run shows
 * little.
 */
#include "acis/io/records/geometry.h"
#include "acis/io/records/topology.h"
#include "tests/acis/io/corpus.h"
#include "tests/acis/io/save_data.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace zkx::ACIS {
namespace {

// The expected and the counted totals share one type, so that a single comparison covers all five
// and a failed one prints both sides.
struct Counts {
    std::size_t records = 0, bodies = 0, faces = 0, edges = 0, vertices = 0;

    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& c)
    {
        return out << c.records << " records, " << c.bodies << " bodies, " << c.faces << " faces, " << c.edges
                   << " edges, " << c.vertices << " vertices";
    }
};

/// Follows the pointers from each body down to the vertices, as an independent reader of the records would.
class Topology {
public:
    explicit Topology(const File& file) : file_(file) {}

    // Faces, edges and vertices count when a body leads to them, through its lumps and shells or
    // its wires; records and bodies are taken straight from the list. Sets of addresses make an
    // entity that is reached twice count once.
    Counts count()
    {
        Counts counts{.records = file_.records().size()};
        for (const auto& record : file_.records()) {
            if (const auto* body = dynamic_cast<const Body*>(record.get())) {
                ++counts.bodies;
                for (const Lump* lump : chain<Lump>(body->firstLump, &Lump::next))
                    for (const Shell* shell : chain<Shell>(lump->firstShell, &Shell::next)) {
                        for (const Face* face : chain<Face>(shell->firstFace, &Face::next)) {
                            faces_.insert(face);
                            for (const Loop* loop : chain<Loop>(face->firstLoop, &Loop::next))
                                coedges(loop->firstCoedge);
                        }
                        wires(shell->firstWire);
                    }
                wires(body->firstWire);
            }
        }
        counts.faces = faces_.size();
        counts.edges = edges_.size();
        counts.vertices = vertices_.size();
        return counts;
    }

private:
    // Collects the records of a linked list, beginning with the first, until a pointer finds no
    // record or comes back to one already seen. The second rule ends a ring, such as the coedges
    // of a loop whose last one points to the first.
    template <class Record> std::vector<const Record*> chain(AUXPointer first, AUXPointer Record::* next) const
    {
        std::vector<const Record*> records;
        std::set<const Record*> seen;
        for (const Record* at = file_.find<Record>(first); at && seen.insert(at).second;
             at = file_.find<Record>(at->*next))
            records.push_back(at);
        return records;
    }

    void wires(AUXPointer first)
    {
        for (const Wire* wire : chain<Wire>(first, &Wire::next))
            coedges(wire->firstCoedge);
    }

    // Neighbouring faces reach a shared edge by coedges of their own. The first visit adds the
    // edge and its vertices; later ones have nothing to add and go on to the next coedge.
    void coedges(AUXPointer first)
    {
        for (const Coedge* coedge : chain<Coedge>(first, &Coedge::next)) {
            const Edge* edge = file_.find<Edge>(coedge->edge);
            if (!edge || !edges_.insert(edge).second)
                continue;
            // An edge that begins and ends at the same vertex, such as a full circle, adds that
            // vertex once.
            for (const AUXPointer end : {edge->startVertex, edge->endVertex})
                if (const Vertex* vertex = file_.find<Vertex>(end))
                    vertices_.insert(vertex);
        }
    }

    const File& file_;
    std::set<const Face*> faces_;
    std::set<const Edge*> edges_;
    std::set<const Vertex*> vertices_;
};

Counts countsOf(const AcisCorpus::Facts& facts)
{
    return {facts.records, facts.bodies, facts.faces, facts.edges, facts.vertices};
}

/// Binary data keeps the sign of a zero, which its reader drops: a second write differs from the first at most there.
testing::AssertionResult sameButForSignsOfZeros(std::string_view first, std::string_view second)
{
    if (first.size() != second.size())
        return testing::AssertionFailure() << first.size() << " bytes became " << second.size();
    constexpr std::size_t kLowBytes = sizeof(double) - 1;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Low byte first, -0.0 is seven zero bytes and then 0x80; after a read and a write the
        // last byte is 0. The difference is accepted in that direction only. The test of the index
        // comes before substr, where i - 7 would wrap round for the first bytes.
        const bool zeroLostItsSign = first[i] == '\x80' && second[i] == '\0' && i >= kLowBytes &&
                                     first.substr(i - kLowBytes, kLowBytes) == std::string(kLowBytes, '\0');
        if (first[i] != second[i] && !zeroLostItsSign)
            return testing::AssertionFailure() << "they differ at byte " << i;
    }
    return testing::AssertionSuccess();
}

// Looks at the first record only, and is false for a model without records.
bool hasAsmHeader(const File& file)
{
    return !file.records().empty() && file.records().front()->typeName(file.version) == "asmheader";
}

TEST(Corpus, EverySolidOfAKnownVersionKeepsItsTopologyInEachFormThatDrawingsUse)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    if (!corpus.exists())
        GTEST_SKIP() << "no ACIS corpus beside the repository";

    for (const AcisCorpus::Facts& facts : corpus.files()) {
        if (!AcisCorpus::understood(facts))
            continue;
        SCOPED_TRACE(facts.name);
        const std::string original = corpus.bytes(facts);
        const ReadResult first = readAcisFile(original);
        ASSERT_NE(first.file, nullptr) << first.failure;
        EXPECT_EQ(Topology(*first.file).count(), countsOf(facts));
        const bool asmHeader = hasAsmHeader(*first.file);

        for (const SaveFormat& format : {text(400), text(700), binary(kAsmVersion)}) {
            SCOPED_TRACE(format.version);
            std::string written;
            try {
                written = writeAcisFile(*first.file, format);
            } catch (const ABException& error) {
                // Binary strings hold at most 255 bytes, and laws of real sweeps are longer.
                EXPECT_EQ(format.form, SaveForm::Binary);
                EXPECT_THAT(error.what(), testing::HasSubstr("is too long for binary data"));
                continue;
            }
            const ReadResult again = readAcisFile(written);
            ASSERT_NE(again.file, nullptr) << again.failure;
            // The reader must stop exactly where the writer did, with nothing left over.
            EXPECT_EQ(again.consumed, written.size());

            Counts expected = countsOf(facts);
            // Formats below kAsmVersion leave out the asmheader record, so one record fewer is
            // expected while the topology stays the same. Where the original had no such header,
            // none may appear.
            expected.records -= asmHeader && format.version < kAsmVersion ? 1 : 0;
            EXPECT_EQ(Topology(*again.file).count(), expected);
            // Compared with the first write, not with the original, whose layout may be another
            // program's. Dates are cut out because the two writes may fall in different seconds.
            const std::string rewritten = withoutDate(writeAcisFile(*again.file, format));
            if (format.form == SaveForm::Binary)
                EXPECT_TRUE(sameButForSignsOfZeros(withoutDate(written), rewritten));
            else
                EXPECT_EQ(rewritten, withoutDate(written));
        }
    }
}

TEST(Corpus, NumbersWithASignInRecordsOfUnknownTypeStayNumbersInBinary)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    // The search doubles as the check for a corpus, since the list of a missing one is empty.
    const auto finger = std::ranges::find(corpus.files(), "v700-blended-finger.sat", &AcisCorpus::Facts::name);
    if (finger == corpus.files().end())
        GTEST_SKIP() << "no ACIS corpus beside the repository";

    // The file ends some attributes of a type that no table knows with the integers 28 and -1. Read as a word, the -1
    // would become an enumeration value in binary data, where a reader that knows the type expects an integer.
    const std::string sab = rewrite(corpus.bytes(*finger), binary(700));
    // The type name is stored in parts, the last by name() and those before it under tag 14.
    // Finding it shows that the record came through; the next check ties 28 and -1 to the end of a
    // record.
    Sab fields(700);
    fields.counted(14, "illegal_geometry").counted(14, "sys").name("attrib");
    EXPECT_THAT(sab, testing::HasSubstr(fields.records()));
    EXPECT_THAT(sab, testing::HasSubstr(Sab(700).integer(28).integer(-1).end().records()));
}

TEST(Corpus, SolidsOfOtherVersionsAreReadAsFarAsTheyGo)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    if (!corpus.exists())
        GTEST_SKIP() << "no ACIS corpus beside the repository";

    for (const AcisCorpus::Facts& facts : corpus.files()) {
        if (AcisCorpus::understood(facts))
            continue;
        // No version is refused up front: a model whose records all read as those of the versions known is kept.
        const ReadResult result = readAcisFile(corpus.bytes(facts));
        // Both outcomes pass, but a refusal must name the version of the file.
        if (!result.file) {
            EXPECT_THAT(result.failure, testing::HasSubstr("unsupported version " + std::to_string(facts.version)))
                << facts.name;
        }
    }
}

/// The point of a straight or an ellipse at a parameter, by the formulas of the record's fields; nothing for other
/// curves.
std::optional<OdGePoint3d> pointOf(const Curve& curve, double t)
{
    if (const auto* straight = dynamic_cast<const StraightDef*>(&curve.definition()))
        return straight->root + straight->direction * t;
    if (const auto* ellipse = dynamic_cast<const EllipseDef*>(&curve.definition())) {
        // The minor axis is at right angles to the normal and the major axis. The normal is
        // brought to length 1 first, or its own length would scale the result. At t = 0 the point
        // is centre + majorAxis, a quarter turn on it is centre + minor.
        const OdGeVector3d minor = ellipse->normal.normal().crossProduct(ellipse->majorAxis) * ellipse->radiusRatio;
        return ellipse->centre + ellipse->majorAxis * std::cos(t) + minor * std::sin(t);
    }
    return std::nullopt;
}

TEST(Corpus, EdgesOfOlderSolidsGetParametersThatReachTheirVertices)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    if (!corpus.exists())
        GTEST_SKIP() << "no ACIS corpus beside the repository";

    int measured = 0;
    for (const AcisCorpus::Facts& facts : corpus.files()) {
        if (facts.version >= 500)
            continue;
        SCOPED_TRACE(facts.name);
        // The parameters measured here are those that the edges have after a write as 700, not
        // values of the older file.
        const auto file = read(rewrite(corpus.bytes(facts), text(700)));
        for (const auto& record : file->records()) {
            const auto* edge = dynamic_cast<const Edge*>(record.get());
            const Curve* curve = edge ? file->find<Curve>(edge->curve) : nullptr;
            if (!curve)
                continue;
            SCOPED_TRACE(edge->index);
            EXPECT_LT(edge->startParam, edge->endParam);
            // A reversed edge runs against its curve, and its parameters are the curve's with the
            // sign changed: a run from 3 down to 1 on the curve is -3 to -1 on the edge, which
            // keeps the start below the end.
            const double sense = edge->reversed.value ? -1 : 1;
            for (const auto& [vertex, param] :
                 {std::pair(edge->startVertex, edge->startParam), std::pair(edge->endVertex, edge->endParam)}) {
                const std::optional<OdGePoint3d> onCurve = pointOf(*curve, sense * param);
                if (!onCurve)
                    continue;
                const OdGePoint3d at = file->find<Vertex>(vertex)->position(*file);
                // The tolerance grows with the distance from the origin but stays at 1e-6 within 1
                // of it: a vertex at 5000 may be off by 0.005.
                EXPECT_LT(onCurve->distanceTo(at), 1e-6 * std::max(1.0, at.asVector().length()));
                ++measured;
            }
        }
    }
    // Without this the test would pass when no edge had a curve that pointOf knows.
    EXPECT_GT(measured, 0);
}

/// Whether two texts have the same tokens, numbers within a relative 1e-9.
testing::AssertionResult sameTokens(const std::string& expected, const std::string& actual)
{
    std::istringstream left(tokens(expected)), right(tokens(actual));
    std::string a, b;
    for (int position = 0;; ++position) {
        // Both streams advance before either result is looked at. The texts match if they run out
        // at the same position.
        const bool more = static_cast<bool>(left >> a), alsoMore = static_cast<bool>(right >> b);
        if (!more || !alsoMore)
            return more == alsoMore ? testing::AssertionSuccess()
                                    : testing::AssertionFailure() << "lengths differ at token " << position;
        char* endA = nullptr;
        char* endB = nullptr;
        const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
        // A token is a number when strtod uses up all of it and at least one character; "$1" or
        // "forward" is compared as text.
        const bool numbers = *endA == 0 && *endB == 0 && endA != a.c_str() && endB != b.c_str();
        // Below 1 the margin is absolute, so 0 and 1e-10 agree. At 1000000 it is 0.001.
        if (numbers ? std::abs(x - y) > 1e-9 * std::max({1.0, std::abs(x), std::abs(y)}) : a != b)
            return testing::AssertionFailure() << "token " << position << ": " << a << " against " << b;
    }
}

TEST(Corpus, SolidsThatDrawingsOf2004SaveAs20800AreThoseOf2000WhenWrittenAs400)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    for (const std::string drawing : {"example", "showcase"}) {
        SCOPED_TRACE(drawing);
        const std::vector<std::string> older = corpus.drawingSolids("r2000-" + drawing + ".dxf");
        const std::vector<std::string> newer = corpus.drawingSolids("r2004-" + drawing + ".dxf");
        // The skip leaves the test, so without the first drawing the second isn't tried either.
        if (older.empty())
            GTEST_SKIP() << "no drawings beside the repository";
        ASSERT_EQ(newer.size(), older.size());
        for (std::size_t i = 0; i < older.size(); ++i) {
            ASSERT_THAT(newer[i], testing::StartsWith("20800 "));
            // The older solid is taken as the drawing holds it; the newer one alone passes through
            // the reader and writer. Headers are left out, as the program and date in them may
            // differ.
            EXPECT_TRUE(sameTokens(withoutHeader(older[i]), withoutHeader(rewrite(newer[i], text(400))))) << i;
        }
    }
}

} // namespace
} // namespace zkx::ACIS
