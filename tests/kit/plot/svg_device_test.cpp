#include "kit/plot/svg_device.h"

#include <gmock/gmock.h>

#include <numbers>

namespace zkx::plot {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Pen kWhitePen{{255, 255, 255}, 1.5};

/// The document of one plot of 800 x 600 on a dark blue sheet, between `begin` and `end`.
template <class Draw> SvgOutput plot(Draw draw, const SvgOptions& options = {})
{
    SvgOutput out;
    const auto device = makeSvgDevice(options, out);
    device->begin({800, 600, {0, 0, 64}, "Model <1>"});
    draw(*device);
    device->end();
    return out;
}

TEST(SvgDevice, WritesLinesAndCirclesUprightWithTheSheetAsBackground)
{
    const SvgOutput out = plot([](PlotDevice& device) {
        device.setLayer("0");
        device.polyline(std::array{DevicePoint{0, 100}, DevicePoint{800, 100}}, kWhitePen);
        device.arc({400, 300}, 50, 0, 2 * std::numbers::pi, kWhitePen);
    });
    const std::string& svg = out.document;
    EXPECT_THAT(svg, StartsWith(R"~(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)~"));
    EXPECT_THAT(svg, HasSubstr(R"~(width="800" height="600" viewBox="0 0 800 600")~"));
    EXPECT_THAT(svg, HasSubstr("<title>Model &lt;1&gt;</title>"));
    EXPECT_THAT(svg, HasSubstr(R"~(<rect width="100%" height="100%" fill="#000040"/>)~"));
    // y runs down in SVG: 100 above the bottom is 500 below the top. One pen gives one path.
    EXPECT_THAT(svg, HasSubstr(R"~(<path stroke="#ffffff" stroke-width="1.5" d="M0 500L800 500)~"));
    // A circle is two half turns, counter-clockwise on the sheet.
    EXPECT_THAT(svg, HasSubstr("M450 300A50 50 0 0 0 350 300A50 50 0 0 0 450 300\"/>"));
    EXPECT_THAT(svg, HasSubstr("</g>\n</g>\n</svg>\n"));
}

TEST(SvgDevice, EscapesWhatTheDrawingSaysSoThatNoneBecomesMarkup)
{
    const SvgOutput out = plot([](PlotDevice& device) {
        device.setLayer("a\"><script>");
        device.text({.position = {10, 20},
                     .text = "1 < 2 & \"3\"\x01\xff]]>",
                     .height = 7,
                     .fontFamily = "Evil'; font-size: 99",
                     .color = {255, 0, 0}});
    });
    const std::string& svg = out.document;
    EXPECT_THAT(svg, HasSubstr(R"~(<g data-layer="a&quot;&gt;&lt;script&gt;">)~"));
    EXPECT_THAT(svg, HasSubstr(">1 &lt; 2 &amp; &quot;3&quot;]]&gt;</text>"));
    EXPECT_THAT(svg, HasSubstr(R"~(font-family="'Evil font-size: 99', 'Liberation Sans', Arial, sans-serif")~"));
    EXPECT_THAT(svg, Not(HasSubstr("<script")));
}

TEST(SvgDevice, TurnsAndStretchesTextsAsTheirRunsSay)
{
    const SvgOutput out = plot([](PlotDevice& device) {
        device.text({.position = {100, 100}, .text = "up", .height = 7, .rotation = std::numbers::pi / 2});
        device.text({.position = {0, 0}, .text = "wide", .height = 14, .widthFactor = 2, .bold = true});
    });
    // Turned a quarter counter-clockwise on the sheet: x runs up the page, which is -y in SVG.
    EXPECT_THAT(out.document, HasSubstr(R"~(<text transform="matrix(0 -1 1 0 100 500)" font-size="10")~"));
    EXPECT_THAT(
        out.document,
        HasSubstr(
            R"~(<text transform="matrix(2 0 0 1 0 600)" font-size="20" font-family="'Liberation Sans', Arial, sans-serif" )~"
            R"~(font-weight="bold")~"));
}

TEST(SvgDevice, PutsImagesBesideTheDocumentAsPngUnderNamesItMakes)
{
    const SvgOptions options{.imageUrl = "./", .imagePrefix = imageNamePrefix("../up/my plan&.svg")};
    const SvgOutput out = plot(
        [](PlotDevice& device) {
            device.image({.lowerLeft = {0, 0},
                          .lowerRight = {200, 0},
                          .upperLeft = {0, 100},
                          .columns = 2,
                          .rows = 1,
                          .rgba = {255, 0, 0, 255, 0, 0, 255, 255},
                          .clip = {{0, 0}, {100, 0}, {100, 100}}});
        },
        options);
    EXPECT_EQ(options.imagePrefix, "my_plan_");
    ASSERT_THAT(out.images, ElementsAre(Field(&SvgImageFile::name, "my_plan_-1.png")));
    EXPECT_THAT(out.images[0].bytes, StartsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_THAT(out.document, HasSubstr(R"~(<clipPath id="clip1"><path d="M0 600L100 600L100 500Z"/></clipPath>)~"));
    // The unit square, top left first: across the picture is +x, down it is +y in SVG.
    EXPECT_THAT(out.document, HasSubstr(R"~(transform="matrix(200 0 0 100 0 500)" xlink:href="./my_plan_-1.png")~"));
}

TEST(SvgDevice, WritesNumbersWholeHoweverLargeTheyAre)
{
    // A text style can stretch a text without bound, and a picture can reach far beyond the sheet.
    const SvgOutput out = plot([](PlotDevice& device) {
        device.text({.position = {10, 10}, .text = "far", .height = 7, .widthFactor = 1e300});
        device.image({.lowerLeft = {0, 0},
                      .lowerRight = {-1e300, 0},
                      .upperLeft = {0, 1},
                      .columns = 1,
                      .rows = 1,
                      .rgba = {255, 0, 0, 255},
                      .clip = {{0, 0}, {10, 0}, {0, 1}}});
    });
    EXPECT_THAT(out.document, ContainsRegex("<text transform=\"matrix\\(1[0-9]{300} 0 0 1 10 590\\)\""));
    EXPECT_THAT(out.document, ContainsRegex("<image [^>]* transform=\"matrix\\(-1[0-9]{300} 0 0 1 0 599\\)\""));
}

} // namespace
} // namespace zkx::plot
