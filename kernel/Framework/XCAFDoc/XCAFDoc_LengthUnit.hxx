#ifndef XCAFDoc_LengthUnit_HeaderFile
#define XCAFDoc_LengthUnit_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TDF_Attribute.hxx>

//! Length unit of a document: its symbol and the length of one unit in
//! metres. Kept on the root label.
class XCAFDoc_LengthUnit : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_LengthUnit, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! Sets the unit on theLabel (created when missing).
  static quorvane::handle<XCAFDoc_LengthUnit> Set(const TDF_Label& theLabel,
                                                 const TCollection_AsciiString& theUnitName,
                                                 const Standard_Real theUnitValue);

  XCAFDoc_LengthUnit() : myUnitScaleValue(1.0) {}

  void Set(const TCollection_AsciiString& theUnitName, const Standard_Real theUnitValue);

  const TCollection_AsciiString& GetUnitName() const { return myUnitName; }
  Standard_Real GetUnitValue() const { return myUnitScaleValue; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_LengthUnit(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  TCollection_AsciiString myUnitName;
  Standard_Real myUnitScaleValue;
};

#endif
