#ifndef TDataStd_Real_HeaderFile
#define TDataStd_Real_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TDataStd_ValueAttribute.hxx>

//! A real on a label.
class TDataStd_Real : public TDataStd_ValueAttribute<Standard_Real, TDataStd_Real>
{
  QRV_DEFINE_RTTI(TDataStd_Real, TDF_Attribute)
public:
  //! The default ID of the kind.
  static const Standard_GUID& GetID();
  //! Finds or adds the attribute of the default ID on theLabel and sets theValue.
  static quorvane::handle<TDataStd_Real> Set(const TDF_Label& theLabel, const Standard_Real& theValue)
  {
    return TDataStd_ValueAttribute::Set(theLabel, GetID(), theValue);
  }
  using TDataStd_ValueAttribute::Set;

  TDataStd_Real() {}
};

#endif
