#include <XCAFDoc_DimTol.hxx>

const Standard_GUID& XCAFDoc_DimTol::GetID()
{
  static const Standard_GUID THE_ID("57929045-091A-4170-9DE9-7F9A4BF62E95");
  return THE_ID;
}

quorvane::handle<XCAFDoc_DimTol> XCAFDoc_DimTol::Set(const TDF_Label& theLabel,
                                                    const Standard_Integer theKind,
                                                    const quorvane::handle<TColStd_HArray1OfReal>& theValues,
                                                    const quorvane::handle<TCollection_HAsciiString>& theName,
                                                    const quorvane::handle<TCollection_HAsciiString>& theDescription)
{
  quorvane::handle<XCAFDoc_DimTol> aDimTol;
  if (!theLabel.FindAttribute(GetID(), aDimTol))
  {
    aDimTol = new XCAFDoc_DimTol();
    theLabel.AddAttribute(aDimTol);
  }
  aDimTol->Set(theKind, theValues, theName, theDescription);
  return aDimTol;
}

void XCAFDoc_DimTol::Set(const Standard_Integer theKind,
                         const quorvane::handle<TColStd_HArray1OfReal>& theValues,
                         const quorvane::handle<TCollection_HAsciiString>& theName,
                         const quorvane::handle<TCollection_HAsciiString>& theDescription)
{
  Backup();
  myKind = theKind;
  myValues = theValues;
  myName = theName;
  myDescription = theDescription;
}

void XCAFDoc_DimTol::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_DimTol* aWith = dynamic_cast<const XCAFDoc_DimTol*>(theWith.get()))
  {
    myKind = aWith->myKind;
    myValues = aWith->myValues;
    myName = aWith->myName;
    myDescription = aWith->myDescription;
  }
}

void XCAFDoc_DimTol::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                           const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_DimTol* anInto = dynamic_cast<XCAFDoc_DimTol*>(theInto.get()))
    anInto->Set(myKind, myValues, myName, myDescription);
}
