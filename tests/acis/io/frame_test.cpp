/*
 * Checks the save format piece by piece with small models built in the tests: the header, the
 * numbering of records, the text and binary forms, subtypes and refusals. A typical case takes
 * data as text from sat or as tagged bytes from Sab, sends it through the reader and the writer in
 * a chosen version and form, and compares the result. Bad headers raise an exception, while a bad
 * record comes back as a ReadResult without a file and with a cause; some faults, such as a
 * missing subtype, show only at the write. Records and subtypes are numbered from 0 in the order
 * of writing.
 */
#include "acis/io/attribs/attributes.h"
#include "acis/io/attribs/shader.h"
#include "acis/io/field_reader.h"
#include "acis/io/records/topology.h"
#include "acis/io/streams/binary_in.h"
#include "acis/io/streams/binary_out.h"
#include "acis/io/streams/text_in.h"
#include "acis/io/streams/text_out.h"
#include "kit/base/error.h"
#include "tests/acis/io/save_data.h"

#include <cmath>
#include <limits>

namespace zkx::ACIS {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Header, HasTheFormOfItsVersion)
{
    const std::string body = sat(400, "body $-1 $-1 $-1 $-1 #");
    // Version 106 has the line of four numbers alone. At 400 a line of strings and one of three
    // numbers follow, and at 700 an "@" stands before the length of a string.
    EXPECT_EQ(rewrite(body, text(106)), "106 1 1 0 \r\nbody $-1 $-1 $-1 $-1 #\r\n");
    EXPECT_EQ(withoutDate(rewrite(body, text(400))),
              "400 1 1 0 \r\n8 zkxfiles 12 ACIS 4.00 NT 24 DATE \r\n-1 1e-07 1e-10 \r\nbody $-1 $-1 $-1 $-1 #\r\n");
    EXPECT_THAT(rewrite(body, text(700)), StartsWith("700 1 1 0 \r\n@8 zkxfiles @12 ACIS 7.00 NT @24 "));
    // The 31 bytes are a marker of 15 characters and four integers of 4 bytes. The first string
    // follows: tag 7, its length 8 and its text.
    EXPECT_THAT(rewrite(body, binary(20800)), StartsWith(Sab(20800, 1).bytes.substr(0, 31) + "\x07\x08zkxfiles"));
}

TEST(Header, ThatIsBadRaises)
{
    EXPECT_THAT([] { readAcisFile("this is no solid at all"); }, throwsCode(ABException::Code::Unexpected));
    // The header claims a string of 2000000000 characters, and one is there.
    EXPECT_THAT([] { readAcisFile("400 0 1 0 2000000000 x"); }, throwsCode(ABException::Code::Unexpected));
    // Here the data ends within the first integer after the marker.
    EXPECT_THROW(readAcisFile("ACIS BinaryFile12"), OdError);
}

TEST(Records, EndAtTheCountTheMarkerOrTheEndOfTheData)
{
    // The header states two records, so the third is left unread, and the consumed length ends
    // after the line break that follows the second.
    const std::string two = "106 2 1 0\nattrib $-1 $-1 $-1 $-1 #\nBODY $-1 $-1 $-1 $-1 #\n";
    const ReadResult counted = readAcisFile(two + "body $-1 $-1 $-1 $-1 #");
    EXPECT_EQ(counted.file->records().size(), 2u);
    EXPECT_EQ(counted.consumed, two.size());

    for (const std::string end : {"", "End-of-ACIS-data", "End-of-ACIS-data\r\nrubbish"})
        EXPECT_EQ(converted(400, "vertex $-1 $-1 $-1 #\n" + end, 400), "vertex $-1 $-1 $-1 #");
    // A header with nothing after it is a model without records, not a failure.
    EXPECT_TRUE(read("400 0 1 0")->records().empty());
}

TEST(Records, ThatCarryNumbersAreSortedAndRenumbered)
{
    // In the order of their numbers 2, 7 and 9 the records become 0, 1 and 2, and the pointers
    // follow: $7 turns into $1 and $9 into $2. No record is numbered 5, so $5 becomes the null
    // pointer $-1.
    EXPECT_EQ(converted(400, "-7 vertex $-1 $2 $5 # -2 point $7 1 2 3 # -9 vertex $-1 $9 $7 #", 400),
              "point $1 1 2 3 # vertex $-1 $0 $-1 # vertex $-1 $2 $1 #");
}

