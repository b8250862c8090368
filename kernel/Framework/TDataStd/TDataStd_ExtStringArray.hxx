#ifndef TDataStd_ExtStringArray_HeaderFile
#define TDataStd_ExtStringArray_HeaderFile

#include <TColStd_HArray1OfExtendedString.hxx>
#include <TDataStd_ArrayAttribute.hxx>

//! An array of 16-bit texts on a label.
class TDataStd_ExtStringArray : public TDataStd_ArrayAttribute<TColStd_HArray1OfExtendedString, TDataStd_ExtStringArray>
{
  QRV_DEFINE_RTTI(TDataStd_ExtStringArray, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the array of the default ID on theLabel (see the base).
  static quorvane::handle<TDataStd_ExtStringArray> Set(const TDF_Label& theLabel,
                                      const Standard_Integer theLower,
                                      const Standard_Integer theUpper,
                                      const Standard_Boolean theIsDelta = Standard_False)
  {
    return TDataStd_ArrayAttribute::Set(theLabel, GetID(), theLower, theUpper, theIsDelta);
  }
  using TDataStd_ArrayAttribute::Set;

  TDataStd_ExtStringArray() {}
};

#endif
