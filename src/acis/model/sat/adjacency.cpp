/*
 * Turns the links read from a model into chains that can be walked to an end, then adds the
 * reverse links from vertices and bodies to what uses them. The records are first sorted by class.
 * CycleCutter then repairs each kind of link in place, and only after that do the link functions
 * thread edges, coedges and vertices onto lists whose heads lie in the vertex or body. Each list
 * is built by pushing at the front, so it runs against the order of the records.
 */
#include "acis/model/sat/topology.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zkx::sat {
namespace {

using Records = std::span<acis_Entity* const>;

// Matches the exact class, so a record of a derived class is left out. The records must not be
// null, since each is dereferenced for its type.
template <class Record> std::vector<Record*> recordsOf(Records records)
{
    std::vector<Record*> found;
    for (acis_Entity* record : records) {
        if (typeid(*record) == typeid(Record))
            found.push_back(static_cast<Record*>(record));
    }
    return found;
}

/// The first members of all owners, where the walks begin.
template <class Owner, class Member>
std::vector<Member*> headsOf(const std::vector<Owner*>& owners, Member* Owner::* first)
{
    std::vector<Member*> heads;
    for (Owner* owner : owners) {
        if (owner->*first)
            heads.push_back(owner->*first);
    }
    return heads;
}

enum class Chain { list, ring };

/// Cuts links of one kind until every walk ends in null or, in a ring, comes back to where it began. It walks from
/// the heads first, so that a cut leaves everything that could be reached from them reachable.
template <class Node> class CycleCutter {
public:
    // `heads` may repeat a node or be empty; a node already walked is not walked again.
    CycleCutter(Node* Node::* link, Chain chain, std::vector<Node*> heads)
        : link_(link), chain_(chain), heads_(std::move(heads))
    {
    }

    void run(const std::vector<Node*>& nodes)
    {
        states_.reserve(nodes.size());
        for (Node* head : heads_)
            walkFrom(head);
        // Nodes that no head reaches are walked too, so that stray cycles are also cut.
        for (Node* node : nodes)
            walkFrom(node);
    }

private:
    // onPath holds only during the walk that set it. Once walkFrom returns, each node it met is
    // leadsToEnd or inRing.
    enum class State { onPath, leadsToEnd, inRing };

    // Follows links up to null or a node already seen, then cuts at most one link. In a list A, B,
    // C where C points back to B, the walk from A stops at B and clears the link of C.
    void walkFrom(Node* node)
    {
        path_.clear();
        for (; node; node = node->*link_) {
            const auto [entry, isNew] = states_.try_emplace(node, State::onPath);
            if (!isNew)
                break;
            // The pointer to the state stays good as the map grows, because an unordered_map does
            // not move its elements.
            path_.push_back({node, &entry->second});
        }
        if (node && states_[node] == State::onPath)
            keepIfProperRing(node);
        // The last link of the path is cut if it closes a bad cycle or runs into a ring from
        // outside. A kept ring has left the path, so if nothing led into it the path is empty and
        // nothing is cut.
        if (node && !path_.empty() && states_[node] != State::leadsToEnd)
            path_.back().node->*link_ = nullptr;
        for (const Step& step : path_)
            *step.state = State::leadsToEnd;
    }

    /// A cycle is a proper ring when some walk begins in it. It is then taken off the path.
    void keepIfProperRing(Node* entry)
    {
        const auto cycle = std::ranges::find(path_, entry, &Step::node);
        // If the walk began inside the cycle, the cycle is the whole path. Otherwise a head must
        // lie in it: for A, B, C with C back to B, and B a head, B and C stay a ring and A loses
        // its link.
        const auto startsWalk = [&](const Step& step) { return step.node == path_.front().node || isHead(step.node); };
        if (chain_ == Chain::list || std::none_of(cycle, path_.end(), startsWalk))
            return;
        std::for_each(cycle, path_.end(), [](const Step& step) { *step.state = State::inRing; });
        path_.erase(cycle, path_.end());
    }

    bool isHead(const Node* node)
    {
        // Filled on first use, so lists never pay for the set.
        if (headSet_.empty())
            headSet_.insert(heads_.begin(), heads_.end());
        return headSet_.contains(node);
    }

    struct Step {
        Node* node;
        State* state;
    };

    Node* Node::* link_;
    Chain chain_;
    std::vector<Node*> heads_;
    std::unordered_set<const Node*> headSet_;
    std::unordered_map<const Node*, State> states_;
    std::vector<Step> path_;
};

/// The records of a model, by class.
struct Topology {
    explicit Topology(Records all) : records(all) {}