TEST(Records, AreRenumberedWhenTheAsmHeaderIsLeftOut)
{
    // The asmheader is record 0. Without it the body moves from 1 to 0 and the attribute from 2 to
    // 1, the pointer $0 becomes $-1, and the count in the first line drops from 3 to 2. Version
    // 400 also leaves out the integer after the first pointer and writes "a#b" as "a_b".
    const std::string records = "asmheader $-1 -1 @3 208 # body $2 -1 $-1 $-1 $-1 $-1 # "
                                "Own-attrib $-1 -1 $0 $-1 $1 word $2 @3 a#b #";
    EXPECT_THAT(rewrite(sat(20800, records), text(20800)), StartsWith("20800 3 2 0"));
    EXPECT_EQ(converted(20800, records, 20800), records);
    EXPECT_THAT(rewrite(sat(20800, records), text(400)), StartsWith("400 2 1 0"));
    EXPECT_EQ(converted(20800, records, 400), "body $1 $-1 $-1 $-1 # Own-attrib $-1 $-1 $-1 $0 word $1 3 a_b #");
}

TEST(Records, CanBeWrittenWithNumbersAndWithoutAttributes)
{
    // The attribute is record 0 and the vertex 1. Dropping the attribute makes the vertex 0, so
    // its pointer to itself changes from $1 to $0 and the one to the attribute becomes $-1.
    const auto file = read(sat(400, "colour-tsl-attrib $-1 $-1 $-1 $1 7 # vertex $0 $1 $-1 #"));
    EXPECT_EQ(withoutHeader(writeAcisFile(*file, text(400), {.writeRecordNumbers = true, .keepAttributes = false})),
              "-0 vertex $-1 $0 $-1 #\r\n");
}

TEST(Records, OfGeometryThatIsNotCompactCarryOneMoreInteger)
{
    // The additional integers are the 7 and the 8 after the first pointer. The reader and the
    // writer both get false for compact data, so that the integers are expected on the way in and
    // kept on the way out.
    const std::string records = "point $-1 1 2 3 7 # straight-curve $-1 8 0 0 0 1 0 0 I I #";
    const ReadResult result = readAcisFile(sat(400, records), false);
    EXPECT_EQ(tokens(withoutHeader(writeAcisFile(*result.file, {SaveForm::Text, 400, false}))), records);
}

TEST(Records, OfTolerantTopologyAndAttachedColourHoldTheirOwnValues)
{
    // The additional values stand after the fields of the base type: a tolerance for the vertex
    // and the edge, two curve parameters for the coedge.
    const auto file = read(sat(400, "tvertex-vertex $-1 $-1 $-1 0.25 # tedge-edge $-1 $0 $0 $-1 $-1 forward 0.5 # "
                                    "tcoedge-coedge $-1 $2 $2 $-1 $1 forward $-1 $-1 1.5 2.5 # "
                                    "color-adesk-attrib $-1 $-1 $-1 $0 3 #"));
    const auto& records = file->records();
    ASSERT_EQ(records.size(), 4u);
    // A cast to a reference throws if the reader made another class, so the class is checked
    // together with the value.
    EXPECT_EQ(dynamic_cast<const Tvertex&>(*records[0]).tolerance, 0.25);
    EXPECT_EQ(dynamic_cast<const Tedge&>(*records[1]).tolerance, 0.5);
    const auto& coedge = dynamic_cast<const Tcoedge&>(*records[2]);
    EXPECT_EQ(std::pair(coedge.curveStart, coedge.curveEnd), std::pair(1.5, 2.5));
    const auto& colour = dynamic_cast<const Adesk_attached_color&>(*records[3]);
    EXPECT_EQ(colour.colorNumber, 3);
    EXPECT_EQ(colour.owner.index, 0);
    EXPECT_EQ(colour.typeName(400), "color-adesk-attrib");
}

