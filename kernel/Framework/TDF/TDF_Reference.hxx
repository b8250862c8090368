#ifndef TDF_Reference_HeaderFile
#define TDF_Reference_HeaderFile

#include <TDF_Attribute.hxx>

//! An attribute that refers to another label of the data.
class TDF_Reference : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDF_Reference, TDF_Attribute)
public:
  static const Standard_GUID& GetID();
  //! Finds or adds the reference on theLabel and points it to theOrigin.
  static quorvane::handle<TDF_Reference> Set(const TDF_Label& theLabel, const TDF_Label& theOrigin);

  TDF_Reference() {}

  void Set(const TDF_Label& theOrigin);
  TDF_Label Get() const { return myOrigin; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDF_Reference(); }
  //! The copy refers to the relocated origin, to the same origin when the
  //! table has no entry for it.
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  void References(const quorvane::handle<TDF_DataSet>& theDataSet) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  TDF_Label myOrigin;
};

#endif
