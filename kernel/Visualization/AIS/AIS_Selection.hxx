#ifndef AIS_Selection_HeaderFile
#define AIS_Selection_HeaderFile

#include <AIS_NArray1OfEntityOwner.hxx>
#include <AIS_NListOfEntityOwner.hxx>
#include <AIS_SelectStatus.hxx>
#include <AIS_SelectionScheme.hxx>
#include <NCollection_Map.hxx>

//! The selected owners of an interactive context, in selection order, with
//! a set for constant-time membership. Owners added through Select() are
//! marked selected and those removed are marked not selected; AddSelect()
//! only records.
class AIS_Selection : public Standard_Transient
{
  QRV_DEFINE_RTTI(AIS_Selection, Standard_Transient)
public:
  AIS_Selection();
  ~AIS_Selection() override;

  //! Empties the selection and marks every owner not selected.
  virtual void Clear();

  //! Applies theScheme to one owner. Add and Replace add an owner that is
  //! not selected yet; Remove removes a selected one; XOR toggles. An owner
  //! that is not detected (refused by the caller's filter) is never added.
  virtual AIS_SelectStatus Select(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                  const AIS_SelectionScheme theScheme,
                                  const Standard_Boolean theIsDetected);

  //! Appends the owner without toggling and without marking it selected.
  virtual AIS_SelectStatus AddSelect(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);

  //! Clears, then selects the owner alone.
  virtual void ClearAndSelect(const quorvane::handle<SelectMgr_EntityOwner>& theOwner);

  //! Applies theScheme to a set of picked owners: Replace selects exactly
  //! them, ReplaceExtra as Replace except that picking again the one owner
  //! already selected alone deselects it, Add, Remove and XOR per owner,
  //! Clear empties.
  virtual void SelectOwners(const AIS_NArray1OfEntityOwner& thePickedOwners, const AIS_SelectionScheme theScheme);

  Standard_Boolean IsSelected(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
  {
    return myResultMap.Contains(theOwner);
  }

  const AIS_NListOfEntityOwner& Objects() const { return myresult; }
  Standard_Integer Extent() const { return myresult.Size(); }
  Standard_Boolean IsEmpty() const { return myresult.IsEmpty(); }

  //! Iteration over the selected owners from the first one.
  void Init() { myIterator = AIS_NListOfEntityOwner::Iterator(myresult); }
  Standard_Boolean More() const { return myIterator.More(); }
  void Next() { myIterator.Next(); }
  const quorvane::handle<SelectMgr_EntityOwner>& Value() const { return myIterator.Value(); }

protected:
  AIS_NListOfEntityOwner myresult;
  AIS_NListOfEntityOwner::Iterator myIterator;
  NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>> myResultMap;

private:
  //! Takes the owners of theToRemove out of the list in one pass.
  void removeFromList(const NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>>& theToRemove);
};

#endif
