#ifndef SelectMgr_SensitiveEntity_HeaderFile
#define SelectMgr_SensitiveEntity_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

//! A sensitive entity as a selection holds it, with a switch that takes it
//! out of picking without removing it (a hidden part stays registered).
class SelectMgr_SensitiveEntity : public Standard_Transient
{
public:
  explicit SelectMgr_SensitiveEntity(const quorvane::handle<Select3D_SensitiveEntity>& theEntity)
  : mySensitive(theEntity), myIsActiveForSelection(Standard_False)
  {
  }

  const quorvane::handle<Select3D_SensitiveEntity>& BaseSensitive() const { return mySensitive; }

  //! Whether picking tests the entity (when its selection is active).
  Standard_Boolean IsActiveForSelection() const { return myIsActiveForSelection; }
  void SetActiveForSelection() const { myIsActiveForSelection = Standard_True; }
  void ResetSelectionActiveStatus() const { myIsActiveForSelection = Standard_False; }

  //! Drops the entity's owner and the entity.
  void Clear()
  {
    if (!mySensitive.IsNull())
      mySensitive->Clear();
    mySensitive.Nullify();
  }

private:
  quorvane::handle<Select3D_SensitiveEntity> mySensitive;
  mutable Standard_Boolean myIsActiveForSelection;

public:
  QRV_DEFINE_RTTI(SelectMgr_SensitiveEntity, Standard_Transient)
};

#endif
