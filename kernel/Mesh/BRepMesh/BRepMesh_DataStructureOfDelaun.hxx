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
#include <unordered_map>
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
  const IMeshData::MapOfInteger& LinksOfDomain() const { return myLinksOfDomain; }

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

  QRV_DEFINE_RTTI(BRepMesh_DataStructureOfDelaun, Standard_Transient)

private:
  static uint64_t linkKey(const Standard_Integer theNode1, const Standard_Integer theNode2);
  static uint64_t nodeKey(const gp_XY& theUV);

private:
  Handle(NCollection_IncAllocator)             myAllocator;
  std::vector<BRepMesh_Vertex>                 myNodes;
  std::unordered_multimap<uint64_t, Standard_Integer> myNodeIndex;
  std::vector<BRepMesh_Edge>                   myLinks;
  std::vector<BRepMesh_PairOfIndex>            myLinkElements;
  std::unordered_map<uint64_t, Standard_Integer> myLinkIndex;
  std::vector<BRepMesh_Triangle>               myElements;
  IMeshData::MapOfInteger                      myLinksOfDomain;
  IMeshData::MapOfInteger                      myElementsOfDomain;
};

#endif
