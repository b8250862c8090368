#ifndef TDataStd_AsciiString_HeaderFile
#define TDataStd_AsciiString_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TDataStd_ValueAttribute.hxx>

//! An 8-bit text on a label.
class TDataStd_AsciiString : public TDataStd_ValueAttribute<TCollection_AsciiString, TDataStd_AsciiString>
{
  QRV_DEFINE_RTTI(TDataStd_AsciiString, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the attribute of the default ID on theLabel and sets theValue.
  static quorvane::handle<TDataStd_AsciiString> Set(const TDF_Label& theLabel, const TCollection_AsciiString& theValue)
  {
    return TDataStd_ValueAttribute::Set(theLabel, GetID(), theValue);
  }
  using TDataStd_ValueAttribute::Set;

  TDataStd_AsciiString() {}
};

#endif