TEST(Shaders, HoldEachParameterInItsOwnFieldWhateverTheOrder)
{
    // Reads a shader on its own, with no header or record around it, in the default format. The
    // empty file is there because FieldReader takes one.
    const auto readShader = [](std::string_view text) {
        AUXStreamInTextOD stream(text);
        File file;
        FieldReader io(stream, SaveFormat{}, file);
        return readAcisShader(io);
    };
    // A parameter is a counted name, a kind and a value. All five here are of kind -2, a real, so
    // the name alone tells them apart; the values 1 to 5 follow the order of the expected tuple,
    // not that of the text.
    const auto mirror = readShader("6 mirror 13 mirror factor -2 4 15 specular factor -2 3 9 roughness -2 5 "
                                   "14 diffuse factor -2 2 14 ambient factor -2 1");
    const auto& factors = dynamic_cast<const Shader_mirror&>(*mirror);
    EXPECT_EQ(std::tuple(factors.ambientFactor, factors.diffuseFactor, factors.specularFactor, factors.mirrorFactor,
                         factors.roughness),
              std::tuple(1.0, 2.0, 3.0, 4.0, 5.0));

    // The names "a" and "b" say nothing about the field, and the kind decides: -5 goes to the
    // vector, -4 to the colour and -2 to the mix.
    const auto chrome = readShader("6 chrome 3 mix -2 7 1 a -5 4 5 6 1 b -4 1 2 3");
    const auto& byKind = dynamic_cast<const Shader_chrome&>(*chrome);
    EXPECT_EQ(std::tuple(byKind.baseColor, byKind.vector, byKind.mix),
              std::tuple(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6), 7.0));

    // The shader that is known has a blank in its name, as in "chrome 2D"; without it the name
    // finds no class.
    EXPECT_THAT([&] { readShader("8 chrome2D"); }, throwsCode(ABException::Code::Missing));
}

TEST(Text, IsNormalisedByAWrite)
{
    // Reals are rounded to 14 significant digits, fields beyond those of the type are dropped, and
    // the negative count of a vertex_template becomes 0. Shader names turn to lower case and their
    // parameters take a fixed order: "hue" is written as "color", a parameter that the shader
    // lacks is dropped, and a missing one, such as "even color", gets its default.
    const std::pair<const char*, const char*> cases[] = {
        {"point $-1 +3.0 -0 .5 #", "point $-1 3 0 0.5 #"},
        {"point $-1 1.5D2 1e-007 1e-999 surplus 1 #", "point $-1 150 1e-07 0 #"},
        {"point $-1 1 2 3 } 4 } #", "point $-1 1 2 3 #"},
        {"point $-1 9999999 1e15 0.123456789012345678#", "point $-1 9999999 1e+15 0.12345678901235 #"},
        {"wire $-1 $-1 $-1 $-1 $-1 1\r\n#", "wire $-1 $-1 $-1 $-1 $-1 in #"},
        {"id_attribute-st-attrib-attrib $-1 $-1 $-1 $-1 3 #", "id_attribute-st-attrib $-1 $-1 $-1 $-1 3 #"},
        {"vertex_template $-1 -4 #", "vertex_template $-1 0 #"},
        {"rh_light-rh_entity $-1 0 9 Chrome 2D 9 roughness -2 5 15 specular factor -2 3 14 ambient factor -2 1 "
         "13 chrome factor -2 4 14 diffuse factor -2 2 #",
         "rh_light-rh_entity $-1 0 9 chrome 2D 14 ambient factor -2 1 14 diffuse factor -2 2 "
         "15 specular factor -2 3 13 chrome factor -2 4 9 roughness -2 5 #"},
        {"rh_light-rh_entity $-1 0 5 PLAIN 3 hue -4 1 2 3 #", "rh_light-rh_entity $-1 0 5 plain 5 color -4 1 2 3 #"},
        {"rh_light-rh_entity $-1 0 15 wrapped checker 9 ODD COLOR -4 1 2 3 3 new -5 7 7 7 4 size -2 9 #",
         "rh_light-rh_entity $-1 0 15 wrapped checker 4 size -2 9 9 odd color -4 1 2 3 10 even color -4 0 0 0 #"},
    };
    for (const auto& [record, written] : cases)
        EXPECT_EQ(converted(400, record, 400), written);

    // The name "GRID " loses its blank and its capitals, the unknown "new" disappears from between
    // "grid" and "tri", and the value 9 of "tri" comes out as 3.
    EXPECT_THAT(converted(400, "refinement $-1 4 stol 2 5 GRID  7 3 new 1 3 tri 9 #", 400),
                testing::AllOf(StartsWith("eye_refinement $-1 4 grid 7 3 tri 3 "), HasSubstr("4 stol 2 ")));
}

