#ifndef MeshData_Adaptor_HeaderFile
#define MeshData_Adaptor_HeaderFile

#include "MeshData_DataRange.h"
#include "MeshData_VolumeData.h"

#include <NCollection_Vec2.hxx>
#include <NCollection_Vec3.hxx>
#include <NCollection_Vec4.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

//! Placement and orientation of the face that carries a mesh view.
//! Mesh is not owned: the creator keeps a handle to the mesh alive.
template <class MeshT>
class MeshData_AdaptorPlacement
{
public:
  const MeshT& Mesh;
  gp_Trsf Trsf;
  bool IsMirrored;
  bool IsReversed;
  bool ToReverse;

  MeshData_AdaptorPlacement(const MeshT& theMesh, const TopLoc_Location& theLoc, const bool theIsReversed)
  : Mesh(theMesh), Trsf(theLoc.Transformation()), IsMirrored(false), IsReversed(theIsReversed), ToReverse(false)
  {
    if (Trsf.Form() != gp_Identity)
    {
      IsMirrored = Trsf.VectorialPart().Determinant() < 0.0;
    }
    ToReverse = IsMirrored != IsReversed;
  }

  //! True when node positions have to go through Trsf.
  bool HasTrsf() const { return Trsf.Form() != gp_Identity; }

  //! Position of a node under Trsf, in double precision.
  gp_Pnt TransformedPnt(const gp_Pnt& thePnt) const
  {
    gp_Pnt aPnt = thePnt;
    aPnt.Transform(Trsf);
    return aPnt;
  }

  //! A stored normal carried into the face's placement; a zero normal stays zero.
  void TransformNormal(NCollection_Vec3<float>& theNormal) const
  {
    if (theNormal.Modulus() == 0.0f)
    {
      return;
    }
    gp_Dir aDir(theNormal.x(), theNormal.y(), theNormal.z());
    aDir.Transform(Trsf);
    if (IsReversed)
    {
      aDir.Reverse();
    }
    theNormal.SetValues(float(aDir.X()), float(aDir.Y()), float(aDir.Z()));
  }

protected:
  //! The winding of a presented element; the first node stays first.
  void orient(NCollection_Vec4<int>& theElem) const
  {
    if (!ToReverse)
    {
      return;
    }
    if (theElem[3] == -1)
    {
      std::swap(theElem[1], theElem[2]);
    }
    else
    {
      std::swap(theElem[1], theElem[3]);
    }
  }
};

//! Node access of the mesh container, shared by its surface view and its volume views.
template <class MeshT>
class MeshData_AdaptorContainerNodes : public MeshData_AdaptorPlacement<MeshT>
{
public:
  using MeshData_AdaptorPlacement<MeshT>::Mesh;

  MeshData_AdaptorContainerNodes(const MeshT& theMesh, const TopLoc_Location& theLoc, const bool theIsReversed)
  : MeshData_AdaptorPlacement<MeshT>(theMesh, theLoc, theIsReversed)
  {
  }

  static constexpr bool CanHaveColors = true;

  int NbNodes() const { return Mesh.myPositions.Length(); }

  //! Raises the node vector's range error for a node the mesh does not have: builders
  //! that only write indices check them here instead of reading the node.
  void CheckNode(const int theNode) const
  {
    if (static_cast<unsigned int>(theNode) >= static_cast<unsigned int>(NbNodes()))
      throw Standard_OutOfRange("NCollection_BaseVector::findV");
  }

  int NodeLower() const { return 0; }
  int NodeUpper() const { return Mesh.myPositions.Length() - 1; }

  bool HasNormals() const { return Mesh.IsPerNode(Mesh.myNormals); }
  bool HasUV() const { return Mesh.IsPerNode(Mesh.myUVs); }
  bool HasColors() const { return Mesh.IsPerNode(Mesh.myColors); }

