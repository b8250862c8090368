#ifndef XCAFDoc_NoteBinData_HeaderFile
#define XCAFDoc_NoteBinData_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TColStd_HArray1OfByte.hxx>
#include <XCAFDoc_Note.hxx>

//! A note holding binary data (an attached file): a title, the MIME type
//! of the data and the bytes.
class XCAFDoc_NoteBinData : public XCAFDoc_Note
{
  QRV_DEFINE_RTTI(XCAFDoc_NoteBinData, XCAFDoc_Note)
public:
  static const Standard_GUID& GetID();

  //! The binary note on theLabel (null when none).
  static quorvane::handle<XCAFDoc_NoteBinData> Get(const TDF_Label& theLabel);

  //! Puts a binary note with the bytes of the file thePath on theLabel;
  //! null (and the label unchanged) when the file cannot be read.
  static quorvane::handle<XCAFDoc_NoteBinData> Set(const TDF_Label& theLabel,
                                                  const TCollection_ExtendedString& theUserName,
                                                  const TCollection_ExtendedString& theTimeStamp,
                                                  const TCollection_ExtendedString& theTitle,
                                                  const TCollection_AsciiString& theMIMEtype,
                                                  const TCollection_AsciiString& thePath);
  //! Puts a binary note with theData (shared, not copied) on theLabel.
  static quorvane::handle<XCAFDoc_NoteBinData> Set(const TDF_Label& theLabel,
                                                  const TCollection_ExtendedString& theUserName,
                                                  const TCollection_ExtendedString& theTimeStamp,
                                                  const TCollection_ExtendedString& theTitle,
                                                  const TCollection_AsciiString& theMIMEtype,
                                                  const quorvane::handle<TColStd_HArray1OfByte>& theData);

  XCAFDoc_NoteBinData() {}

  using XCAFDoc_Note::Set;
  //! Takes the bytes of the file thePath; false (nothing changed) when it cannot be read.
  Standard_Boolean Set(const TCollection_ExtendedString& theTitle,
                       const TCollection_AsciiString& theMIMEtype,
                       const TCollection_AsciiString& thePath);
  void Set(const TCollection_ExtendedString& theTitle,
           const TCollection_AsciiString& theMIMEtype,
           const quorvane::handle<TColStd_HArray1OfByte>& theData);

  const TCollection_ExtendedString& Title() const { return myTitle; }
  const TCollection_AsciiString& MIMEtype() const { return myMIMEtype; }
  Standard_Integer Size() const { return myData.IsNull() ? 0 : myData->Length(); }
  const quorvane::handle<TColStd_HArray1OfByte>& Data() const { return myData; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_NoteBinData(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  TCollection_ExtendedString myTitle;
  TCollection_AsciiString myMIMEtype;
  quorvane::handle<TColStd_HArray1OfByte> myData;
};

#endif
