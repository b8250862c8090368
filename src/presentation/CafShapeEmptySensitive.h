#ifndef CafShapeEmptySensitive_HeaderFile
#define CafShapeEmptySensitive_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

//! Sensitive that never matches: keeps an owner registered in a selection
//! without making it pickable.
class CafShapeEmptySensitive : public Select3D_SensitiveEntity
{
  QRV_DEFINE_RTTI(CafShapeEmptySensitive, Select3D_SensitiveEntity)
public:
  explicit CafShapeEmptySensitive(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  : Select3D_SensitiveEntity(theOwner) {}

  Standard_Boolean Matches(SelectBasics_SelectingVolumeManager&, SelectBasics_PickResult&) override { return Standard_False; }
  Standard_Integer NbSubElements() const override { return 0; }
  Select3D_BndBox3d BoundingBox() override { return Select3D_BndBox3d(); }
  gp_Pnt CenterOfGeometry() const override { return gp_Pnt(0.0, 0.0, 0.0); }
  Standard_Boolean ToBuildBVH() const override { return Standard_False; }
};

#endif
