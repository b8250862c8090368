#ifndef TDataStd_UAttribute_HeaderFile
#define TDataStd_UAttribute_HeaderFile

#include <TDataStd_UserIDAttribute.hxx>

//! An attribute with no value but its ID, chosen by the application: a mark on a label.
class TDataStd_UAttribute : public TDataStd_UserIDAttribute<TDataStd_UAttribute>
{
  QRV_DEFINE_RTTI(TDataStd_UAttribute, TDF_Attribute)
public:
  //! The ID a new one has until SetID().
  static const Standard_GUID& GetID();
  //! Finds or adds the mark of ID theID on theLabel.
  static quorvane::handle<TDataStd_UAttribute> Set(const TDF_Label& theLabel, const Standard_GUID& theID)
  {
    return findOrAdd(theLabel, theID);
  }

  TDataStd_UAttribute() {}

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDataStd_UAttribute(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
};

#endif
