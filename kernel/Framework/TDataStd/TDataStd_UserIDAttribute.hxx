#ifndef TDataStd_UserIDAttribute_HeaderFile
#define TDataStd_UserIDAttribute_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_Label.hxx>

//! Common part of the attributes whose ID the application may choose: the
//! kind's GUID (Derived::GetID()) until SetID() says otherwise, so that one
//! label can hold several attributes of one kind under different IDs.
template <class Derived>
class TDataStd_UserIDAttribute : public TDF_Attribute
{
public:
  const Standard_GUID& ID() const override { return myID; }
  void SetID(const Standard_GUID& theGuid) override
  {
    if (myID == theGuid)
      return;
    Backup();
    myID = theGuid;
  }
  void SetID() override { SetID(Derived::GetID()); }

protected:
  TDataStd_UserIDAttribute() : myID(Derived::GetID()) {}

  //! The attribute of ID theID on theLabel, added when missing.
  static quorvane::handle<Derived> findOrAdd(const TDF_Label& theLabel, const Standard_GUID& theID)
  {
    quorvane::handle<Derived> anAttribute;
    if (!theLabel.FindAttribute(theID, anAttribute))
    {
      anAttribute = new Derived();
      static_cast<TDataStd_UserIDAttribute*>(anAttribute.get())->myID = theID;
      theLabel.AddAttribute(anAttribute);
    }
    return anAttribute;
  }

  //! Takes the ID of theOther without undo (for Restore).
  void restoreID(const TDataStd_UserIDAttribute& theOther) { myID = theOther.myID; }

private:
  Standard_GUID myID;
};

#endif
