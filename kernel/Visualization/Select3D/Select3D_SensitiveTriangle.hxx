#ifndef Select3D_SensitiveTriangle_HeaderFile
#define Select3D_SensitiveTriangle_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

//! A pickable triangle: its area (interior) or its outline (boundary).
class Select3D_SensitiveTriangle : public Select3D_SensitiveEntity
{
public:
  Standard_EXPORT Select3D_SensitiveTriangle(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                             const gp_Pnt& thePnt0, const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                             const Select3D_TypeOfSensitivity theType = Select3D_TOS_INTERIOR);

  //! Overlap test; without overlap detection the three corners must be inside.
  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;

  void Points3D(gp_Pnt& thePnt0, gp_Pnt& thePnt1, gp_Pnt& thePnt2) const
  {
    thePnt0 = myPoints[0];
    thePnt1 = myPoints[1];
    thePnt2 = myPoints[2];
  }
  gp_Pnt Center3D() const { return myCentroid; }
  Select3D_TypeOfSensitivity SensitivityType() const { return mySensType; }

  Standard_Integer NbSubElements() const override { return 3; }
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  Standard_EXPORT Select3D_BndBox3d BoundingBox() override;
  gp_Pnt CenterOfGeometry() const override { return myCentroid; }
  Standard_Boolean ToBuildBVH() const override { return Standard_False; }

private:
  gp_Pnt myPoints[3];
  gp_Pnt myCentroid;
  Select3D_TypeOfSensitivity mySensType;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveTriangle, Select3D_SensitiveEntity)
};

#endif
