#ifndef TDataStd_Integer_HeaderFile
#define TDataStd_Integer_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TDataStd_ValueAttribute.hxx>

//! An integer on a label.
class TDataStd_Integer : public TDataStd_ValueAttribute<Standard_Integer, TDataStd_Integer>
{
  QRV_DEFINE_RTTI(TDataStd_Integer, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the attribute of the default ID on theLabel and sets theValue.
  static quorvane::handle<TDataStd_Integer> Set(const TDF_Label& theLabel, const Standard_Integer& theValue)
  {
    return TDataStd_ValueAttribute::Set(theLabel, GetID(), theValue);
  }
  using TDataStd_ValueAttribute::Set;

  TDataStd_Integer() {}
};

#endif
