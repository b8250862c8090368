#ifndef BinMNaming_HeaderFile
#define BinMNaming_HeaderFile

#include <BinMDF_ADriverTable.hxx>

class BinMNaming_NamedShapeDriver;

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
};

#endif
