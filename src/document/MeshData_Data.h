#ifndef MeshData_Data_HeaderFile
#define MeshData_Data_HeaderFile

#include <MeshData_DataVector.h>
#include <MeshData_ScalarProperty.h>

#include <Bnd_OBB.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vec2.hxx>
#include <NCollection_Vec3.hxx>
#include <NCollection_Vec4.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_PackedMapOfInteger.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class Bnd_Box;
class gp_Trsf;
class TopoDS_Shape;

//! The mesh of one face, in single precision: positions with optional
//! normals, texture coordinates and colours per node, elements of three or
//! four nodes, free nodes and named quantities.
//!
//! The mesh lives in the vectors below, filled directly by readers and
//! tools. The inherited triangulation arrays only hold a bounding-box proxy
//! (eight box corners and one degenerate triangle), so kernel code walking
//! face triangulations sees the mesh's extent without a double copy of it.
//!
//! Nodes and elements are numbered from 0. An element whose fourth index is
//! -1 is a triangle, any other a quadrangle split along its 0-2 diagonal
//! where triangles are needed. An attribute vector whose length differs
//! from the node count counts as absent.
class MeshData_Data : public Poly_Triangulation
{
public:
  //! Initial block sizes of the vectors.
  enum AllocStrategy : int
  {
    AllocStrategy_Dynamic = 0,        //!< blocks of 256 for everything
    AllocStrategy_Exact = 1,          //!< the filler sets every increment to its final count
    AllocStrategy_ExactAttributes = 2 //!< 256 for nodes and elements, exact attributes
  };

  //! An empty mesh. With theWithProperties the quantity vectors accept
  //! quantities and the mesh gets an id from a process-wide counter (first id 1).
  MeshData_Data(const AllocStrategy theStrategy = AllocStrategy_Dynamic, const bool theWithProperties = false);

  //! Empties every vector and the free-node map; the id, the name, the
  //! proxy and the free-node state stay.
  virtual void Clear();

  //! Fills myFreeNodes with the nodes no element uses; acts once per mesh.
  void InitFreeNodes();

  //! Counts the triangles and the quadrangles.
  void NbElements(Standard_Integer& theNbTriangles, Standard_Integer& theNbQuads) const;

  //! Adds every node, moved by theTrsf, to theBox.
  void AddBoundingBox(Bnd_Box& theBox, const gp_Trsf& theTrsf) const;

  //! Adds the shape's meshes to theBox (through the proxies of containers).
  static void AddBoundingBox(Bnd_Box& theBox, const TopoDS_Shape& theShape);

  //! Rebuilds the proxy from theBox; a void box leaves the kernel arrays empty.
  void SetPolyTriAsBoundingBox(const Bnd_Box& theBox);

  //! Box of the nodes into the proxy: call after changing the positions.
  void UpdateBoundingBoxProxy();

  //! A new face carrying theMesh (its proxy refreshed).
  static TopoDS_Face MakeFace(const quorvane::handle<MeshData_Data>& theMesh);

  //! Replaces the triangulation of theFace by theMesh (its proxy refreshed).
  static void UpdateFace(const TopoDS_Face& theFace, const quorvane::handle<MeshData_Data>& theMesh);

  //! Oriented box of the shape's container meshes; with fewer than two
  //! container nodes, the kernel's box of the shape with the same flags.
  static Bnd_OBB OrientedBoundingBox(const TopoDS_Shape& theShape,
                                     const Standard_Boolean theIsTriangulationUsed,
                                     const Standard_Boolean theIsOptimal,
                                     const Standard_Boolean theIsShapeToleranceUsed);

  //! Local origin for storing thePoints - theRefPoint as floats: the centre
  //! of their box rounded per axis to the shortest decimal that stays inside
  //! the box, or (0, 0, 0) when moving the origin would not reduce the
  //! rounding error of the points tenfold.
  static gp_XYZ EstimateOrigin(const NCollection_Sequence<gp_Pnt>& thePoints, const gp_Pnt& theRefPoint);

  //! The first nodal quantity named theName.
  bool FindNodalQuantity(const TCollection_AsciiString& theName,
                         quorvane::handle<MeshData_ScalarProperty>& theProperty) const;

  //! The first elemental quantity named theName.
  bool FindElementalQuantity(const TCollection_AsciiString& theName,
                             quorvane::handle<MeshData_ScalarProperty>& theProperty) const;

  //! The handle of this mesh standing for the same quantity as theProperty
  //! (same object, or same id and time step), else a shared null handle;
  //! theProperty itself when it is null.
  const quorvane::handle<MeshData_ScalarProperty>& HasProperty(
    const quorvane::handle<MeshData_ScalarProperty>& theProperty) const;

  //! True when theVector holds one item per node.
  template <class VectorT>
  bool IsPerNode(const VectorT& theVector) const
  {
    return !theVector.IsEmpty() && theVector.Length() == myPositions.Length();
  }

protected:
  //! Adds every node an element refers to.
  virtual void addUsedNodes(TColStd_PackedMapOfInteger& theUsedNodes) const;

public:
  TColStd_PackedMapOfInteger myFreeNodes; //!< nodes no element uses, valid after InitFreeNodes()
  bool myToInitFreeNodes;
  MeshData_DataVector<NCollection_Vec3<float>> myPositions;
  MeshData_DataVector<NCollection_Vec3<float>> myNormals;
  MeshData_DataVector<NCollection_Vec2<float>> myUVs;
  MeshData_DataVector<NCollection_Vec4<unsigned char>> myColors; //!< RGBA
  MeshData_DataVector<NCollection_Vec4<int>> myElements;
  NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>> myNodalQuantities;
  NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>> myElementalQuantities;
  Standard_Integer myId;         //!< 0 for a mesh without quantities
  TCollection_AsciiString myName; //!< as the source file names the mesh

  QRV_DEFINE_RTTI(MeshData_Data, Poly_Triangulation)
};

#endif
