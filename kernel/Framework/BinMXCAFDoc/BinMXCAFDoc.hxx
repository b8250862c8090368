#ifndef BinMXCAFDoc_HeaderFile
#define BinMXCAFDoc_HeaderFile

#include <BinMDF_ADriverTable.hxx>

//! Drivers of the XCAF attributes: colours, locations, materials, visual
//! materials with their textures, layers' graph nodes, notes, GD&T and
//! view objects, assembly item references, centroid, area, volume, length
//! unit, and the tools (stored as markers: their state is derived).
class BinMXCAFDoc
{
public:
  static void AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                         const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
