#ifndef SelectMgr_Selection_HeaderFile
#define SelectMgr_Selection_HeaderFile

#include <NCollection_Vector.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <SelectMgr_StateOfSelection.hxx>
#include <SelectMgr_TypeOfBVHUpdate.hxx>
#include <SelectMgr_TypeOfUpdate.hxx>

//! The sensitive entities of one selection mode of an object (mode 0: the
//! whole object; other modes are the object's own, e.g. sub-shapes), with
//! what must be updated before the next pick and whether the mode is
//! active in the selector.
class SelectMgr_Selection : public Standard_Transient
{
public:
  Standard_EXPORT explicit SelectMgr_Selection(const Standard_Integer theModeIdx = 0);
  Standard_EXPORT ~SelectMgr_Selection() override;

  //! Drops the entities (and their owners' links).
  Standard_EXPORT void Destroy();

  //! Adds an entity (null ones are ignored). An entity added to an active
  //! selection is active for picking.
  Standard_EXPORT void Add(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive);

  //! Removes every entity (the same as Destroy).
  Standard_EXPORT void Clear();

  Standard_Boolean IsEmpty() const { return myEntities.IsEmpty(); }

  Standard_Integer Mode() const { return myMode; }

  const NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>& Entities() const { return myEntities; }
  NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>& ChangeEntities() { return myEntities; }

  SelectMgr_TypeOfUpdate UpdateStatus() const { return myUpdateStatus; }
  void UpdateStatus(const SelectMgr_TypeOfUpdate theStatus) { myUpdateStatus = theStatus; }

  SelectMgr_TypeOfBVHUpdate BVHUpdateStatus() const { return myBVHUpdateStatus; }
  void UpdateBVHStatus(const SelectMgr_TypeOfBVHUpdate theStatus) { myBVHUpdateStatus = theStatus; }

  SelectMgr_StateOfSelection GetSelectionState() const { return mySelectionState; }
  //! Sets the state; activating makes every entity active for picking,
  //! deactivating makes none.
  Standard_EXPORT void SetSelectionState(const SelectMgr_StateOfSelection theState) const;

  //! Pixel tolerance of the entities (2 until set).
  Standard_Integer Sensitivity() const { return mySensFactor; }
  //! Sets the pixel tolerance of every entity, present and added later.
  Standard_EXPORT void SetSensitivity(const Standard_Integer theNewSens);

private:
  NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>> myEntities;
  Standard_Integer myMode;
  SelectMgr_TypeOfUpdate myUpdateStatus;
  mutable SelectMgr_StateOfSelection mySelectionState;
  mutable SelectMgr_TypeOfBVHUpdate myBVHUpdateStatus;
  Standard_Integer mySensFactor;
  Standard_Boolean myIsCustomSens;

public:
  QRV_DEFINE_RTTI(SelectMgr_Selection, Standard_Transient)
};

#endif
