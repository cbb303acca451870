#pragma once

#include "kit/base/array.h"
#include "kit/ge/point.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <utility>

// The planar graph in a face's (u, v) plane from which its mesh is read: vertices joined by edges. Its records live
// in pools that belong to the meshing of one face; they never move and are never freed one by one, so the graph
// refers to them by plain pointers.

namespace zkx::mesh {

struct LoopEdge;
struct LoopVertex;

/// A vertex of the graph, or null. Two handles are the same vertex only when they hold the same record.
class LoopVertexHandle {
public:
    LoopVertexHandle() = default;
    LoopVertexHandle(LoopVertex* vertex) : vertex_(vertex) {}

    bool isNull() const { return vertex_ == nullptr; }
    LoopVertex* get() const { return vertex_; }
    LoopVertex* operator->() const { return vertex_; }
    LoopVertex& operator*() const { return *vertex_; }

    /// Identity, not position.
    bool operator==(const LoopVertexHandle&) const = default;
    bool operator==(const LoopVertex* vertex) const { return vertex_ == vertex; }

private:
    LoopVertex* vertex_ = nullptr;
};

enum class LoopEdgeKind : std::int32_t {
    Unclassified = 0,
    Visible = 1,             ///< Drawn as a face boundary.
    Invisible = 2,           ///< Flat inside the face, or with one polygon only.
    SilhouetteCandidate = 3, ///< Between two polygons that are not parallel.
};

/// Coordinate `c` of a parameter point: 0 for u, 1 for v.
inline double& coordinateOf(OdGePoint2d& uv, int c)
{
    return c == 0 ? uv.x : uv.y;
}
inline double coordinateOf(const OdGePoint2d& uv, int c)
{
    return c == 0 ? uv.x : uv.y;
}

/// The direction of an edge until its ends are set, and from a vertex that is not one of its ends.
inline constexpr double kNoAngle = 500.0;

/// Whether two vertices lie apart under the default tolerance, 1e-10.
bool vertexPositionsDiffer(LoopVertexHandle a, LoopVertexHandle b);

/// Whether `point` lies at the vertex within `tolerance`.
bool pointEqualsVertex(const OdGePoint2d& point, double tolerance, LoopVertexHandle vertex);

/// The edges at a vertex, in order. Most vertices have a few, which stay in the vertex itself; a longer list moves to
/// the heap. Indexing, `front` and `back` raise OdResult::InvalidIndex out of range.
class LoopEdgeList {
public:
    using value_type = LoopEdge*;
    using iterator = LoopEdge**;
    using const_iterator = LoopEdge* const*;

