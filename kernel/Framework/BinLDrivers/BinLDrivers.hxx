#ifndef BinLDrivers_HeaderFile
#define BinLDrivers_HeaderFile

#include <BinMDF_ADriverTable.hxx>

//! The binary document layout (docs/xbf-format.md) shared by the binary
//! formats; this level stores the label tree and the standard attributes.
class BinLDrivers
{
public:
  //! The bytes every binary document starts with.
  static const char* FileSign() { return "BINFILE"; }
  //! Version of the layout written.
  static Standard_Integer LayoutVersion() { return 1; }

  //! Drivers of the label-tree and standard attributes.
  static quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);
};

#endif
