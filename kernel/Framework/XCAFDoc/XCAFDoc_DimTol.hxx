#ifndef XCAFDoc_DimTol_HeaderFile
#define XCAFDoc_DimTol_HeaderFile

#include <TCollection_HAsciiString.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TDF_Attribute.hxx>

//! A tolerance in the simple form older files carry: a kind number, its
//! values, a name and a description.
class XCAFDoc_DimTol : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_DimTol, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! Sets the tolerance on theLabel (created when missing).
  static quorvane::handle<XCAFDoc_DimTol> Set(const TDF_Label& theLabel,
                                             const Standard_Integer theKind,
                                             const quorvane::handle<TColStd_HArray1OfReal>& theValues,
                                             const quorvane::handle<TCollection_HAsciiString>& theName,
                                             const quorvane::handle<TCollection_HAsciiString>& theDescription);

  XCAFDoc_DimTol() : myKind(0) {}

  void Set(const Standard_Integer theKind,
           const quorvane::handle<TColStd_HArray1OfReal>& theValues,
           const quorvane::handle<TCollection_HAsciiString>& theName,
           const quorvane::handle<TCollection_HAsciiString>& theDescription);

  Standard_Integer GetKind() const { return myKind; }
  const quorvane::handle<TColStd_HArray1OfReal>& GetVal() const { return myValues; }
  const quorvane::handle<TCollection_HAsciiString>& GetName() const { return myName; }
  const quorvane::handle<TCollection_HAsciiString>& GetDescription() const { return myDescription; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_DimTol(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  Standard_Integer myKind;
  quorvane::handle<TColStd_HArray1OfReal> myValues;
  quorvane::handle<TCollection_HAsciiString> myName;
  quorvane::handle<TCollection_HAsciiString> myDescription;
};

#endif
