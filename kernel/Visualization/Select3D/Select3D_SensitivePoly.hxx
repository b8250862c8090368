#ifndef Select3D_SensitivePoly_HeaderFile
#define Select3D_SensitivePoly_HeaderFile

#include <Select3D_SensitiveSet.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <vector>

//! A pickable polyline: its segments are the primitives of the hierarchy.
//! Without overlap detection the whole polyline must lie inside.
class Select3D_SensitivePoly : public Select3D_SensitiveSet
{
public:
  Standard_EXPORT Select3D_SensitivePoly(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                         const TColgp_Array1OfPnt& thePoints,
                                         const Standard_Boolean theIsBVHEnabled = Standard_True);
  Standard_EXPORT Select3D_SensitivePoly(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                         const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const Standard_Boolean theIsBVHEnabled = Standard_True);

  //! Number of points.
  Standard_Integer NbSubElements() const override { return Standard_Integer(myPolyg.size()); }
  //! Copy of the points (1-based), null when there are none.
  Standard_EXPORT void Points3D(quorvane::handle<TColgp_HArray1OfPnt>& theHArrayOfPnt) const;
  //! Point theIndex (0-based); Standard_OutOfRange outside the points.
  Standard_EXPORT const gp_Pnt& GetPoint3d(const Standard_Integer theIndex) const;

  //! Whether the hierarchy is used; without it every segment is tested.
  Standard_Boolean IsBVHEnabled() const { return myIsBVHEnabled; }

  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;

  Standard_Integer Size() const override { return Standard_Integer(mySegmentIndexes.size()); }
  Standard_EXPORT Select3D_BndBox3d Box(const Standard_Integer theIdx) const override;
  Standard_EXPORT Standard_Real Center(const Standard_Integer theIdx, const Standard_Integer theAxis) const override;
  Standard_EXPORT void Swap(const Standard_Integer theIdx1, const Standard_Integer theIdx2) override;

  Select3D_BndBox3d BoundingBox() override { return myBndBox; }
  gp_Pnt CenterOfGeometry() const override { return myCOG; }

protected:
  Standard_EXPORT Standard_Boolean overlapsElement(SelectBasics_PickResult& thePickResult,
                                                   SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Boolean elementIsInside(SelectBasics_SelectingVolumeManager& theMgr,
                                                   Standard_Integer theElemIdx,
                                                   Standard_Boolean theIsFullInside) override;
  Standard_EXPORT Standard_Real distanceToCOG(SelectBasics_SelectingVolumeManager& theMgr) override;

  //! Fills the segments, the box and the centre from myPolyg.
  Standard_EXPORT void initSegments();

protected:
  std::vector<gp_Pnt> myPolyg;
  std::vector<Standard_Integer> mySegmentIndexes; //!< primitive position -> first point of its segment
  Select3D_BndBox3d myBndBox;
  gp_Pnt myCOG;
  Standard_Boolean myIsBVHEnabled;

public:
  QRV_DEFINE_RTTI(Select3D_SensitivePoly, Select3D_SensitiveSet)
};

#endif
