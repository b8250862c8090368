#ifndef TDF_IDFilter_HeaderFile
#define TDF_IDFilter_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_IDList.hxx>
#include <TDF_IDMap.hxx>

//! Chooses attributes by ID. In ignore mode (the default) every ID is kept
//! except those ignored; otherwise only the IDs kept are.
class TDF_IDFilter
{
public:
  explicit TDF_IDFilter(const Standard_Boolean theIgnoreMode = Standard_True) : myIgnore(theIgnoreMode) {}

  //! Forgets every ID and sets the mode: with theIgnoreAll nothing is kept
  //! until Keep() is called; otherwise everything is kept until Ignore().
  void IgnoreAll(const Standard_Boolean theIgnoreAll);
  Standard_Boolean IgnoreAll() const { return !myIgnore; }

  void Keep(const Standard_GUID& theID);
  void Keep(const TDF_IDList& theIDs);
  void Ignore(const Standard_GUID& theID);
  void Ignore(const TDF_IDList& theIDs);

  Standard_Boolean IsKept(const Standard_GUID& theID) const
  {
    return myIgnore ? !myIDs.Contains(theID) : myIDs.Contains(theID);
  }
  Standard_Boolean IsKept(const quorvane::handle<TDF_Attribute>& theAttribute) const { return IsKept(theAttribute->ID()); }
  Standard_Boolean IsIgnored(const Standard_GUID& theID) const { return !IsKept(theID); }
  Standard_Boolean IsIgnored(const quorvane::handle<TDF_Attribute>& theAttribute) const { return !IsKept(theAttribute); }

  //! The IDs kept (keep mode) or ignored (ignore mode).
  void IDList(TDF_IDList& theIDs) const;
  void Copy(const TDF_IDFilter& theFilter)
  {
    myIgnore = theFilter.myIgnore;
    myIDs    = theFilter.myIDs;
  }

  Standard_OStream& Dump(Standard_OStream& theStream) const;

private:
  //! True: myIDs are the ignored IDs; false: they are the kept ones.
  Standard_Boolean myIgnore;
  TDF_IDMap        myIDs;
};

#endif
