#ifndef BRepMesh_DataStructureOfDelaun_HeaderFile
#define BRepMesh_DataStructureOfDelaun_HeaderFile

#include <BRepMesh_Edge.hxx>
#include <BRepMesh_PairOfIndex.hxx>
#include <BRepMesh_Triangle.hxx>
#include <BRepMesh_Vertex.hxx>
#include <IMeshData_Types.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Standard_Transient.hxx>

#include <cstdint>
#include <vector>

//! Nodes, links and triangles of a 2D triangulation, all numbered from 1.
//!
//! Nodes at the same position are one node unless added with force; a link
//! exists once whatever its orientation; each link knows the at most two
//! triangles on its sides. Removed links and triangles keep their index with
//! the movability BRepMesh_Deleted and leave the "of domain" maps.
//! Indices out of range raise Standard_OutOfRange.
class BRepMesh_DataStructureOfDelaun : public Standard_Transient
{
public:
  //! theAllocator holds the domain maps (may be null: the default heap);
  //! theReservedNodeSize is the expected number of nodes.
  explicit BRepMesh_DataStructureOfDelaun(const Handle(NCollection_IncAllocator)& theAllocator,
                                          const Standard_Integer theReservedNodeSize = 100);

  const Handle(NCollection_IncAllocator)& Allocator() const { return myAllocator; }

  // Nodes

  Standard_Integer NbNodes() const { return (Standard_Integer)myNodes.size(); }

  //! Returns the index of the node, a new one or, unless isForceAdd, the
  //! existing node at the same position (which keeps its own data).
  Standard_Integer AddNode(const BRepMesh_Vertex& theNode, const Standard_Boolean isForceAdd = Standard_False);

  //! Index of a node at the position of theNode, 0 when there is none.
  Standard_Integer IndexOf(const BRepMesh_Vertex& theNode) const;

  const BRepMesh_Vertex& GetNode(const Standard_Integer theIndex) const;
  const BRepMesh_Vertex& operator()(const Standard_Integer theIndex) const { return GetNode(theIndex); }

  // Links

  Standard_Integer NbLinks() const { return (Standard_Integer)myLinks.size(); }

  //! Adds a link between two existing nodes. Returns its index; when the two
  //! nodes are already linked, the existing index, negated when that link
  //! runs the other way.
  Standard_Integer AddLink(const BRepMesh_Edge& theLink);

  //! Index of the link between the nodes of theLink in either orientation,
  //! 0 when there is none.
  Standard_Integer IndexOf(const BRepMesh_Edge& theLink) const;

  const BRepMesh_Edge& GetLink(const Standard_Integer theIndex) const;

  //! Indices of the links not removed.
  const IMeshData::MapOfInteger& LinksOfDomain() const;

  //! The triangles on the sides of a link.
  const BRepMesh_PairOfIndex& ElementsConnectedTo(const Standard_Integer theLinkIndex) const;

  //! Marks a link deleted. A link still bounding a triangle is kept unless
  //! isForce.
  void RemoveLink(const Standard_Integer theIndex, const Standard_Boolean isForce = Standard_False);

  // Elements

  Standard_Integer NbElements() const { return (Standard_Integer)myElements.size(); }

  //! Adds a triangle made of existing links; returns its index.
  Standard_Integer AddElement(const BRepMesh_Triangle& theElement);

  const BRepMesh_Triangle& GetElement(const Standard_Integer theIndex) const;

  //! Indices of the triangles not removed.
  const IMeshData::MapOfInteger& ElementsOfDomain() const { return myElementsOfDomain; }

  //! Marks a triangle deleted and detaches it from its links.
  void RemoveElement(const Standard_Integer theIndex);

  //! The three nodes of a triangle, counter-clockwise.
  void ElementNodes(const BRepMesh_Triangle& theElement, Standard_Integer (&theNodes)[3]) const;

  //! Removes every link and triangle; the nodes stay.
  void ClearDomain();

  //! Makes room for the given numbers of links and triangles.
  void Reserve(const Standard_Integer theNbLinks, const Standard_Integer theNbElements);

  QRV_DEFINE_RTTI(BRepMesh_DataStructureOfDelaun, Standard_Transient)

private:
  friend class BRepMesh_Delaun;

  //! Appends a link known to be new, leaving the lookups to be rebuilt on
  //! demand: bulk output of a triangulation needs no hashing.
  Standard_Integer appendLink(const BRepMesh_Edge& theLink);
  void updateLinkIndex() const;

private:
  //! Open-addressing table from 64-bit keys to indices >= 1; a key may map
  //! to several indices. Flat arrays: no allocation per entry.
  class IndexTable
  {
  public:
    IndexTable() : myMask(0), myUsed(0) {}
    void Reserve(const size_t theNb);
    void Insert(const uint64_t theKey, const Standard_Integer theIndex);
    void Erase(const uint64_t theKey, const Standard_Integer theIndex);
    void Clear();
    //! The first index stored under theKey that satisfies theMatch, or 0.
    template <class Match>
    Standard_Integer Find(const uint64_t theKey, const Match& theMatch) const
    {
      if (myIndices.empty())
        return 0;
      for (size_t aSlot = slotOf(theKey);; aSlot = (aSlot + 1) & myMask)
      {
        const Standard_Integer anIndex = myIndices[aSlot];
        if (anIndex == 0)
          return 0;
        if (anIndex > 0 && myKeys[aSlot] == theKey && theMatch(anIndex))
          return anIndex;
      }
    }

  private:
    size_t slotOf(const uint64_t theKey) const
    {
      return (size_t)((theKey * 0x9E3779B97F4A7C15ull) >> 32) & myMask;
    }
    void rebuild(const size_t theMinCapacity);

  private:
    std::vector<uint64_t>         myKeys;
    std::vector<Standard_Integer> myIndices; //!< 0 empty, -1 erased
    size_t                        myMask;
    size_t                        myUsed;    //!< slots not empty, erased ones included
  };

  static uint64_t linkKey(const Standard_Integer theNode1, const Standard_Integer theNode2);
  static uint64_t nodeKey(const gp_XY& theUV);

private:
  Handle(NCollection_IncAllocator)             myAllocator;
  std::vector<BRepMesh_Vertex>                 myNodes;
  IndexTable                                   myNodeIndex;
  std::vector<BRepMesh_Edge>                   myLinks;
  std::vector<BRepMesh_PairOfIndex>            myLinkElements;
  mutable IndexTable                           myLinkIndex;
  mutable bool                                 myIsLinkIndexStale;
  std::vector<BRepMesh_Triangle>               myElements;
  mutable IMeshData::MapOfInteger              myLinksOfDomain;
  IMeshData::MapOfInteger                      myElementsOfDomain;
};

#endif
