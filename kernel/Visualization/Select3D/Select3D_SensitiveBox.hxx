#ifndef Select3D_SensitiveBox_HeaderFile
#define Select3D_SensitiveBox_HeaderFile

#include <Bnd_Box.hxx>
#include <Select3D_SensitiveEntity.hxx>

//! A pickable axis-aligned box (its whole volume).
class Select3D_SensitiveBox : public Select3D_SensitiveEntity
{
public:
  //! The box of theBox as Get gives it (gap applied); open sides are clamped
  //! to the finite part, a void box picks nothing.
  Standard_EXPORT Select3D_SensitiveBox(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                        const Bnd_Box& theBox);
  Standard_EXPORT Select3D_SensitiveBox(const quorvane::handle<SelectMgr_EntityOwner>& theOwnerId,
                                        const Standard_Real theXMin, const Standard_Real theYMin,
                                        const Standard_Real theZMin, const Standard_Real theXMax,
                                        const Standard_Real theYMax, const Standard_Real theZMax);

  //! Overlap test; without overlap detection the whole box must be inside.
  Standard_EXPORT Standard_Boolean Matches(SelectBasics_SelectingVolumeManager& theMgr,
                                           SelectBasics_PickResult& thePickResult) override;

  //! The box as given (void when it was void).
  Bnd_Box Box() const { return myBox; }

  Standard_Integer NbSubElements() const override { return 8; }
  Standard_EXPORT quorvane::handle<Select3D_SensitiveEntity> GetConnected() override;
  Select3D_BndBox3d BoundingBox() override { return myBndBox; }
  gp_Pnt CenterOfGeometry() const override { return myCenter; }
  Standard_Boolean ToBuildBVH() const override { return Standard_False; }

private:
  void init(const Bnd_Box& theBox);

private:
  Bnd_Box myBox;
  Select3D_BndBox3d myBndBox;
  gp_Pnt myCenter;

public:
  QRV_DEFINE_RTTI(Select3D_SensitiveBox, Select3D_SensitiveEntity)
};

#endif
