#ifndef MeshAdaptorSensitive_HeaderFile
#define MeshAdaptorSensitive_HeaderFile

#include <MeshData_Adaptor.h>
#include <MeshSensitiveTools.h>

#include <Select3D_SensitiveSet.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TopLoc_Location.hxx>
#include <gp_GTrsf.hxx>

#include <optional>

//! Pickable set over the elements an adaptor presents: the triangles of a
//! kernel triangulation or the faces of one kind of volume element. The
//! primitives stay in the mesh; the set keeps one index per primitive.
//! Selection uses the mesh's own coordinates and the initial location only;
//! the adaptor's placement and orientation flags change no box or overlap.
template <class A>
class MeshAdaptorSensitive : public Select3D_SensitiveSet
{
public:
  //! An empty set.
  explicit MeshAdaptorSensitive(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  : Select3D_SensitiveSet(theOwner), myCenter(0.0, 0.0, 0.0) {}

  MeshAdaptorSensitive(const quorvane::handle<SelectMgr_EntityOwner>& theOwner, const A& theAdaptor,
                       const TopLoc_Location& theLocation)
  : Select3D_SensitiveSet(theOwner), myCenter(0.0, 0.0, 0.0)
  {
    Init(theAdaptor, theLocation);
  }

  //! (Re)initialises the set; the tree is rebuilt on next use.
  void Init(const A& theAdaptor, const TopLoc_Location& theLocation)
  {
    MarkDirty();
    myAdaptor.emplace(theAdaptor);
    myMeshRef = const_cast<Standard_Transient*>(static_cast<const Standard_Transient*>(&theAdaptor.Mesh));
    setLocation(theLocation);
    myCenter = gp_Pnt(0.0, 0.0, 0.0);
    const int aNbPrims = theAdaptor.ElemUpper() - theAdaptor.ElemLower() + 1;
    if (aNbPrims <= 0)
    {
      myIndices.Nullify();
      computeBoundingBox();
      return;
    }
    if (!myIndices.IsNull() && myIndices->Length() != aNbPrims)
      myIndices->Resize(0, aNbPrims - 1, Standard_False);
    else if (myIndices.IsNull())
      myIndices = new TColStd_HArray1OfInteger(0, aNbPrims - 1);
    gp_XYZ aSum;
    int aNbTris = 0;
    for (int aPrimIter = 0; aPrimIter < aNbPrims; ++aPrimIter)
    {
      const int anElemIndex = theAdaptor.ElemLower() + aPrimIter;
      myIndices->SetValue(aPrimIter, anElemIndex);
      const NCollection_Vec4<int> anElem = theAdaptor.Element(anElemIndex);
      const gp_XYZ aP0 = theAdaptor.NodePnt(anElem[0]).XYZ(), aP2 = theAdaptor.NodePnt(anElem[2]).XYZ();
      aSum += (aP0 + theAdaptor.NodePnt(anElem[1]).XYZ() + aP2) / 3.0;
      ++aNbTris;
      if (anElem[3] >= 0)
      {
        aSum += (aP0 + aP2 + theAdaptor.NodePnt(anElem[3]).XYZ()) / 3.0;
        ++aNbTris;
      }
    }
    myCenter = gp_Pnt(aSum / double(aNbTris));
    computeBoundingBox();
  }

  //! Back to the empty set.
  void Reset()
  {
    MarkDirty();
    myAdaptor.reset();
    myMeshRef.Nullify();
    setLocation(TopLoc_Location());
    myIndices.Nullify();
    myCenter = gp_Pnt(0.0, 0.0, 0.0);
    BndBox.Clear();
  }

  //! Box of every node of the mesh; invalid without nodes.
  void computeBoundingBox()
  {
    BndBox.Clear();
    if (!myAdaptor)
      return;
    for (int aNodeIter = myAdaptor->NodeLower(); aNodeIter <= myAdaptor->NodeUpper(); ++aNodeIter)
    {
      const gp_Pnt aPnt = myAdaptor->NodePnt(aNodeIter);
      BndBox.Add(BVH_Vec3d(aPnt.X(), aPnt.Y(), aPnt.Z()));
    }
  }

  Select3D_BndBox3d BoundingBox() override
  {
    if (!BndBox.IsValid())
      computeBoundingBox();
    return HasInitLocation() ? MeshSensitiveTools::TransformedBox(BndBox, myInitLocation.Transformation()) : BndBox;
  }

  Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr, SelectBasics_PickResult& thePickResult) override
  {
    return matches(theMgr, thePickResult, Standard_False);
  }