TEST(Records, OfRefinementEndInTheirDefaultTextBelowVersion107)
{
    // In version 106 a refinement is a row of values without names that closes with a text. The
    // data of version 700 has no such text, so the default " 0" is written after the 4.
    const std::string refinement = sat(700, "eye_refinement $-1 -1 @4 grid 2 @10 end_fields #");
    EXPECT_THAT(rewrite(refinement, text(106)), EndsWith("refinement $-1 0 0 0 0 0 3.0555181503296 0 4  0 #\r\n"));
    EXPECT_THAT(rewrite(refinement, binary(106)), EndsWith(Sab(106).integer(4).run(" 0").end().records()));

    // Binary data may hold pointers within that text, and nothing else.
    const auto positional = [] {
        // The fields by position: a pointer, two integers, five reals and the 4 before the closing
        // text. The callers add what stands in the place of that text.
        Sab data(106);
        data.name("refinement").pointer(-1).integer(1).integer(2);
        for (int real = 0; real < 5; ++real)
            data.real(0.5);
        return data.integer(4);
    };
    EXPECT_THAT(tokens(rewrite(positional().pointer(-1).run("more").end().bytes, text(106))),
                EndsWith("0.5 4 $-1 more #"));
    EXPECT_EQ(readAcisFile(positional().integer(0).end().bytes).file, nullptr);
}

TEST(Text, BreaksAndIndentsTheLinesOfASubtype)
{
    // Five knot pairs fill a line, so the sixth, "5 1", starts another. Then each of the six
    // points gets a line of its own, and the new lines inside the braces begin with a tab.
    EXPECT_THAT(
        rewrite(sat(400, "pcurve $-1 0 forward { exppc nubs 1 open 6 0 1 1 1 2 1 3 1 4 1 5 1 "
                         "0 0 1 0 2 0 3 0 4 0 5 0 0.5 null_surface } 0 0 #"),
                text(400)),
        EndsWith("{ exppc nubs 1 open 6 \r\n\t0 1 1 1 2 1 3 1 4 1 \r\n\t5 1 \r\n\t0 0 \r\n\t1 0 \r\n\t2 0 \r\n\t"
                 "3 0 \r\n\t4 0 \r\n\t5 0 \r\n\t0.5 \r\n\tnull_surface \r\n\t} 0 0 #\r\n"));
}

TEST(Binary, IsReadAndWrittenTagForTag)
{
    Sab data(700);
    // A type name of several parts has tag 14 on the leading ones. In version 700 the vertex and
    // the point carry an integer and a pointer after the first pointer, which the text of version
    // 400 below leaves out.
    data.counted(14, "tvertex").name("vertex").pointer(-1).integer(5).pointer(-1).pointer(0).pointer(1).real(0.1).end();
    data.name("point").pointer(-1).integer(-1).pointer(-1).tag(19).raw(1.0 / 3, 2.0, 3.0).end();
    data.name("own").pointer(-1).integer(-1).real(-1.0 / 3).tag(10).tag(20).raw(1.0, 2.0, 3.0).tag(21).raw(2);
    data.counted(7, "text").run("a run").pointer(1).end();

    // In the same version and form the bytes must come back unchanged, those of the unknown record
    // included. The text of 400 rounds 1/3 to 14 digits and shows tag 10 as 1.
    EXPECT_THAT(rewrite(data.bytes, binary(700)), EndsWith(data.records()));
    EXPECT_EQ(tokens(withoutHeader(rewrite(data.bytes, text(400)))),
              "tvertex-vertex $-1 $0 $1 0.1 # point $-1 0.33333333333333 2 3 # "
              "own $-1 -0.33333333333333 1 1 2 3 2 4 text a run $1 #");
}

