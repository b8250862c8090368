#ifndef Interface_EntityIterator_HeaderFile
#define Interface_EntityIterator_HeaderFile

#include <TColStd_HSequenceOfTransient.hxx>

//! A list of entities, filled by the exchange framework (shared entities,
//! roots, typed selections) and then walked with Start/More/Next/Value.
//! The same entity may be added several times unless GetOneItem is used.
class Interface_EntityIterator
{
public:
  Interface_EntityIterator();
  explicit Interface_EntityIterator(const quorvane::handle<TColStd_HSequenceOfTransient>& theList);

  //! Appends every item of theList.
  void AddList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList);
  //! Appends theEntity; a null handle is ignored.
  void AddItem(const quorvane::handle<Standard_Transient>& theEntity);
  //! Appends theEntity unless it is already in the list.
  void GetOneItem(const quorvane::handle<Standard_Transient>& theEntity);

  //! Keeps only the items of theType (or derived) when theToKeep, else
  //! removes them.
  void SelectType(const quorvane::handle<Standard_Type>& theType, const Standard_Boolean theToKeep);

  Standard_Integer NbEntities() const { return myList->Length(); }
  //! Number of items of theType (or derived).
  Standard_Integer NbTyped(const quorvane::handle<Standard_Type>& theType) const;
  //! The items of theType (or derived), in order.
  Interface_EntityIterator Typed(const quorvane::handle<Standard_Type>& theType) const;

  void Start() { myCurrent = 1; }
  Standard_Boolean More() const { return myCurrent >= 1 && myCurrent <= myList->Length(); }
  void Next() { ++myCurrent; }
  //! The current item; Standard_NoSuchObject when More() is false.
  const quorvane::handle<Standard_Transient>& Value() const;

  //! The items as a new sequence.
  quorvane::handle<TColStd_HSequenceOfTransient> Content() const;

  void Destroy() { myList = new TColStd_HSequenceOfTransient(); myCurrent = 0; }

private:
  quorvane::handle<TColStd_HSequenceOfTransient> myList;
  Standard_Integer myCurrent;
};

#endif