  const NCollection_Vec3<float>& NodePosition(const int theNode) const { return Mesh.myPositions.Value(theNode); }
  gp_Pnt NodePnt(const int theNode) const
  {
    const NCollection_Vec3<float>& aPos = Mesh.myPositions.Value(theNode);
    return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
  }
  NCollection_Vec2<float> NodeUV(const int theNode) const { return Mesh.myUVs.Value(theNode); }
  const NCollection_Vec4<unsigned char>& NodeColor(const int theNode) const { return Mesh.myColors.Value(theNode); }

  void NodeNormal(NCollection_Vec3<float>& theNormal, const int theNode) const { theNormal = Mesh.myNormals.Value(theNode); }

  void NodeNormalTransformed(NCollection_Vec3<float>& theNormal, const int theNode) const
  {
    NodeNormal(theNormal, theNode);
    this->TransformNormal(theNormal);
  }

  const quorvane::handle<MeshData_ScalarProperty>& HasProperty(
    const quorvane::handle<MeshData_ScalarProperty>& theProp) const
  {
    return Mesh.HasProperty(theProp);
  }
};

template <class MeshT>
class MeshData_Adaptor;

//! The surface elements (triangles and quads) of a mesh container.
template <>
class MeshData_Adaptor<MeshData_Data> : public MeshData_AdaptorContainerNodes<MeshData_Data>
{
public:
  MeshData_Adaptor(const MeshData_Data& theMesh, const TopLoc_Location& theLoc, const TopAbs_Orientation theOrient)
  : MeshData_AdaptorContainerNodes<MeshData_Data>(theMesh, theLoc, theOrient == TopAbs_REVERSED)
  {
  }

  static constexpr int NbFacesPerElement = 1;

  int ElemLower() const { return 0; }
  int ElemUpper() const { return Mesh.myElements.Length() - 1; }

  const NCollection_Vec4<int>& Element(const int theIndex) const { return Mesh.myElements.Value(theIndex); }

  void ElementOriented(NCollection_Vec4<int>& theElem, const int theIndex) const
  {
    theElem = Mesh.myElements.Value(theIndex);
    orient(theElem);
  }

  //! Index of the value of element theIndex in an elemental quantity.
  int ElementValueIndex(const int theIndex) const { return theIndex; }

  //! Triangles and quads of the whole view, without visiting the elements.
  void NbWholeElements(int& theNbTriangles, int& theNbQuads) const { Mesh.NbElements(theNbTriangles, theNbQuads); }

  MeshData_DataRange WholeRange() const { return MeshData_DataRange(0, NodeUpper(), 0, ElemUpper()); }
};

//! The triangles of a plain kernel triangulation, with its own index bounds.
template <>
class MeshData_Adaptor<Poly_Triangulation> : public MeshData_AdaptorPlacement<Poly_Triangulation>
{
public:
  MeshData_Adaptor(const Poly_Triangulation& theMesh, const TopLoc_Location& theLoc, const TopAbs_Orientation theOrient)
  : MeshData_AdaptorPlacement<Poly_Triangulation>(theMesh, theLoc, theOrient == TopAbs_REVERSED)
  {
  }

  static constexpr bool CanHaveColors = false;
  static constexpr int NbFacesPerElement = 1;

  int NbNodes() const { return Mesh.NbNodes(); }

  //! Raises the node array's range error for a node the triangulation does not have.
  void CheckNode(const int theNode) const
  {
    if (theNode < NodeLower() || theNode > NodeUpper())
      throw Standard_OutOfRange("NCollection_Array1::Value");
  }

  int NodeLower() const { return Mesh.Nodes().Lower(); }
  int NodeUpper() const { return Mesh.Nodes().Upper(); }
  int ElemLower() const { return Mesh.Triangles().Lower(); }
  int ElemUpper() const { return Mesh.Triangles().Upper(); }

  bool HasNormals() const { return Mesh.HasNormals(); }
  bool HasUV() const { return Mesh.HasUVNodes(); }
  bool HasColors() const { return false; }