    // Must stay the first member, because the initializers below read it and members are
    // initialized in order of declaration.
    Records records;
    std::vector<acis_Body*> bodies = recordsOf<acis_Body>(records);
    std::vector<acis_Lump*> lumps = recordsOf<acis_Lump>(records);
    std::vector<acis_Shell*> shells = recordsOf<acis_Shell>(records);
    std::vector<acis_SubShell*> subshells = recordsOf<acis_SubShell>(records);
    std::vector<acis_Wire*> wires = recordsOf<acis_Wire>(records);
    std::vector<acis_Face*> faces = recordsOf<acis_Face>(records);
    std::vector<acis_Loop*> loops = recordsOf<acis_Loop>(records);
    std::vector<acis_CoEdge*> coedges = recordsOf<acis_CoEdge>(records);
    std::vector<acis_Edge*> edges = recordsOf<acis_Edge>(records);
    std::vector<acis_Vertex*> vertices = recordsOf<acis_Vertex>(records);
};

void cutCycles(const Topology& all)
{
    CycleCutter(&acis_Lump::next, Chain::list, headsOf(all.bodies, &acis_Body::lump)).run(all.lumps);
    CycleCutter(&acis_Shell::next, Chain::list, headsOf(all.lumps, &acis_Lump::shell)).run(all.shells);
    CycleCutter(&acis_SubShell::next, Chain::list, headsOf(all.shells, &acis_Shell::subshell)).run(all.subshells);
    CycleCutter(&acis_Wire::next, Chain::list, headsOf(all.shells, &acis_Shell::wire)).run(all.wires);
    CycleCutter(&acis_Face::next, Chain::list, headsOf(all.shells, &acis_Shell::face)).run(all.faces);
    CycleCutter(&acis_Loop::next, Chain::list, headsOf(all.faces, &acis_Face::loop)).run(all.loops);
    // A coedge lies in two independent rings, so each link gets a cutter with its own states.
    CycleCutter(&acis_CoEdge::next, Chain::ring, headsOf(all.loops, &acis_Loop::coedge)).run(all.coedges);
    CycleCutter(&acis_CoEdge::partner, Chain::ring, headsOf(all.edges, &acis_Edge::coedge)).run(all.coedges);
}

// Puts the edge at the front of the lists of its vertices and its body. A list at a vertex goes on
// through nextAtStart if the edge starts there, otherwise through nextAtEnd.
void linkEdge(acis_Edge* edge)
{
    if (edge->start)
        edge->nextAtStart = std::exchange(edge->start->firstEdge, edge);
    // A closed edge is threaded once only; a second push would make it its own successor.
    if (edge->end && edge->end != edge->start)
        edge->nextAtEnd = std::exchange(edge->end->firstEdge, edge);
    if (acis_Body* body = edge->getBody())
        edge->nextInBody = std::exchange(body->firstEdge, edge);
}

void linkCoEdge(acis_CoEdge* coedge)
{
    if (!coedge->edge)
        return;
    // The vertex where the coedge starts in its own direction, which is the end of the edge when
    // the sense is reversed.
    if (acis_Vertex* start = coedge->sense == Sense::reversed ? coedge->edge->end : coedge->edge->start)
        coedge->nextAtVertex = std::exchange(start->firstCoEdge, coedge);
}

// The body is found through the edge, so a vertex without one joins no list.
void linkVertex(acis_Vertex* vertex)
{
    if (acis_Body* body = vertex->edge ? vertex->edge->getBody() : nullptr)
        vertex->nextInBody = std::exchange(body->firstVertex, vertex);
}

} // namespace

// Call it once for a set of records, with the list heads still null. A second run would push an
// edge in front of itself and make its list endless.
void linkAdjacency(std::span<acis_Entity* const> records)
{
    const Topology all(records);
    cutCycles(all);
    std::ranges::for_each(all.edges, linkEdge);
    std::ranges::for_each(all.coedges, linkCoEdge);
    std::ranges::for_each(all.vertices, linkVertex);
}

} // namespace zkx::sat
