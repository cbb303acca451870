/*
 * Steps through the faces of a body across its shells and lumps, holding the current face together
 * with the shell and lump it was reached through. Advancing takes the next face of the same shell,
 * or else searches on for a shell that has one, wrapping at the last lump. The walk is over when
 * this brings back the face it began with.
 */
#include "acis/render/brep/traversers.h"

namespace zkx {
namespace {

bool belongsTo(const OdBrFace& face, const OdBrShell& shell)
{
    return !face.isNull() && face.getShell().isSameRecord(shell);
}

} // namespace

OdBrResult OdBrBrepFaceTraverser::setBrep(const OdBrBrep& brep)
{
    if (brep.isNull())
        return OdBrResult::NullOwner;
    brep_ = brep;
    lump_ = brep.getFirstComplex();
    shell_ = lump_.getFirstShell();
    current_ = shell_.getFirstFace();
    start_ = {};
    if (belongsTo(current_, shell_))
        return OdBrResult::Ok;

    current_ = {};
    const OdBrComplex firstLump = lump_;
    const OdBrShell firstShell = shell_;
    if (!lump_.isNull())
        moveToNextShell();
    if (!current_.isNull())
        return OdBrResult::Ok;
    // The failed search has moved both, so they are put back.
    lump_ = firstLump;
    shell_ = firstShell;
    return OdBrResult::NoCurrent;
}

OdBrResult OdBrBrepFaceTraverser::getFace(OdBrFace& face) const
{
    if (brep_.isNull())
        return OdBrResult::Unanswerable;
    if (current_.isNull())
        return OdBrResult::NoCurrent;
    face = current_;
    return OdBrResult::Ok;
}

OdBrResult OdBrBrepFaceTraverser::next()
{
    if (current_.isNull() || lump_.isNull())
        return OdBrResult::Unanswerable;
    // Noted only now: while start_ is empty, done() is false on the first face.
    if (start_.isNull())
        start_ = current_;
    // Not getNextInShell(), which comes round to the shell's first face and would never let the
    // walk leave the shell.
    const OdBrFace following = current_.getNext();
    if (belongsTo(following, shell_))
        current_ = following;
    else
        moveToNextShell();
    // Standing on start_ makes done() true, so a search that finds nothing ends the walk too.
    if (current_.isNull())
        current_ = start_;
    return OdBrResult::Ok;
}

void OdBrBrepFaceTraverser::moveToNextShell()
{
    const OdBrComplex firstLump = brep_.getFirstComplex();
    const OdBrShell fromShell = shell_;
    const OdBrComplex fromLump = lump_;
    for (bool wrapped = false;;) {
        const OdBrShell following = shell_.getNext();
        if (!following.isNull() && following.getComplex().isSameRecord(lump_)) {
            shell_ = following;
        } else {
            OdBrComplex nextLump = lump_.getNextInBrep();
            if (nextLump.isNull() || nextLump.record()->body != brep_.record())
                nextLump = firstLump;
            if (nextLump.isSameRecord(firstLump)) {
                // Round every lump a second time without a face: there is none to stand on.
                if (wrapped) {
                    current_ = {};
                    return;
                }
                wrapped = true;
            }
            lump_ = nextLump;
            shell_ = lump_.getFirstShell();
        }
        const OdBrFace first = shell_.getFirstFace();
        if (belongsTo(first, shell_)) {
            current_ = first;
            return;
        }
        // Tested after the faces, so that a body's only shell offers its first face again, which
        // ends the walk there.
        if (shell_.isSameRecord(fromShell) && lump_.isSameRecord(fromLump)) {
            current_ = {};
            return;
        }
    }
}

OdBrResult OdBrBrepFaceTraverser::restart()
{
    if (brep_.isNull() || start_.isNull())
        return OdBrResult::Unanswerable;
    current_ = start_;
    start_ = {};
    shell_ = current_.getShell();
    lump_ = shell_.getComplex();
    return OdBrResult::Ok;
}

} // namespace zkx