  NCollection_Vec3<float> NodePosition(const int theNode) const
  {
    const gp_Pnt& aPnt = Mesh.Node(theNode);
    return NCollection_Vec3<float>(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z()));
  }
  const gp_Pnt& NodePnt(const int theNode) const { return Mesh.Node(theNode); }
  NCollection_Vec2<float> NodeUV(const int theNode) const
  {
    const gp_Pnt2d& aUV = Mesh.UVNode(theNode);
    return NCollection_Vec2<float>(float(aUV.X()), float(aUV.Y()));
  }
  NCollection_Vec4<unsigned char> NodeColor(const int) const { return NCollection_Vec4<unsigned char>(0, 0, 0, 255); }

  void NodeNormal(NCollection_Vec3<float>& theNormal, const int theNode) const
  {
    const NCollection_Array1<Standard_ShortReal>& aNormals = Mesh.Normals();
    const int anOffset = aNormals.Lower() + 3 * (theNode - NodeLower());
    theNormal.SetValues(aNormals.Value(anOffset), aNormals.Value(anOffset + 1), aNormals.Value(anOffset + 2));
  }

  void NodeNormalTransformed(NCollection_Vec3<float>& theNormal, const int theNode) const
  {
    NodeNormal(theNormal, theNode);
    TransformNormal(theNormal);
  }

  NCollection_Vec4<int> Element(const int theIndex) const
  {
    int aN1 = 0, aN2 = 0, aN3 = 0;
    Mesh.Triangle(theIndex).Get(aN1, aN2, aN3);
    return NCollection_Vec4<int>(aN1, aN2, aN3, -1);
  }

  void ElementOriented(NCollection_Vec4<int>& theElem, const int theIndex) const
  {
    theElem = Element(theIndex);
    orient(theElem);
  }

  int ElementValueIndex(const int theIndex) const { return theIndex; }

  void NbWholeElements(int& theNbTriangles, int& theNbQuads) const
  {
    theNbTriangles = Mesh.NbTriangles();
    theNbQuads = 0;
  }

  MeshData_DataRange WholeRange() const { return MeshData_DataRange(NodeLower(), NodeUpper(), ElemLower(), ElemUpper()); }

  //! A triangulation carries no quantities.
  const quorvane::handle<MeshData_ScalarProperty>& HasProperty(const quorvane::handle<MeshData_ScalarProperty>&) const
  {
    static const quorvane::handle<MeshData_ScalarProperty> THE_NULL_MESHPROP;
    return THE_NULL_MESHPROP;
  }
};

//! Faces of the volume elements of one kind; -1 closes a three-node face.
template <int N>
struct MeshData_VolumeFaceTable;

template <>
struct MeshData_VolumeFaceTable<4>
{
  static constexpr int NbFaces = 4;
  static constexpr int Faces[4][4] = {{0, 2, 1, -1}, {0, 1, 3, -1}, {1, 2, 3, -1}, {0, 3, 2, -1}};
  static const MeshData_DataVector<MeshData_VolumeData::VolumeElementT<4>>& Elements(const MeshData_VolumeData& theMesh)
  {
    return theMesh.myTetrahedra;
  }
  static void Count(const int theNb, int& theNbTriangles, int& theNbQuads)
  {
    theNbTriangles = 4 * theNb;
    theNbQuads = 0;
  }
};

template <>
struct MeshData_VolumeFaceTable<5>
{
  static constexpr int NbFaces = 5;
  static constexpr int Faces[5][4] = {{0, 1, 4, -1}, {4, 1, 2, -1}, {4, 2, 3, -1}, {4, 3, 0, -1}, {0, 1, 2, 3}};
  static const MeshData_DataVector<MeshData_VolumeData::VolumeElementT<5>>& Elements(const MeshData_VolumeData& theMesh)
  {
    return theMesh.myPyramids;
  }
  static void Count(const int theNb, int& theNbTriangles, int& theNbQuads)
  {
    theNbTriangles = 4 * theNb;
    theNbQuads = theNb;
  }
};

