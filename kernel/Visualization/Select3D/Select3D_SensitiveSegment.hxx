#ifndef Select3D_SensitiveSegment_HeaderFile
#define Select3D_SensitiveSegment_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

//! A pickable straight segment.
class Select3D_SensitiveSegment : public Select3D_SensitiveEntity
{
public:
  Standard_EXPORT Select3D_SensitiveSegment(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                            const gp_Pnt& theFirstPnt, const gp_Pnt& theLastPnt);

  void SetStartPoint(const gp_Pnt& thePnt) { myStart = thePnt; }
  void SetEndPoint(const gp_Pnt& thePnt) { myEnd = thePnt; }
  const gp_Pnt& StartPoint() const { return myStart; }
  const gp_Pnt& EndPoint() const { return myEnd; }

  //! Overlap test; without overlap detection both ends must be inside.
  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;
  Standard_Integer NbSubElements() const override { return 2; }
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  Standard_EXPORT Select3D_BndBox3d BoundingBox() override;
  gp_Pnt CenterOfGeometry() const override { return gp_Pnt((myStart.XYZ() + myEnd.XYZ()) * 0.5); }
  Standard_Boolean ToBuildBVH() const override { return Standard_False; }

private:
  gp_Pnt myStart;
  gp_Pnt myEnd;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveSegment, Select3D_SensitiveEntity)
};

#endif
