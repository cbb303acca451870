/*
 * Moves the reader past a law and the geometry it names, keeping nothing. Each helper must consume
 * exactly the fields of its item, or the next tag is read from the wrong place.
 */
#include "acis/model/sat/law.h"

#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {
namespace {

void skipInterval(SatReader& in)
{
    // Constructing it is what moves the reader on.
    [[maybe_unused]] const acis_Interval interval(in);
}

void skipEdge(SatReader& in)
{
    in.skipCurve();
    in.skipDoubles(2);
}

void skipPCurve(SatReader& in)
{
    // The optional pattern pointer comes before the fields that readData takes, since readRecord
    // is not run here.
    if (in.version() >= 700 && in.peek() == '$')
        in.nextString(); // pattern
    acis_PCurve().readData(in);
}

void skipLawData(SatReader& in)
{
    const std::string_view tag = in.nextQuotedString();
    if (tag == "TRANS") {
        acis_Transform().readData(in);
    } else if (tag == "WIRE") {
        for (int edges = in.readInt(); edges > 0; --edges) {
            skipEdge(in);
            skipInterval(in);
        }
    } else if (tag == "EDGE") {
        skipEdge(in);
    } else if (tag == "SURF") {
        in.skipSurface();
        skipInterval(in);
        skipInterval(in);
    } else if (tag == "PCURVE") {
        skipPCurve(in);
        in.skipDoubles(2);
    }
}

} // namespace

void acis_Law::readData(SatReader& in)
{
    if (in.nextQuotedString() == "null_law")
        return;
    for (int items = in.readInt(); items > 0; --items)
        skipLawData(in);
}

void skipLaw(SatReader& in)
{
    acis_Law().readData(in);
}

} // namespace zkx::sat