template <>
struct MeshData_VolumeFaceTable<6>
{
  static constexpr int NbFaces = 5;
  static constexpr int Faces[5][4] = {{1, 4, 5, 2}, {2, 5, 3, 0}, {0, 3, 4, 1}, {4, 3, 5, -1}, {0, 1, 2, -1}};
  static const MeshData_DataVector<MeshData_VolumeData::VolumeElementT<6>>& Elements(const MeshData_VolumeData& theMesh)
  {
    return theMesh.myPrisms;
  }
  static void Count(const int theNb, int& theNbTriangles, int& theNbQuads)
  {
    theNbTriangles = 2 * theNb;
    theNbQuads = 3 * theNb;
  }
};

template <>
struct MeshData_VolumeFaceTable<8>
{
  static constexpr int NbFaces = 6;
  static constexpr int Faces[6][4] = {{0, 4, 7, 3}, {4, 5, 6, 7}, {5, 1, 2, 6}, {1, 0, 3, 2}, {7, 6, 2, 3}, {0, 1, 5, 4}};
  static const MeshData_DataVector<MeshData_VolumeData::VolumeElementT<8>>& Elements(const MeshData_VolumeData& theMesh)
  {
    return theMesh.myHexahedra;
  }
  static void Count(const int theNb, int& theNbTriangles, int& theNbQuads)
  {
    theNbTriangles = 0;
    theNbQuads = 6 * theNb;
  }
};

template <class ElementT>
class MeshData_AdaptorVolumeData;

//! Every face of every volume element of one kind, element by element in
//! the order of the face table; faces shared by two elements are presented twice.
template <int N>
class MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<N>>
: public MeshData_AdaptorContainerNodes<MeshData_VolumeData>
{
public:
  typedef MeshData_VolumeFaceTable<N> FaceTable;

  //! The orientation of the face does not apply to volume elements.
  MeshData_AdaptorVolumeData(const MeshData_VolumeData& theMesh, const TopLoc_Location& theLoc)
  : MeshData_AdaptorContainerNodes<MeshData_VolumeData>(theMesh, theLoc, false)
  {
  }

  static constexpr int NbFacesPerElement = FaceTable::NbFaces;

  int NbVolumeElements() const { return FaceTable::Elements(Mesh).Length(); }
  int ElemLower() const { return 0; }
  int ElemUpper() const { return NbVolumeElements() * NbFacesPerElement - 1; }

  NCollection_Vec4<int> Element(const int theIndex) const
  {
    const MeshData_VolumeData::VolumeElementT<N>& aVolume = FaceTable::Elements(Mesh).Value(theIndex / NbFacesPerElement);
    const int(&aFace)[4] = FaceTable::Faces[theIndex % NbFacesPerElement];
    return NCollection_Vec4<int>(aVolume[aFace[0]], aVolume[aFace[1]], aVolume[aFace[2]],
                                 aFace[3] == -1 ? -1 : aVolume[aFace[3]]);
  }

  void ElementOriented(NCollection_Vec4<int>& theElem, const int theIndex) const
  {
    theElem = Element(theIndex);
    orient(theElem);
  }

  int ElementValueIndex(const int theIndex) const { return theIndex / NbFacesPerElement; }

  void NbWholeElements(int& theNbTriangles, int& theNbQuads) const
  {
    FaceTable::Count(NbVolumeElements(), theNbTriangles, theNbQuads);
  }

  MeshData_DataRange WholeRange() const { return MeshData_DataRange(0, NodeUpper(), 0, ElemUpper()); }
};

typedef MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<4>> MeshData_AdaptorTetrahedra;
typedef MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<5>> MeshData_AdaptorPyramids;
typedef MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<6>> MeshData_AdaptorPrisms;
typedef MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<8>> MeshData_AdaptorHexahedra;

//! True when theRange is the whole view of theAdaptor, so counts can come from the mesh.
template <class AdaptorT>
inline bool MeshData_IsWholeRange(const AdaptorT& theAdaptor, const MeshData_DataRange& theRange)
{
  return theRange.ElemLower == theAdaptor.ElemLower() && theRange.ElemUpper == theAdaptor.ElemUpper()
      && theRange.NodeLower == theAdaptor.NodeLower() && theRange.NodeUpper == theAdaptor.NodeUpper();
}

#endif