TEST(Binary, TakesTextInPlaceOfTagsSurplusFieldsStrayBytesAndAbnormalDoubles)
{
    const auto point = [] { return Sab(400).name("point").pointer(-1); };
    // NaN, infinity and the denormal 1e-310 are read as 0. The surplus integer 0x110D0E0D is made
    // of bytes that could pass for tags, so it has to be stepped over whole. Tags 10 and 11 are
    // the logicals true and false: 11, 10, 11 at the end of the transform give "no_rotate reflect
    // no_shear".
    const std::pair<Sab, const char*> cases[] = {
        // An integer opens a run of the length it states; a position or vector stands as text of no stated length.
        {Sab(400).name("vertex_template").pointer(-1).run("2 7 8 ").end(), "vertex_template $-1 2 7 8 #"},
        {point().tag(18).chars("1.5 -2 3e1 ").end(), "point $-1 1.5 -2 30 #"},
        {Sab(400)
             .name("transform")
             .pointer(-1)
             .tag(18)
             .chars("1 0 0 ")
             .tag(18)
             .chars("0 1 0 ")
             .tag(20)
             .raw(0.0, 0.0, 1.0)
             .tag(18)
             .chars("4 5 6 ")
             .real(2)
             .tag(11)
             .tag(10)
             .tag(11)
             .end(),
         "transform $-1 1 0 0 0 1 0 0 0 1 4 5 6 2 no_rotate reflect no_shear #"},
        {point().tag(20).raw(std::nan(""), 1e-310, HUGE_VAL).integer(0x110D0E0D).tag(11).end(), "point $-1 0 0 0 #"},
        // A byte that tags nothing ends the record, and all up to the next type name is passed over.
        {point()
             .tag(19)
             .raw(1.0, 2.0, 3.0)
             .integer(5)
             .tag(9)
             .integer(6)
             .real(7)
             .end()
             .name("vertex")
             .pointer(-1)
             .pointer(-1)
             .pointer(0)
             .end(),
         "point $-1 1 2 3 # vertex $-1 $-1 $0 #"},
        {point()
             .tag(19)
             .raw(1.0, 2.0, 3.0)
             .tag(16)
             .integer(4)
             .end()
             .name("vertex")
             .pointer(-1)
             .pointer(-1)
             .pointer(0)
             .end(),
         "point $-1 1 2 3 # vertex $-1 $-1 $0 #"},
    };
    for (auto [data, expected] : cases) {
        // The loop copies the case, so the end marker can be appended to it. Tag 99 after the
        // marker must stay unread.
        data.counted(14, "End").counted(14, "of").counted(14, "ACIS").name("data").tag(99);
        EXPECT_EQ(tokens(withoutHeader(rewrite(data.bytes, text(400)))), expected);
    }
}

TEST(Binary, KeepsTheBytesOfEveryFiniteReal)
{
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    // The bytes are checked directly, since reading them back would turn -0.0 and 1e-310 into a
    // plain 0.
    EXPECT_THAT(rewrite(sat(400, "point $-1 -0.0 1e-310 -2.5 #"), binary(400)),
                EndsWith(Sab(400).name("point").pointer(-1).tag(19).raw(-0.0, 1e-310, -2.5).end().records()));

    std::string written;
    AUXStreamBufODOutImpl sink(written);
    AUXStreamOutBinaryOD out(sink);
    out.writeDouble(-0.0);
    out.writeDouble(-kTiny);
    out.writeVector({kTiny, 0, -0.0});
    EXPECT_EQ(written, Sab(400).real(-0.0).real(-kTiny).tag(20).raw(kTiny, 0.0, -0.0).records());

    // What isn't finite is refused, even as one coordinate of three.
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_THAT([&] { out.writeDouble(value); }, throwsCode(ABException::Code::Unexpected));
        EXPECT_THAT([&] { out.writePosition({1, value, 2}); }, throwsCode(ABException::Code::Unexpected));
    }
}

TEST(Streams, WriteTheEndMarkerInEitherForm)
{
    std::string written;
    AUXStreamBufODOutImpl sink(written);
    AUXStreamOutTextOD(sink, 700, 1e-7).writeEndOfData();
    EXPECT_EQ(written, "End-of-ACIS-data \r\n");

    written.clear();
    AUXStreamOutBinaryOD(sink).writeEndOfData();
    // The marker is stored like a type name: three parts under tag 14 and "data" as the last.
    EXPECT_EQ(written, Sab(700).counted(14, "End").counted(14, "of").counted(14, "ACIS").name("data").records());
}

