#ifndef TDataStd_Comment_HeaderFile
#define TDataStd_Comment_HeaderFile

#include <TCollection_ExtendedString.hxx>
#include <TDataStd_ValueAttribute.hxx>

//! A comment on a label, as 16-bit text.
class TDataStd_Comment : public TDataStd_ValueAttribute<TCollection_ExtendedString, TDataStd_Comment>
{
  QRV_DEFINE_RTTI(TDataStd_Comment, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the attribute of the default ID on theLabel and sets theValue.
  static quorvane::handle<TDataStd_Comment> Set(const TDF_Label& theLabel, const TCollection_ExtendedString& theValue)
  {
    return TDataStd_ValueAttribute::Set(theLabel, GetID(), theValue);
  }
  using TDataStd_ValueAttribute::Set;

  TDataStd_Comment() {}
};

#endif
