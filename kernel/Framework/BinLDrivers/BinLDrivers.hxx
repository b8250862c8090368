#ifndef BinLDrivers_HeaderFile
#define BinLDrivers_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <PCDM_StorageDriver.hxx>

class Message_ProgressSentry;

//! The binary document layout (docs/xbf-format.md) shared by the binary
//! formats; this level stores the label tree and the standard attributes.
class BinLDrivers
{
public:
  //! The bytes every binary document starts with.
  static const char* FileSign() { return "BINFILE"; }
  //! Version of the layout written: 2 since shape sections hold curves and
  //! surfaces. Every version up to it is read.
  static Standard_Integer LayoutVersion() { return 2; }

  //! Drivers of the label-tree and standard attributes.
  static quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);

  //! Marks theWriter failed with theStatus.
  static void SetFailure(PCDM_StorageDriver& theWriter, const PCDM_StoreStatus theStatus);

  //! The status of a finished write: a user break, a failed stream, or success.
  static void EndWriting(PCDM_StorageDriver& theWriter, const Message_ProgressSentry& theSentry,
                         const Standard_OStream& theStream);
};

#endif
