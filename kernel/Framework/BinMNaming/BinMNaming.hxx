#ifndef BinMNaming_HeaderFile
#define BinMNaming_HeaderFile

#include <BinMDF_ADriverTable.hxx>

class BinMNaming_NamedShapeDriver;
class BinTools_ShapeSet;

//! Driver of named shapes (BinMNaming_NamedShapeDriver).
class BinMNaming
{
public:
  static void AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                         const quorvane::handle<Message_Messenger>& theMessenger);

  //! The table's driver of named shapes when it is a
  //! BinMNaming_NamedShapeDriver; null otherwise.
  static quorvane::handle<BinMNaming_NamedShapeDriver> NamedShapeDriver(
    const quorvane::handle<BinMDF_ADriverTable>& theTable);

  //! The shape set of the table's named-shape driver; theFallback when the
  //! table has none. Documents keep their shape section there.
  static BinTools_ShapeSet& ShapeSet(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                                     BinTools_ShapeSet& theFallback);
};

#endif
