/*
 * Exercises the traversers that step through a boundary representation: from a brep to its lumps,
 * faces and edges, and on to shells, loops and coedges. A traverser is set up with an owner, then
 * get, next and done drive it, and restart brings it back to the first element. The tests build a
 * triangle as SAT text, rewrite single records to cut or add links, and compare the record indices
 * visited and the result codes. The code that a get answers depends on whether a set-up was ever
 * tried and on whether the owner had elements.
 */
#include "acis/render/brep/traversers.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

/// One triangle: body 0, lump 1, shell 2, face 3, loop 4, coedges 5 to 7, edges 16, 18 and 20.
std::string triangle()
{
    SatBody body;
    body.face(SatBody::plane({}, kZAxis), {body.polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})});
    return body.text();
}

/// The record indices that a walk visits from where the traverser stands, with the codes of its gets.
template <class Traverser, class Element> std::vector<int> walk(Traverser& traverser, Element element)
{
    std::vector<int> visited;
    // The guard ends the loop if a ring is followed round without done() turning true; the
    // comparison of the indices then fails.
    for (int guard = 0; !traverser.done() && guard < 100; ++guard) {
        EXPECT_EQ(traverser.getCurrent(element), OdBrResult::Ok);
        visited.push_back(element.recordIndex());
        EXPECT_EQ(traverser.next(), OdBrResult::Ok);
    }
    return visited;
}

/// Gives every traverser one name for its get.
template <class Base> struct Getting : Base {
    using Base::Base;
    template <class Element> OdBrResult getCurrent(Element& element) const
    {
        // Base is compared exactly, so a traverser that has no branch here falls through to
        // getComplex and compiles only if it has that method.
        if constexpr (std::is_same_v<Base, OdBrBrepFaceTraverser> || std::is_same_v<Base, OdBrShellFaceTraverser>)
            return this->getFace(element);
        else if constexpr (std::is_same_v<Base, OdBrFaceLoopTraverser>)
            return this->getLoop(element);
        else if constexpr (std::is_same_v<Base, OdBrLoopCoEdgeTraverser> ||
                           std::is_same_v<Base, OdBrEdgeCoEdgeTraverser>)
            return this->getCoEdge(element);
        else if constexpr (std::is_same_v<Base, OdBrBrepEdgeTraverser>)
            return this->getEdge(element);
        else if constexpr (std::is_same_v<Base, OdBrComplexShellTraverser>)
            return this->getShell(element);
        else
            return this->getComplex(element);
    }
};

TEST(Traverser, WalksARingOnceAndAgainAfterARestart)
{
    OdBrBrep brep;
    brep.setFromSat(triangle());
    Getting<OdBrLoopCoEdgeTraverser> coedges;
    ASSERT_EQ(coedges.setLoop(OdBrBrepFaceTraverser(brep).current().getFirstLoop()), OdBrResult::Ok);
    EXPECT_FALSE(coedges.done());
    EXPECT_EQ(coedges.restart(), OdBrResult::Unanswerable); // not moved yet
    EXPECT_EQ(walk(coedges, OdBrCoEdge()), (std::vector{5, 6, 7}));
    EXPECT_EQ(coedges.restart(), OdBrResult::Ok);
    EXPECT_EQ(walk(coedges, OdBrCoEdge()), (std::vector{5, 6, 7}));

    Getting<OdBrBrepEdgeTraverser> edges(brep);
    EXPECT_EQ(walk(edges, OdBrEdge()), (std::vector{20, 18, 16}));
    // This edge is used by a single coedge, so its ring closes on itself and one next ends the
    // walk.
    Getting<OdBrEdgeCoEdgeTraverser> around(brep.getFirstEdge());
    EXPECT_EQ(walk(around, OdBrCoEdge()), (std::vector{7}));
}

