#ifndef TColStd_HPackedMapOfInteger_HeaderFile
#define TColStd_HPackedMapOfInteger_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TColStd_PackedMapOfInteger.hxx>

//! Packed integer set shared by handle.
class TColStd_HPackedMapOfInteger : public Standard_Transient
{
public:
  explicit TColStd_HPackedMapOfInteger(const Standard_Integer theNbBuckets = 1) : myMap(theNbBuckets) {}
  explicit TColStd_HPackedMapOfInteger(const TColStd_PackedMapOfInteger& theMap) : myMap(theMap) {}

  const TColStd_PackedMapOfInteger& Map() const { return myMap; }
  TColStd_PackedMapOfInteger& ChangeMap() { return myMap; }

  QRV_DEFINE_RTTI(TColStd_HPackedMapOfInteger, Standard_Transient)

private:
  TColStd_PackedMapOfInteger myMap;
};

#endif
