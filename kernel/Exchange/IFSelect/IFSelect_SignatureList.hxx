#ifndef IFSelect_SignatureList_HeaderFile
#define IFSelect_SignatureList_HeaderFile

#include <IFSelect_PrintCount.hxx>
#include <Interface_InterfaceModel.hxx>

#include <map>
#include <string>

//! Counts of signature values: each value with the number of times it was
//! met and, when the list mode is on, the entities that gave it. Values
//! are kept sorted.
class IFSelect_SignatureList : public Standard_Transient
{
  QRV_DEFINE_RTTI(IFSelect_SignatureList, Standard_Transient)
public:
  explicit IFSelect_SignatureList(const Standard_Boolean theWithList = Standard_False);

  //! Whether the entities of each value are kept (from now on).
  void SetList(const Standard_Boolean theWithList) { myWithList = theWithList; }
  //! When true, Add only remembers the last value (nothing is counted).
  Standard_Boolean& ModeSignOnly() { return mySignOnly; }

  virtual void Clear();

  //! Counts theSign for theEntity. An empty or null value counts as a null
  //! (NbNulls); a null entity is counted but not listed.
  void Add(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theSign);
  //! The value given to the last Add.
  Standard_CString LastValue() const { return myLastValue.ToCString(); }

  //! Replaces the content (for lists filled elsewhere).
  void Init(const Standard_CString theName,
            const std::map<std::string, Standard_Integer>& theCounts,
            const Standard_Integer theNbNulls);

  Standard_Integer NbNulls() const { return myNbNulls; }
  //! How many times theSign was counted (0 when never).
  Standard_Integer NbTimes(const Standard_CString theSign) const;
  //! The values starting with theRoot (all when empty), sorted.
  quorvane::handle<TColStd_HSequenceOfHAsciiString> List(const Standard_CString theRoot = "") const;
  //! True when entities are kept.
  Standard_Boolean HasEntities() const { return myWithList; }
  //! The entities that gave theSign (empty without list mode).
  quorvane::handle<TColStd_HSequenceOfTransient> Entities(const Standard_CString theSign) const;

  void SetName(const Standard_CString theName) { myName = theName != nullptr ? theName : ""; }
  virtual Standard_CString Name() const { return myName.ToCString(); }

  //! Prints each value with its count, then the totals.
  virtual void PrintCount(const quorvane::handle<Message_Messenger>& theMessenger) const;
  //! Prints by theMode: counts (CountByItem), totals (CountSummary), or the
  //! values with their entities (ShortByItem numbers, ListByItem "#n",
  //! EntitiesByItem "#n" and label).
  virtual void PrintList(const quorvane::handle<Message_Messenger>& theMessenger,
                         const quorvane::handle<Interface_InterfaceModel>& theModel,
                         const IFSelect_PrintCount theMode = IFSelect_ListByItem) const;
  //! Prints the totals only.
  virtual void PrintSum(const quorvane::handle<Message_Messenger>& theMessenger) const;

private:
  struct Item
  {
    Standard_Integer Count = 0;
    quorvane::handle<TColStd_HSequenceOfTransient> Entities;
  };

  Standard_Boolean myWithList;
  Standard_Boolean mySignOnly;
  Standard_Integer myNbNulls;
  TCollection_AsciiString myName;
  TCollection_AsciiString myLastValue;
  std::map<std::string, Item> myItems;
};

#endif
