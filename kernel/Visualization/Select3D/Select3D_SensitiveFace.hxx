#ifndef Select3D_SensitiveFace_HeaderFile
#define Select3D_SensitiveFace_HeaderFile

#include <Select3D_SensitivePoly.hxx>

//! A pickable planar polygon given by its outline: its area (interior) or
//! its outline (boundary). The outline need not repeat its first point.
class Select3D_SensitiveFace : public Select3D_SensitiveEntity
{
public:
  Standard_EXPORT Select3D_SensitiveFace(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                         const TColgp_Array1OfPnt& thePoints,
                                         const Select3D_TypeOfSensitivity theType);
  Standard_EXPORT Select3D_SensitiveFace(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                         const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                         const Select3D_TypeOfSensitivity theType);

  Select3D_TypeOfSensitivity SensitivityType() const { return mySensType; }
  //! Copy of the outline points (1-based), null when there are none.
  void GetPoints(quorvane::handle<TColgp_HArray1OfPnt>& theHArrayOfPnt) { myOutline->Points3D(theHArrayOfPnt); }

  //! Without overlap detection every outline point must be inside.
  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  Select3D_BndBox3d BoundingBox() override { return myOutline->BoundingBox(); }
  gp_Pnt CenterOfGeometry() const override { return myOutline->CenterOfGeometry(); }
  Standard_Integer NbSubElements() const override { return myOutline->NbSubElements(); }
  void BVH() override { myOutline->BVH(); }
  Standard_EXPORT void Set(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId) override;

private:
  Select3D_TypeOfSensitivity mySensType;
  quorvane::handle<Select3D_SensitivePoly> myOutline; //!< the closed outline, also the boundary test
  TColgp_Array1OfPnt myPoints;                        //!< the outline as given, for the area test

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveFace, Select3D_SensitiveEntity)
};

#endif
