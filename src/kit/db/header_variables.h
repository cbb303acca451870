#pragma once

#include "kit/base/entity_color.h"
#include "kit/base/string.h"
#include "kit/db/dimension_variables.h"
#include "kit/db/object_id.h"
#include "kit/ge/point.h"

#include <cstdint>

namespace zkx {

/// The settings that a drawing keeps in its header, each under its customary name. The initial values are those of an
/// imperial drawing. Angles are radians; dates are Julian days and durations are days, both with a fraction.
/// The view, snap and grid that the oldest files keep here belong to the "*Active" viewport record.
struct HeaderVariables {
    /// An empty drawing's extents run from this value down to its negative.
    static constexpr double kNoExtent = 1e20;

    /// The values of a new metric drawing.
    static HeaderVariables metric();

    // Identity
    std::int16_t dwgcodepage = 30; ///< An index of the code-page table: 0 unknown, 30 Windows 1252.
    OdString fingerprintguid;
    OdString versionguid;
    OdString projectname;
    OdString hyperlinkbase;
    OdString stylesheet;
    OdString menu = ".";
    double tdcreate = 0.0; ///< This and the next in local time.
    double tdupdate = 0.0;
    double tducreate = 0.0; ///< This and the next in universal time.
    double tduupdate = 0.0;
    double tdindwg = 0.0;
    double tdusrtimer = 0.0;
    bool usrtimer = true;

    // Units
    std::int16_t measurement = 0; ///< 0 imperial, 1 metric.
    std::int16_t insunits = 1;
    std::int16_t lunits = 2;
    std::int16_t luprec = 4;
    std::int16_t aunits = 0;
    std::int16_t auprec = 0;
    std::int16_t unitmode = 0;
    double angbase = 0.0;
    bool angdir = false; ///< Clockwise.

    // What new entities get
    OdDbObjectId clayer;
    OdDbObjectId celtype;
    OdCmColor cecolor;
    std::int16_t celweight = kLineWeightByLayer;
    double celtscale = 1.0;
    std::int16_t cepsntype = 0;
    OdDbObjectId cepsnid;
    double thickness = 0.0;
    OdDbObjectId textstyle;
    double textsize = 0.2;
    std::int16_t tstackalign = 1;
    std::int16_t tstacksize = 70;
    double tracewid = 0.05;
    double plinewid = 0.0;
    bool plinegen = false;
    bool pellipse = false;
    OdDbObjectId cmlstyle;
    std::int16_t cmljust = 0;
    double cmlscale = 1.0;
    std::int16_t splinetype = 6;
    std::int16_t splinesegs = 8;
    std::int16_t surftype = 6;
    std::int16_t surftab1 = 6;
    std::int16_t surftab2 = 6;
    std::int16_t surfu = 6;
    std::int16_t surfv = 6;
    double psvpscale = 0.0;

    // Dimensions
    OdDbObjectId dimstyle;
    DimensionVariables dimension;
    bool dimaso = true;
    bool dimsho = true;
    bool dimsav = false;
    std::int16_t dimassoc = 2;

    // Display
    bool tilemode = true; ///< Model space is current.
    double ltscale = 1.0;
    bool psltscale = true;
    bool lwdisplay = false;
    std::int16_t endcaps = 0;
    std::int16_t joinstyle = 0;
    bool pstylemode = true; ///< Plot styles depend on colour.
    std::int16_t pdmode = 0;
    double pdsize = 0.0;
    std::int16_t attmode = 1;
    bool fillmode = true;
    bool qtextmode = false;
    bool regenmode = true;
    bool splframe = false;
    bool dispsilh = false;
    bool wireframe = false;
    std::int16_t isolines = 4;
    double facetres = 0.5;
    std::int16_t textqlty = 50;
    std::int16_t shadedge = 3;
    std::int16_t shadedif = 70;
    std::int16_t maxactvp = 64;
    std::int16_t sortents = 127;
    std::int16_t hidetext = 1;
    std::int16_t xclipframe = 0;
    std::int16_t halogap = 0;
    std::int16_t obscuredcolor = 257;
    std::int16_t obscuredltype = 0;
    std::int16_t intersectioncolor = 257;
    std::int16_t intersectiondisplay = 0;

    // Editing
    bool orthomode = false;
    bool mirrtext = false;
    bool blipmode = false;
    bool attreq = true;
    bool attdia = false;
    bool delobj = true;
    bool skpoly = false;
    bool worldview = true;
    std::int16_t dragmode = 2;
    std::int16_t osmode = 0;
    std::int16_t coords = 1;
    std::int16_t pickstyle = 1;
    double sketchinc = 0.1;
    double filletrad = 0.0;
    double chamfera = 0.0;
    double chamferb = 0.0;
    double chamferc = 0.0;
    double chamferd = 0.0;

    // Storage
    bool visretain = true;
    bool xedit = true;
    bool extnames = true;
    bool olestartup = false;
    std::int16_t proxygraphics = 1;
    std::int16_t treedepth = 3020;
    std::int16_t indexctl = 0;

    // Model space
    OdGePoint3d insbase;
    OdGePoint3d extmin{kNoExtent, kNoExtent, kNoExtent};
    OdGePoint3d extmax{-kNoExtent, -kNoExtent, -kNoExtent};
    OdGePoint2d limmin;
    OdGePoint2d limmax{12.0, 9.0};
    bool limcheck = false;
    double elevation = 0.0;
    OdGePoint3d ucsorg;
    OdGeVector3d ucsxdir{1.0, 0.0, 0.0};
    OdGeVector3d ucsydir{0.0, 1.0, 0.0};
    OdDbObjectId ucsname;
    OdDbObjectId ucsbase;
    OdDbObjectId ucsorthoref;
    std::int16_t ucsorthoview = 0;
    OdGePoint3d ucsorgtop;
    OdGePoint3d ucsorgbottom;
    OdGePoint3d ucsorgleft;
    OdGePoint3d ucsorgright;
    OdGePoint3d ucsorgfront;
    OdGePoint3d ucsorgback;

    // Paper space
    OdGePoint3d pinsbase;
    OdGePoint3d pextmin{kNoExtent, kNoExtent, kNoExtent};
    OdGePoint3d pextmax{-kNoExtent, -kNoExtent, -kNoExtent};
    OdGePoint2d plimmin;
    OdGePoint2d plimmax{12.0, 9.0};
    bool plimcheck = false;
    double pelevation = 0.0;
    OdGePoint3d pucsorg;
    OdGeVector3d pucsxdir{1.0, 0.0, 0.0};
    OdGeVector3d pucsydir{0.0, 1.0, 0.0};
    OdDbObjectId pucsname;
    OdDbObjectId pucsbase;
    OdDbObjectId pucsorthoref;
    std::int16_t pucsorthoview = 0;
    OdGePoint3d pucsorgtop;
    OdGePoint3d pucsorgbottom;
    OdGePoint3d pucsorgleft;
    OdGePoint3d pucsorgright;
    OdGePoint3d pucsorgfront;
    OdGePoint3d pucsorgback;

    // Free for the user
    std::int16_t useri1 = 0;
    std::int16_t useri2 = 0;
    std::int16_t useri3 = 0;
    std::int16_t useri4 = 0;
    std::int16_t useri5 = 0;
    double userr1 = 0.0;
    double userr2 = 0.0;
    double userr3 = 0.0;
    double userr4 = 0.0;
    double userr5 = 0.0;
};

} // namespace zkx