TEST(Traverser, AnswersTheCodesOfItsStates)
{
    // Set up from nothing: 3, and the traverser stays as it was.
    EXPECT_EQ(OdBrBrepFaceTraverser().setBrep({}), OdBrResult::NullOwner);
    EXPECT_EQ(OdBrFaceLoopTraverser().setFace({}), OdBrResult::NullOwner);
    EXPECT_EQ(OdBrEdgeCoEdgeTraverser().setEdge({}), OdBrResult::NullOwner);

    // A traverser that was never set up: its get, next and restart.
    struct Case {
        std::function<OdBrResult()> get, next, restart;
        OdBrResult gets, restarts;
    };
    // Each closure holds its own copy of the traverser, so calling next does not change what
    // restart then answers. The last two are mutable because both calls modify the copy they hold.
    const auto of = [](auto traverser, OdBrResult gets, OdBrResult restarts) {
        return Case{[=] {
                        auto element = traverser.current();
                        return traverser.getCurrent(element);
                    },
                    [=]() mutable { return traverser.next(); }, [=]() mutable { return traverser.restart(); }, gets,
                    restarts};
    };
    const OdBrResult k16 = OdBrResult::NoCurrent, k17 = OdBrResult::NoShell, k18 = OdBrResult::Unanswerable,
                     k23 = OdBrResult::NotSetUp;
    // A next answers the same code for all eight kinds. The two that walk straight from a brep to
    // faces or edges answer it to a get as well, and the traverser of an edge's coedges is alone
    // in answering NotSetUp to a restart.
    const Case cases[] = {
        of(Getting<OdBrBrepFaceTraverser>(), k18, k18),    of(Getting<OdBrBrepEdgeTraverser>(), k18, k18),
        of(Getting<OdBrFaceLoopTraverser>(), k23, k18),    of(Getting<OdBrLoopCoEdgeTraverser>(), k23, k18),
        of(Getting<OdBrShellFaceTraverser>(), k23, k18),   of(Getting<OdBrComplexShellTraverser>(), k23, k18),
        of(Getting<OdBrBrepComplexTraverser>(), k23, k18), of(Getting<OdBrEdgeCoEdgeTraverser>(), k23, k23),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].get(), cases[i].gets) << i;
        EXPECT_EQ(cases[i].next(), k18) << i;
        EXPECT_EQ(cases[i].restart(), cases[i].restarts) << i;
    }

    // An owner without elements.
    SatBody bare;
    OdBrBrep brep;
    brep.setFromSat(bare.face(SatBody::plane({}, kZAxis)).text());
    Getting<OdBrFaceLoopTraverser> loops;
    EXPECT_EQ(loops.setFace(OdBrBrepFaceTraverser(brep).current()), k16);
    EXPECT_TRUE(loops.done());
    EXPECT_TRUE(loops.isNull());
    OdBrLoop loop;
    // The failed set-up has left its mark: a get now answers NoCurrent, where a traverser that was
    // never set up answers NotSetUp.
    EXPECT_EQ(loops.getLoop(loop), k16);

    OdBrBrep empty;
    // Shell 2 loses its face but stays linked to its lump, so it can still be visited. A set-up on
    // the shell itself then answers NoElements, while one on the whole brep answers NoCurrent.
    empty.setFromSat(withRecord(triangle(), 2, "shell $-1 $-1 $-1 $-1 $-1 $1"));
    Getting<OdBrComplexShellTraverser> shells(empty.getFirstComplex());
    OdBrShell shell;
    EXPECT_EQ(shells.getShell(shell), OdBrResult::Ok);
    Getting<OdBrShellFaceTraverser> faces;
    EXPECT_EQ(faces.setShell(shell), OdBrResult::NoElements);
    OdBrBrepFaceTraverser brepFaces;
    EXPECT_EQ(brepFaces.setBrep(empty), k16);
    EXPECT_TRUE(brepFaces.done());
    EXPECT_EQ(shells.next(), OdBrResult::Ok);
    EXPECT_TRUE(shells.done());

    OdBrBrep hollow;
    hollow.setFromSat(withRecord(triangle(), 1, "lump $-1 $-1 $-1 $0"));
    Getting<OdBrComplexShellTraverser> none;
    EXPECT_EQ(none.setComplex(hollow.getFirstComplex()), OdBrResult::NoElements);
    EXPECT_EQ(none.getShell(shell), k17);
    EXPECT_TRUE(none.done());
}

TEST(Traverser, KeepsAnEarlierSetUpWhenTheNewOwnerHasNothing)
{
    OdBrBrep brep, bodiless;
    brep.setFromSat(triangle());
    bodiless.setFromSat(withRecord(triangle(), 0, "body $-1 $-1 $-1 $-1"));
    Getting<OdBrBrepComplexTraverser> lumps(brep);
    EXPECT_EQ(lumps.setBrep(bodiless), OdBrResult::NoElements);
    EXPECT_EQ(walk(lumps, OdBrComplex()), (std::vector{1}));

    OdBrEdge edge = brep.getFirstEdge();
    OdBrBrep lonely;
    // Edge 20 is rewritten without its coedge, while the traverser below is first set up on the
    // same edge of the intact brep.
    lonely.setFromSat(withRecord(triangle(), 20, "edge $-1 $14 $10 $-1 $19 forward"));
    Getting<OdBrEdgeCoEdgeTraverser> around(edge);
    EXPECT_EQ(around.setEdge(lonely.edgeAt(20)), OdBrResult::NoElements);
    EXPECT_EQ(walk(around, OdBrCoEdge()), (std::vector{7}));
}

TEST(Traverser, WalksTheFacesOfEveryLumpAndPassesOverShellsWithoutFaces)
{
    // The second body's lump 22 is made the first body's second lump, and a shell without faces, 42, stands before
    // the first lump's shell.
    const std::string one = triangle();
    // Each triangle takes 21 records, so the second body's lump 1, shell 2 and face 3 become 22,
    // 23 and 24, and a record added before the end marker becomes 42.
    std::string sat = joinBodies({one, one});
    sat = withRecord(sat, 1, "lump $-1 $22 $42 $0");
    sat = withRecord(sat, 22, "lump $-1 $-1 $23 $0");
    sat = replaced(sat, "End-of", "shell $-1 $2 $-1 $-1 $-1 $1 #\nEnd-of");
    OdBrBrep brep;
    brep.setFromSat(sat);
    Getting<OdBrBrepFaceTraverser> faces;
    ASSERT_EQ(faces.setBrep(brep), OdBrResult::Ok);
    // From lump 1 the walk meets the empty shell 42, then shell 2 with face 3, and goes on to lump
    // 22, whose shell 23 holds face 24.
    EXPECT_EQ(walk(faces, OdBrFace()), (std::vector{3, 24}));
    EXPECT_EQ(faces.restart(), OdBrResult::Ok);
    EXPECT_EQ(walk(faces, OdBrFace()), (std::vector{3, 24}));
}

} // namespace
} // namespace zkx::test
