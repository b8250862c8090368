#ifndef Select3D_SensitivePoint_HeaderFile
#define Select3D_SensitivePoint_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

//! A pickable point, with a tolerance of 6 pixels.
class Select3D_SensitivePoint : public Select3D_SensitiveEntity
{
public:
  Standard_EXPORT Select3D_SensitivePoint(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                          const gp_Pnt& thePoint);

  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;
  Standard_Integer NbSubElements() const override { return 1; }
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  Standard_EXPORT Select3D_BndBox3d BoundingBox() override;
  gp_Pnt CenterOfGeometry() const override { return myPoint; }
  Standard_Boolean ToBuildBVH() const override { return Standard_False; }

  const gp_Pnt& Point() const { return myPoint; }

private:
  gp_Pnt myPoint;

public:
  QRV_DEFINE_RTTI(Select3D_SensitivePoint, Select3D_SensitiveEntity)
};

#endif