    LoopEdgeList() = default;
    LoopEdgeList(std::initializer_list<LoopEdge*> edges) { assign(edges.begin(), edges.end()); }
    LoopEdgeList(const LoopEdgeList& other) { assign(other.begin(), other.end()); }
    LoopEdgeList(LoopEdgeList&& other) noexcept { take(other); }
    LoopEdgeList& operator=(const LoopEdgeList& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    LoopEdgeList& operator=(LoopEdgeList&& other) noexcept
    {
        if (this != &other)
            take(other);
        return *this;
    }

    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    LoopEdge*& operator[](std::size_t index) { return data()[checked(index)]; }
    LoopEdge* operator[](std::size_t index) const { return data()[checked(index)]; }
    LoopEdge*& front() { return (*this)[0]; }
    LoopEdge* front() const { return (*this)[0]; }
    LoopEdge*& back() { return (*this)[size_ - 1]; }
    LoopEdge* back() const { return (*this)[size_ - 1]; }

    void reserve(std::size_t count)
    {
        if (count > capacity_)
            grow(count);
    }
    void clear() { size_ = 0; }
    void push_back(LoopEdge* edge) { insert(end(), edge); }
    iterator insert(const_iterator at, LoopEdge* edge)
    {
        const std::size_t index = static_cast<std::size_t>(at - begin());
        if (size_ == capacity_)
            grow(2 * capacity_);
        LoopEdge** d = data();
        std::copy_backward(d + index, d + size_, d + size_ + 1);
        d[index] = edge;
        ++size_;
        return d + index;
    }
    iterator erase(const_iterator at)
    {
        const std::size_t index = static_cast<std::size_t>(at - begin());
        LoopEdge** d = data();
        std::copy(d + index + 1, d + size_, d + index);
        --size_;
        return d + index;
    }

    friend bool operator==(const LoopEdgeList& a, const LoopEdgeList& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const LoopEdgeList& a, const std::vector<LoopEdge*>& b) { return std::ranges::equal(a, b); }

private:
    static constexpr std::uint32_t kInPlace = 6;

    LoopEdge** data() { return data_; }
    LoopEdge* const* data() const { return data_; }

    std::size_t checked(std::size_t index) const
    {
        if (index >= size_)
            throwOdError(OdResult::InvalidIndex);
        return index;
    }

    void grow(std::size_t capacity)
    {
        auto bigger = std::make_unique_for_overwrite<LoopEdge*[]>(capacity);
        std::copy(begin(), end(), bigger.get());
        heap_ = std::move(bigger);
        data_ = heap_.get();
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    template <class Iterator> void assign(Iterator first, Iterator last)
    {
        size_ = 0;
        reserve(static_cast<std::size_t>(last - first));
        std::copy(first, last, data());
        size_ = static_cast<std::uint32_t>(last - first);
    }

    void take(LoopEdgeList& other)
    {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            data_ = heap_.get();
            capacity_ = other.capacity_;
            size_ = other.size_;
        } else {
            assign(other.begin(), other.end());
        }
        other.data_ = other.inPlace_;
        other.capacity_ = kInPlace;
        other.size_ = 0;
    }

    LoopEdge* inPlace_[kInPlace];
    LoopEdge** data_ = inPlace_; ///< `inPlace_`, or the heap's array once the list has outgrown it.
    std::unique_ptr<LoopEdge*[]> heap_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInPlace;
};

template <class Record> class LoopRecordPool;
using LoopEdgePool = LoopRecordPool<LoopEdge>;
using LoopVertexPool = LoopRecordPool<LoopVertex>;

struct LoopVertex {
    OdGePoint2d uv;       ///< First, so that a vertex reads as its parameter point.
    int pointIndex = -1;  ///< Into the body's shared pool of edge points; -1 to evaluate the surface at `uv`.
    LoopEdgeList edges;   ///< Ascending in the direction in which they leave this vertex.
    bool visited = false; ///< Set while polygons are read off the graph.
    bool marked = false;  ///< Retired after being merged into another vertex: it has no edges.

    std::size_t edgeCount() const { return edges.size(); }

    /// The first listed edge that ends at `other`, or null.
    LoopEdge* findEdgeTo(LoopVertexHandle other) const;
    bool hasEdgeTo(LoopVertexHandle other) const { return findEdgeTo(other) != nullptr; }

    /// Keeps the order of directions; of equal ones, the edge added first stays first.
    void addEdge(LoopEdge* edge);

    /// The listed edge that leaves in the same direction within 1e-10, and nothing is added; else null, and the edge
    /// is added.
    LoopEdge* addEdgeUnlessParallel(LoopEdge* edge);

    bool removeEdge(const LoopEdge* edge);
    bool removeEdgeTo(LoopVertexHandle other);

    /// The next edge clockwise from `edge` round this vertex: the one listed before it, or the last for the first.
    /// Null when `edge` is not listed.
    LoopEdge* edgeBefore(const LoopEdge* edge) const;
};

struct LoopEdge {
    LoopVertexHandle start, end;
    LoopEdgeKind kind = LoopEdgeKind::Unclassified;
    int leftPolygon = -1; ///< In the face's polygon list; -1 for none.
    int rightPolygon = -1;
    double angle = kNoAngle;   ///< Of start to end, from the u axis counter-clockwise, in [0, 2 pi).
    bool usedForward = false;  ///< A polygon has taken the side that runs from start to end.
    bool usedBackward = false; ///< ... from end to start.
    bool removed = false;      ///< Replaced when a vertex was put into it; no longer part of the graph.

    /// Leaves the vertices' lists as they are.
    void set(LoopVertexHandle from, LoopVertexHandle to, LoopEdgeKind edgeKind);

    /// And enters the edge into the lists of both ends.
    void connect(LoopVertexHandle from, LoopVertexHandle to, LoopEdgeKind edgeKind);