  quorvane::handle<Select3D_SensitiveEntity> GetConnected() override
  {
    if (!myAdaptor)
      return new MeshAdaptorSensitive<A>(OwnerId());
    return new MeshAdaptorSensitive<A>(OwnerId(), *myAdaptor, myInitLocation);
  }

  Standard_Integer Size() const override { return myIndices.IsNull() ? 0 : myIndices->Length(); }

  Select3D_BndBox3d Box(const Standard_Integer theIdx) const override
  {
    return MeshSensitiveTools::ElementBox(element(theIdx), [this](int theNode) { return myAdaptor->NodePosition(theNode); });
  }

  Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const override
  {
    return MeshSensitiveTools::BoxCenter(Box(theIdx), theAxis);
  }

  void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) override
  {
    const Standard_Integer anEntry1 = myIndices->Value(theIdx1);
    myIndices->ChangeValue(theIdx1) = myIndices->Value(theIdx2);
    myIndices->ChangeValue(theIdx2) = anEntry1;
  }

  Standard_Integer NbSubElements() const override { return myAdaptor ? myAdaptor->NbNodes() : 0; }
  gp_Pnt CenterOfGeometry() const override { return myCenter; }
  Standard_Boolean HasInitLocation() const override { return !myInitLocation.IsIdentity(); }
  gp_GTrsf InvInitLocation() const override { return myInvInitLocation; }

public:
  //! Box of the mesh in its own coordinates; a caller may overwrite it after Init.
  Select3D_BndBox3d BndBox;

protected:
  Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult, SelectBasics_SelectingVolumeManager& theMgr,
                                   Standard_Integer theElemIdx, Standard_Boolean theIsFullInside) override
  {
    if (theIsFullInside)
      return Standard_True;
    return MeshSensitiveTools::OverlapsElement(theMgr, thePickResult, element(theElemIdx),
                                               [this](int theNode) { return myAdaptor->NodePnt(theNode); });
  }

  Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr, Standard_Integer theElemIdx,
                                   Standard_Boolean theIsFullInside) override
  {
    if (theIsFullInside)
      return Standard_True;
    return MeshSensitiveTools::ElementIsInside(theMgr, element(theElemIdx),
                                               [this](int theNode) { return myAdaptor->NodePnt(theNode); });
  }

  Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) override
  {
    return theMgr.DistToGeometryCenter(myCenter);
  }

private:
  //! Nodes of the primitive at theIdx; Standard_OutOfRange outside the index array.
  NCollection_Vec4<int> element(const Standard_Integer theIdx) const
  {
    if (myIndices.IsNull())
      throw Standard_OutOfRange("NCollection_Array1::Value");
    return myAdaptor->Element(myIndices->Value(theIdx));
  }

  void setLocation(const TopLoc_Location& theLocation)
  {
    myInitLocation = theLocation;
    gp_Trsf anInv = theLocation.Transformation();
    anInv.Invert();
    myInvInitLocation = gp_GTrsf(anInv);
  }

private:
  std::optional<A> myAdaptor;                       //!< empty for an empty set
  quorvane::handle<Standard_Transient> myMeshRef;   //!< keeps the adaptor's mesh alive
  TopLoc_Location myInitLocation;
  gp_Pnt myCenter;
  quorvane::handle<TColStd_HArray1OfInteger> myIndices;
  gp_GTrsf myInvInitLocation;
};

typedef MeshAdaptorSensitive<MeshData_Adaptor<Poly_Triangulation>> MeshAdaptorSensitiveTriangulation;
typedef MeshAdaptorSensitive<MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<4>>> MeshAdaptorSensitiveTetrahedra;
typedef MeshAdaptorSensitive<MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<5>>> MeshAdaptorSensitivePyramids;
typedef MeshAdaptorSensitive<MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<6>>> MeshAdaptorSensitivePrisms;
typedef MeshAdaptorSensitive<MeshData_AdaptorVolumeData<MeshData_VolumeData::VolumeElementT<8>>> MeshAdaptorSensitiveHexahedra;

#endif