TEST(Streams, RefuseToPassOverTheContentOfASubtype)
{
    // Text is refused at once, and the position stays at 0.
    AUXStreamInTextOD text("1 2 } #");
    EXPECT_THAT([&] { text.readUnsupported(); }, throwsCode(ABException::Code::Unsupported));
    EXPECT_EQ(text.tell(), 0u);

    // Binary data is passed over up to the end of the subtype, which is left for its reader.
    for (const std::string& content : {Sab(700).integer(5).real(2).records(), std::string("\x0b")}) {
        const std::string data = content + "\x10\x11";
        AUXStreamBufODInImpl source(data);
        AUXStreamInBinaryOD binary(source);
        EXPECT_THAT([&] { binary.skipSubtype(); }, throwsCode(ABException::Code::Unsupported));
        // Although the call throws, the position has moved to the byte 0x10. A caller can catch
        // the exception and read the end of the subtype as usual.
        EXPECT_EQ(binary.tell(), content.size());
        EXPECT_NO_THROW(binary.readMark(Mark::SubtypeEnd));
    }
}

TEST(Binary, ThatIsCutKeepsItsWholeRecords)
{
    Sab data(400);
    // The point has one of its three coordinates when the data ends, and is dropped. The pointer
    // $1 of the vertex, which named it, is then written as $-1.
    data.name("vertex").pointer(-1).pointer(-1).pointer(1).end().name("point").pointer(-1).tag(19).raw(1.0);
    EXPECT_EQ(withoutHeader(rewrite(data.bytes, text(400))), "vertex $-1 $-1 $-1 #\r\n");
}

TEST(Binary, RefusesAStringOfMoreThan255Bytes)
{
    // The length of such a string is one byte, so 255, or 0xFF, is the most it can state. The text
    // form has no such limit, and both lengths can be read from it.
    const auto named = [](std::size_t length) {
        return sat(700, "own $-1 -1 @" + std::to_string(length) + " " + std::string(length, 'x') + " #");
    };
    EXPECT_THAT(rewrite(named(255), binary(700)), HasSubstr("\x07\xFFxxx"));
    EXPECT_THAT([&] { rewrite(named(256), binary(700)); }, throwsCode(ABException::Code::Unexpected));
}

TEST(UnknownRecords, KeepTheKindsOfTheirFields)
{
    // A number with a sign stays a number, so that a binary copy keeps its tag and its fraction.
    const std::string fields = "own $-1 1 $0 -1.5 -1 1000000000 4 name 3 forward 1.50 x #";
    // The 4 fits the length of "name" and makes it a string. The 3 doesn't fit "forward", so it
    // stays an integer with a word after it.
    EXPECT_EQ(converted(400, fields, 400), fields);
    // At 700 the integer -1 is put in after the first pointer, and the string gets its "@".
    EXPECT_EQ(converted(400, fields, 700), "own $-1 -1 1 $0 -1.5 -1 1000000000 @4 name 3 forward 1.50 x #");

    Sab expected(400);
    // The signed -1.5 becomes a real, while 1.50 without a sign travels as text and so keeps its
    // last zero.
    expected.name("own").pointer(-1).integer(1).pointer(0).real(-1.5).integer(-1).integer(1000000000);
    expected.counted(7, "name");
    EXPECT_THAT(rewrite(sat(400, fields), binary(400)),
                EndsWith(expected.integer(3).run("forward 1.50 x").end().records()));
    // A number with too many digits for an integer and braces without blanks around them pass
    // through as words.
    EXPECT_EQ(converted(700, "own $-1 -1 4 name 12345678901234567 {a-b} #", 700),
              "own $-1 -1 4 name 12345678901234567 {a-b} #");
}

// A pcurve record around a subtype. The blank at the end lets the results of several calls be
// joined into one list of records.
std::string pcurve(std::string_view subtype)
{
    return "pcurve $-1 0 forward { " + std::string(subtype) + " } 0 0 # ";
}

