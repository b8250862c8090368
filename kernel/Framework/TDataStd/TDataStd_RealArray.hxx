#ifndef TDataStd_RealArray_HeaderFile
#define TDataStd_RealArray_HeaderFile

#include <TColStd_HArray1OfReal.hxx>
#include <TDataStd_ArrayAttribute.hxx>

//! An array of reals on a label.
class TDataStd_RealArray : public TDataStd_ArrayAttribute<TColStd_HArray1OfReal, TDataStd_RealArray>
{
  QRV_DEFINE_RTTI(TDataStd_RealArray, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the array of the default ID on theLabel (see the base).
  static quorvane::handle<TDataStd_RealArray> Set(const TDF_Label& theLabel,
                                      const Standard_Integer theLower,
                                      const Standard_Integer theUpper,
                                      const Standard_Boolean theIsDelta = Standard_False)
  {
    return TDataStd_ArrayAttribute::Set(theLabel, GetID(), theLower, theUpper, theIsDelta);
  }
  using TDataStd_ArrayAttribute::Set;

  TDataStd_RealArray() {}
};

#endif
