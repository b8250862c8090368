#ifndef BinMDataStd_HeaderFile
#define BinMDataStd_HeaderFile

#include <BinMDF_ADriverTable.hxx>

//! Drivers of the standard attributes: names, comments, strings, integers,
//! reals, arrays, user attributes, named data and tree nodes.
class BinMDataStd
{
public:
  static void AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                         const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
