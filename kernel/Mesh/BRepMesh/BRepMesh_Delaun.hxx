#ifndef BRepMesh_Delaun_HeaderFile
#define BRepMesh_Delaun_HeaderFile

#include <BRepMesh_DataStructureOfDelaun.hxx>
#include <BRepMesh_DelaunCore.hxx>
#include <IMeshData_Types.hxx>

#include <memory>
#include <vector>

//! Constrained Delaunay triangulation of nodes of a
//! BRepMesh_DataStructureOfDelaun in their parametric plane.
//!
//! The links of the structure with movability BRepMesh_Frontier or
//! BRepMesh_Fixed are constraints and appear in the result, split where a
//! node lies on them. Frontier links bound the domain, which lies on their
//! left: counter-clockwise around the outer boundary, clockwise around holes.
//! The result replaces the links and triangles of the structure: the
//! constraint links come first, then the free links of the triangles; the
//! triangles are those of the domain (all of the convex hull when there is no
//! frontier link). A region enclosed by frontier links that is open to the
//! hull or that sees the outer side of one of them is not domain; the
//! structure may then report no element.
//!
//! Failures raise Standard_ConstructionError whose message starts with
//! "BRepMesh_Delaun: ": non-finite or out-of-range node coordinates, node or
//! link indices outside the structure or the triangulated set, constraint
//! links that cross each other. The structure then holds its nodes only.
//! Run time and memory are bounded by the number of nodes.
class BRepMesh_Delaun
{
public:
  //! Triangulates the nodes theVertexIndices of theOldMesh (repeated
  //! indices, and nodes at the same position, count once) with its
  //! constraint links.
  BRepMesh_Delaun(const Handle(BRepMesh_DataStructureOfDelaun)& theOldMesh,
                  IMeshData::VectorOfInteger& theVertexIndices);

  //! Same, the node indices given as a plain array of theNbIndices items.
  BRepMesh_Delaun(const Handle(BRepMesh_DataStructureOfDelaun)& theOldMesh,
                  const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices);

  ~BRepMesh_Delaun();

  //! Adds more nodes of the structure to the triangulation (nodes already in
  //! it are skipped) and refreshes the structure's links and triangles.
  //! Raises as the constructor does; the structure then keeps its nodes only.
  void InsertVertices(IMeshData::VectorOfInteger& theVertexIndices);

  //! The structure holding the result.
  const Handle(BRepMesh_DataStructureOfDelaun)& Result() const { return myMeshData; }

  //! Indices of the links with movability BRepMesh_Frontier.
  const IMeshData::MapOfInteger& Frontier() const { return myFrontier; }

  const BRepMesh_Vertex& GetVertex(const Standard_Integer theIndex) const { return myMeshData->GetNode(theIndex); }
  const BRepMesh_Edge& GetEdge(const Standard_Integer theIndex) const { return myMeshData->GetLink(theIndex); }
  const BRepMesh_Triangle& GetTriangle(const Standard_Integer theIndex) const { return myMeshData->GetElement(theIndex); }

private:
  BRepMesh_Delaun(const BRepMesh_Delaun&) = delete;
  BRepMesh_Delaun& operator=(const BRepMesh_Delaun&) = delete;

  void perform(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices);
  void triangulate(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices);
  void insertVertices(const IMeshData::VectorOfInteger& theVertexIndices);
  void addNodes(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices,
                std::vector<Standard_Integer>& theNewNodes);
  void exportResult();

private:
  Handle(BRepMesh_DataStructureOfDelaun) myMeshData;
  std::unique_ptr<BRepMesh_DelaunCore>   myCore;
  std::vector<Standard_Integer>          myPointOfNode; //!< engine point of node i + 1, -1 when not in
  std::vector<Standard_Integer>          myNodeOfPoint; //!< node of engine point i
  BRepMesh_DelaunCore::Output            myExport;      //!< the last export, its memory reused by the next
  IMeshData::MapOfInteger                myFrontier;
};

#endif
