#ifndef BinMDF_HeaderFile
#define BinMDF_HeaderFile

#include <BinMDF_ADriverTable.hxx>

//! Drivers of the label-tree attributes (references and tag sources).
class BinMDF
{
public:
  static void AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                         const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
