#ifndef DxfFile_WorkLibrary_HeaderFile
#define DxfFile_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>

#include <istream>
#include <ostream>

class DxfSection_Model;

//! The file side of the DXF norm: reads a file into a DxfSection_Model,
//! writes one back, dumps a record at five levels.
class DxfFile_WorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(DxfFile_WorkLibrary, IFSelect_WorkLibrary)
public:
  DxfFile_WorkLibrary();

  //! 0 when read (its problems are in the model's checks); 1 when the file
  //! cannot be opened or is a binary DXF file (with a fail saying so).
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override;
  //! Writes under a temporary name, renamed over the target once whole and
  //! flushed; false when the stream failed.
  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override;
  Standard_Boolean CopyModel(const quorvane::handle<Interface_InterfaceModel>&, quorvane::handle<Interface_InterfaceModel>&,
                             const Interface_EntityIterator&, Interface_CopyTool&) const override
  {
    return Standard_False;
  }
  using IFSelect_WorkLibrary::DumpEntity;
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer theLevel) const override;

  //! The line delimiter of a file whose first line (up to 1999 bytes) is
  //! theFirstLine: a carriage return when lines end with it alone.
  static char ChooseDelimiter(const char* theFirstLine, const size_t theSize);
  //! Reads theStream into theModel (cleared first), lines ending with
  //! theDelimiter; the same steps as ReadFile once the file is open.
  static void ReadModel(std::istream& theStream, const char theDelimiter, const quorvane::handle<DxfSection_Model>& theModel);
  //! Writes theModel as it stands ($ACADVER included); false when the
  //! stream failed.
  static bool WriteModel(std::ostream& theStream, const quorvane::handle<DxfSection_Model>& theModel);
  //! Sets $ACADVER from "write.dxf.version" (kept for Undef).
  static void ApplyVersion(const quorvane::handle<DxfSection_Model>& theModel);
};

#endif
