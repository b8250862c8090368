#ifndef Transfer_MapContainer_HeaderFile
#define Transfer_MapContainer_HeaderFile

#include <TColStd_DataMapOfTransientTransient.hxx>

//! A map from objects to objects shared by handle: translators keep in it
//! what they made for the objects of one transfer (geometry made for file
//! entities) and hand it down to the translators they call.
class Transfer_MapContainer : public Standard_Transient
{
  QRV_DEFINE_RTTI(Transfer_MapContainer, Standard_Transient)
public:
  Transfer_MapContainer() {}

  //! Replaces the map; always true.
  Standard_Boolean SetMapObjects(const TColStd_DataMapOfTransientTransient& theMap)
  {
    myMap = theMap;
    return Standard_True;
  }
  TColStd_DataMapOfTransientTransient& GetMapObjects() { return myMap; }
  const TColStd_DataMapOfTransientTransient& GetMapObjects() const { return myMap; }

private:
  TColStd_DataMapOfTransientTransient myMap;
};

#endif