    std::pair<LoopVertexHandle, LoopVertexHandle> ends() const { return {start, end}; }
    bool hasEnd(LoopVertexHandle vertex) const { return start == vertex || end == vertex; }
    LoopVertexHandle otherEnd(LoopVertexHandle vertex) const { return vertex == start ? end : start; }

    /// Moves the end `from` to `to` if it is one; the vertices' lists stay as they are.
    void replaceEnd(LoopVertexHandle from, LoopVertexHandle to);

    /// The direction in which the edge leaves `vertex`; `kNoAngle` when that is not an end.
    double angleFrom(LoopVertexHandle vertex) const;

    void setSideUsed(LoopVertexHandle from, LoopVertexHandle to, bool used);
    bool isSideUsed(LoopVertexHandle from) const;

    /// The first into `leftPolygon`, any later one into `rightPolygon`.
    void addPolygon(int position);
    std::pair<int, int> polygons() const { return {leftPolygon, rightPolygon}; }

    /// Decides the kind from the normals of the face's polygons: silhouette candidate where two polygons bend.
    void classify(std::span<const OdGeVector3d> polygonNormals);

    /// Puts `vertex` between the ends: afterwards the graph joins start to `vertex` and `vertex` to end with this
    /// edge's kind, and no longer start to end. Reuses the edges that `vertex` already has to the ends.
    void splitAt(LoopVertexHandle vertex, LoopEdgePool& pool);
};

/// Hands out records in chunks that never grow, so that a record never moves. A chunk holds `chunkSize` records
/// unless the next one was sized ahead.
template <class Record> class LoopRecordPool {
public:
    static constexpr int kDefaultChunkSize = 10;

    /// A fresh record.
    Record* allocate()
    {
        if (used_ == -1 || chunks_.empty() || used_ >= static_cast<int>(chunks_.back().size())) {
            const int size = nextChunkSize_ >= 1 ? nextChunkSize_ : chunkSize_;
            try {
                chunks_.emplace_back(static_cast<std::size_t>(size));
            } catch (const std::bad_alloc&) {
                throwOdError(OdResult::OutOfMemory);
            }
            nextChunkSize_ = chunkSize_;
            used_ = 0;
        }
        return &chunks_.back()[static_cast<std::size_t>(used_++)];
    }

    /// Sizes the next chunk for the `count` records that will not fit into the last one.
    void reserve(int count) { nextChunkSize_ = used_ == -1 ? count : count - freeInLastChunk(); }

    /// Records of the last chunk not yet handed out; 0 while there is none.
    int freeInLastChunk() const { return used_ == -1 ? 0 : static_cast<int>(chunks_.back().size()) - used_; }
    bool hasChunk() const { return used_ != -1; }

    std::size_t chunkCount() const { return chunks_.size(); }
    std::size_t chunkLength(std::size_t chunk) const { return chunks_.at(chunk).size(); }
    int nextChunkSize() const { return nextChunkSize_; }
    int chunkSize() const { return chunkSize_; }
    void setNextChunkSize(int size) { nextChunkSize_ = size; }

    /// A vertex with these contents.
    LoopVertexHandle newVertex(const OdGePoint2d& uv, int pointIndex)
        requires std::same_as<Record, LoopVertex>
    {
        LoopVertex* vertex = allocate();
        vertex->uv = uv;
        vertex->pointIndex = pointIndex;
        return vertex;
    }

    LoopEdge* allocate(LoopVertexHandle start, LoopVertexHandle end, LoopEdgeKind kind)
        requires std::same_as<Record, LoopEdge>
    {
        LoopEdge* edge = allocate();
        edge->set(start, end, kind);
        return edge;
    }

    LoopEdge* allocateConnected(LoopVertexHandle start, LoopVertexHandle end, LoopEdgeKind kind)
        requires std::same_as<Record, LoopEdge>
    {
        LoopEdge* edge = allocate();
        edge->connect(start, end, kind);
        return edge;
    }

private:
    std::vector<std::vector<Record>> chunks_;
    int used_ = -1;
    int nextChunkSize_ = kDefaultChunkSize;
    int chunkSize_ = kDefaultChunkSize;
};

} // namespace zkx::mesh