TEST(Subtypes, AreNumberedWhereverTheyStand)
{
    // Subtypes count from 0 in the order in which they open: the surplus one of the vertex is 0,
    // the "own" of the pcurve 1, the one nested in it 2, and the one in the "own" record 3. A
    // "ref" takes no number itself.
    const std::string unknown = pcurve("own 1.5 word { exppc nullbs 1 null_surface } 2");
    const std::string records = "vertex $-1 $-1 $-1 { exppc nullbs 0 null_surface } # " + unknown +
                                "own $-1 word { exppc nullbs 3 null_surface } # " + pcurve("ref 3") + pcurve("ref 2") +
                                pcurve("ref 0") + pcurve("ref 1");
    const std::string start = "vertex $-1 $-1 $-1 # ", holder = "own $-1 word { exppc nullbs 3 null_surface } # ";

    // The vertex drops its surplus, so "own" is written as 0, the nested subtype as 1 and the
    // holder's as 2. Thus "ref 3" becomes "ref 2", and "ref 0", whose target hasn't been written,
    // is replaced by the subtype itself.
    EXPECT_EQ(converted(400, records, 400), tokens(start + unknown + holder + pcurve("ref 2") + pcurve("ref 1") +
                                                   pcurve("exppc nullbs 0 null_surface") + pcurve("ref 0")));
    // At 300 "own" keeps its name alone, and the subtype nested in it goes with the other fields.
    // The holder's becomes 1, and the old "ref 2" is written out in full.
    EXPECT_EQ(converted(400, records, 300),
              tokens(start + pcurve("own") + holder + pcurve("ref 1") + pcurve("exppc nullbs 1 null_surface") +
                     pcurve("exppc nullbs 0 null_surface") + pcurve("ref 0")));
}

TEST(Subtypes, OfNamesWithoutAClassTravelWithTheirFieldsAndNumbers)
{
    // Words that no file of the corpus has: an unknown record and three unknown subtypes, one with a nested subtype
    // that a later "ref" names.
    const std::string records = "subshell $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 # "
                                "intcurve-curve $-1 -1 $-1 forward { offsurfintcur 1.5 @4 word "
                                "{ exppc nullbs 0.25 null_surface } 2 } I I # "
                                "intcurve-curve $-1 -1 $-1 reversed { subsetintcur { ref 1 } F 0 F 1 } I I # "
                                "spline-surface $-1 -1 $-1 forward { netsur 2 -3.5 { blendsupsur 7 } } I I I I #";
    // The "ref 1" in the data names the nested exppc, as offsurfintcur itself is 0. Both numbers
    // hold after the write because no subtype is dropped.
    for (const int version : {700, 20800})
        EXPECT_EQ(converted(version, records, version), tokens(records)) << version;
    // In another version or form the unknown subtypes keep only their names; the unknown record keeps its fields.
    const std::string written = converted(700, records, 400);
    EXPECT_THAT(written, HasSubstr("{ offsurfintcur }"));
    EXPECT_THAT(written, HasSubstr("{ netsur }"));
    EXPECT_THAT(written, HasSubstr("subshell $-1 $-1 $-1 $-1 $-1 $-1 $-1 #"));
    // The way through binary data and back to text of the same version shows that the change of
    // form alone costs the fields.
    const std::string sab = rewrite(sat(700, records), binary(700));
    EXPECT_THAT(tokens(withoutHeader(rewrite(sab, text(700)))), HasSubstr("{ subsetintcur } I I #"));
}

TEST(Subtypes, ThatAreMissingFailTheWrite)
{
    // Reading succeeds, since the missing target is noticed only when the reference is written.
    const auto file = read(sat(400, pcurve("ref 5")));
    EXPECT_THAT([&] { writeAcisFile(*file, text(400)); }, throwsCode(ABException::Code::Missing));
}

TEST(Subtypes, NestOnlySoDeep)
{
    std::string nested, chained = "vertex $-1 $-1 $-1 { own } ";
    for (int i = 0; i < 100000; ++i) {
        // The nested text opens braces within braces, so the reader meets the depth. The chained
        // one is flat to read, but each subtype refers to the one before it: "ref 100000" leads
        // through 100000 steps down to subtype 0, and the writer meets the limit.
        nested += "{ exppc nullbs 0 spline forward ";
        chained += "{ own { ref " + std::to_string(i) + " } } ";
    }
    EXPECT_THAT(readAcisFile(sat(400, "own $-1 " + nested)).failure, HasSubstr("nested too deeply"));

    const auto file = read(sat(400, chained + "# " + pcurve("ref 100000")));
    EXPECT_THAT([&] { writeAcisFile(*file, text(400)); }, throwsCode(ABException::Code::Unexpected));
}

