#ifndef SelectMgr_SelectionManager_HeaderFile
#define SelectMgr_SelectionManager_HeaderFile

#include <SelectMgr_ViewerSelector.hxx>

#include <unordered_set>

//! Keeps the selections of objects computed and the selector in step with
//! them: Load computes a selection mode of an object, Activate makes it
//! pickable (loading it first), Deactivate takes it out of picking without
//! dropping it, Update and RecomputeSelection compute changed selections
//! again, Remove forgets the object. Children of an object follow it.
class SelectMgr_SelectionManager : public Standard_Transient
{
public:
  Standard_EXPORT explicit SelectMgr_SelectionManager(const quorvane::handle<SelectMgr_ViewerSelector>& theSelector);

  const quorvane::handle<SelectMgr_ViewerSelector>& Selector() const { return mySelector; }

  //! Whether theObject was loaded.
  Standard_EXPORT Standard_Boolean Contains(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const;

  //! Registers theObject and computes its selection of theMode when missing
  //! (-1: registers only).
  Standard_EXPORT void Load(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                            const Standard_Integer theMode = -1);

  //! Drops theObject from the selector and forgets its selections.
  Standard_EXPORT void Remove(const quorvane::handle<SelectMgr_SelectableObject>& theObject);

  //! Makes the selection of theMode pickable, computing it first when it is
  //! missing or marked for recomputation.
  Standard_EXPORT void Activate(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                const Standard_Integer theMode = 0);

  //! Takes the selection of theMode (every mode for -1) out of picking.
  Standard_EXPORT void Deactivate(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                  const Standard_Integer theMode = -1);

  //! Whether the selection of theMode (any mode for -1) is pickable.
  Standard_EXPORT Standard_Boolean IsActivated(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                               const Standard_Integer theMode = -1) const;

  //! Takes the selection of theMode (every mode for -1) out of the selector
  //! without changing its state.
  Standard_EXPORT void ClearSelectionStructures(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                const Standard_Integer theMode = -1);
  //! Puts it back.
  Standard_EXPORT void RestoreSelectionStructures(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                  const Standard_Integer theMode = -1);

  //! Computes the selection of theMode (every mode for -1) again: at once
  //! with theIsForce or when it is active, else at its next activation.
  Standard_EXPORT void RecomputeSelection(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                          const Standard_Boolean theIsForce = Standard_False,
                                          const Standard_Integer theMode = -1);

  //! Brings the selections of theObject up to date: those marked for
  //! recomputation (all with theIsForce) are computed again, moved objects
  //! are placed again.
  Standard_EXPORT void Update(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                              const Standard_Boolean theIsForce = Standard_True);

  //! Marks every selection of theObject with theType.
  Standard_EXPORT void SetUpdateMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                     const SelectMgr_TypeOfUpdate theType);
  //! Marks the selection of theMode with theType.
  Standard_EXPORT void SetUpdateMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                     const Standard_Integer theMode, const SelectMgr_TypeOfUpdate theType);

  //! Sets the pixel tolerance of the entities of the selection of theMode.
  Standard_EXPORT void SetSelectionSensitivity(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                               const Standard_Integer theMode, const Standard_Integer theNewSens);

private:
  void loadMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject, const Standard_Integer theMode);
  //! Computes theSelection again and hands it to the selector.
  void recomputeSelectionMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                              const quorvane::handle<SelectMgr_Selection>& theSelection);
  //! theObject's children that are selectable.
  static std::vector<quorvane::handle<SelectMgr_SelectableObject>> children(
    const quorvane::handle<SelectMgr_SelectableObject>& theObject);

private:
  quorvane::handle<SelectMgr_ViewerSelector> mySelector;
  std::unordered_set<const SelectMgr_SelectableObject*> myGlobal;

public:
  QRV_DEFINE_RTTI(SelectMgr_SelectionManager, Standard_Transient)
};

#endif
