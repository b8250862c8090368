#ifndef BinMDF_ADriverTable_HeaderFile
#define BinMDF_ADriverTable_HeaderFile

#include <BinMDF_ADriver.hxx>
#include <NCollection_DataMap.hxx>

#include <vector>

//! The attribute drivers of a document format, by attribute type. Types
//! get identifiers 1, 2, ... in the order their drivers were added; an
//! attribute of a type without a driver of its own is stored by the driver
//! of its nearest ancestor type. A table may be extended (AddDriver) or
//! changed by replacing a driver.
class BinMDF_ADriverTable : public Standard_Transient
{
  QRV_DEFINE_RTTI(BinMDF_ADriverTable, Standard_Transient)
public:
  typedef NCollection_DataMap<quorvane::handle<Standard_Type>, quorvane::handle<BinMDF_ADriver>> TypeADriverMap;
  typedef NCollection_DataMap<quorvane::handle<Standard_Type>, Standard_Integer> TypeIdMap;

  BinMDF_ADriverTable() {}

  //! Adds theDriver for its source type; a driver already there for that
  //! type is replaced and keeps its identifier.
  void AddDriver(const quorvane::handle<BinMDF_ADriver>& theDriver);

  //! The driver for theType (or its nearest ancestor with one) in
  //! theDriver; returns the type identifier, 0 (theDriver null) when none.
  Standard_Integer GetDriver(const quorvane::handle<Standard_Type>& theType,
                             quorvane::handle<BinMDF_ADriver>& theDriver) const;

  //! The driver stored under theTypeName; null when none.
  quorvane::handle<BinMDF_ADriver> DriverByName(const TCollection_AsciiString& theTypeName) const;

  //! The map from type to driver, and from type to identifier.
  const TypeADriverMap& GetDrivers() const { return myMap; }
  const TypeIdMap& GetTypeIds() const { return myMapId; }

  Standard_Integer NbDrivers() const { return static_cast<Standard_Integer>(myOrder.size()); }

private:
  TypeADriverMap myMap;
  TypeIdMap myMapId;
  std::vector<quorvane::handle<BinMDF_ADriver>> myOrder;
};

#endif