TEST(BadRecords, LeaveNoModelAndSayWhy)
{
    // Data on the left, a part of the message on the right. The message gives the version, the
    // record's number from 0 and its type, as in record 1 "point". Counts and lengths such as
    // 2000000000 or -5 are measured against what the data can hold. The binary version is 0x571C,
    // low byte first, or 22300; that string needs its length of 19 because a plain literal would
    // end at the first zero.
    const std::pair<std::string, const char*> cases[] = {
        {sat(400, "vertex $-1 $-1 $-1 # point $-1 1 x 3 #"),
         R"(ACIS data of version 400, record 1 "point": expected a number, found "x")"},
        {sat(21200, "vertex $-1 -1 $-1 $-1 0 $-1 #"), "unsupported version 21200, record 0"},
        {std::string("ASM BinaryFile4\x1C\x57\0\0", 19), "unsupported version 22300"},
        {sat(400, "point $-1 1 2 3"), "found the end of the data"},
        {sat(400, "point $-1 1 2 1..5 #"), "expected a number"},
        {sat(400, "point $-1 1 2 1e999 #"), "expected a number"},
        {sat(400, "vertex $-1  $-1 $-1 #"), "expected a pointer"},
        {sat(400, "vertex $4294967296 $-1 $-1 #"), "expected an integer"},
        {sat(400, "wire $-1 $-1 $-1 $-1 $-1 maybe #"), R"(expected "in" or "out")"},
        {sat(400, "ellipse-curve $-1 0 0 0 0 0 1 0 0 0 1 I I #"), "no direction"},
        {sat(400, "vertex_template $-1 2000000000 1 #"), "can't hold"},
        {sat(400, "rh_light-rh_entity $-1 0 -5 x #"), "can't hold"},
        {sat(400, "rh_light-rh_entity $-1 0 8 chrome2D #"), "unknown definition"},
        {sat(400, "rh_light-rh_entity $-1 0 5 plain 1 x -3 1 #"), "unknown kind"},
        {sat(400, pcurve("exppc nubs 1 open 2 0 2000000000 1 1")), "can't hold"},
        {sat(400, pcurve("exppc nubs 1 open 2 0 -1 1 3 0 0 0 0")), "negative"},
        {sat(400, pcurve("exppc nubs 3 open 1 0 1")), "negative"},
        {sat(400, pcurve("exactsur nurbs 1 1 v")), "can't be rational"},
        {sat(400, "own $-1 { open # own $-1 } #"), "the end of the subtype"},
        {sat(400, "own $-1 1 } #"), "the end of a subtype among the fields of a record"},
        {Sab(400).name("own").pointer(-1).tag(16).end().bytes, "the end of a subtype among the fields of a record"},
        {sat(104, pcurve("exppc")), "version 105"},
        {Sab(400).name("point").integer(1).bytes, "expected a pointer, found tag 4"},
        {Sab(400).name("own").pointer(-1).tag(3).end().bytes, "found tag 3"},
        {Sab(400).name("own").pointer(-1).tag(18).raw(-1).end().bytes, "can't hold"},
        // Only an integer or the end of a record opens a run of text.
        {Sab(400)
             .name("straight-curve")
             .pointer(-1)
             .tag(19)
             .raw(0.0, 0.0, 0.0)
             .tag(20)
             .raw(1.0, 0.0, 0.0)
             .run("F 0 F 1 ")
             .end()
             .bytes,
         "expected a logical, found tag 18"},
        {Sab(400)
             .name("transform")
             .pointer(-1)
             .tag(18)
             .chars("1 0 0 ")
             .tag(18)
             .chars("0 1 0 ")
             .tag(18)
             .chars("0 0 1 ")
             .tag(18)
             .chars("4 5 6 ")
             .run("2 ")
             .tag(11)
             .tag(10)
             .tag(11)
             .end()
             .bytes,
         "expected a number, found tag 18"},
    };
    for (const auto& [data, cause] : cases) {
        // These faults are returned, not thrown: the file is null and the failure text gives the
        // cause.
        const ReadResult result = readAcisFile(data);
        EXPECT_EQ(result.file, nullptr) << data;
        EXPECT_THAT(result.failure, HasSubstr(cause));
    }
}

} // namespace
} // namespace zkx::ACIS
