#ifndef TDataStd_IntegerArray_HeaderFile
#define TDataStd_IntegerArray_HeaderFile

#include <TColStd_HArray1OfInteger.hxx>
#include <TDataStd_ArrayAttribute.hxx>

//! An array of integers on a label.
class TDataStd_IntegerArray : public TDataStd_ArrayAttribute<TColStd_HArray1OfInteger, TDataStd_IntegerArray>
{
  QRV_DEFINE_RTTI(TDataStd_IntegerArray, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the array of the default ID on theLabel (see the base).
  static quorvane::handle<TDataStd_IntegerArray> Set(const TDF_Label& theLabel,
                                      const Standard_Integer theLower,
                                      const Standard_Integer theUpper,
                                      const Standard_Boolean theIsDelta = Standard_False)
  {
    return TDataStd_ArrayAttribute::Set(theLabel, GetID(), theLower, theUpper, theIsDelta);
  }
  using TDataStd_ArrayAttribute::Set;

  TDataStd_IntegerArray() {}
};

#endif
