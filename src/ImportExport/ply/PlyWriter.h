#ifndef PlyWriter_HeaderFile
#define PlyWriter_HeaderFile

#include <ply/PlyFile.h>
#include <ZelExportMesh.h>

#include <mutex>

#include <NCollection_IndexedMap.hxx>

//! Writes the exported meshes into one PLY file, binary little-endian or
//! text: a "vertex" element with positions, optional normals and colours
//! and one float per nodal quantity, a "face" element with the index lists
//! and one float per elemental quantity.
class PlyWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(PlyWriter, ZelExportMesh)
public:
  //! Declares "write.ply.mode", "write.ply.discardnormals" and "write.ply.unit" (family "XPLY").
  static void StaticInit();

  PlyWriter(const quorvane::handle<ZelDocument>& theDocument,
            const quorvane::handle<AIS_InteractiveContext>& theContext,
            const FileFormat theFormat,
            const ZelExport::PartsFilter theFilter);

  ~PlyWriter() override;

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  void collectInfo();
  bool writeHeader();
  bool writeVertices(const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool writeIndices(const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Closes and drops the file; reports the failure unless theIsAborted.
  void onWriteFailed(const bool theIsAborted);

  //! The PLY layer's error callback, on whichever thread wrote: the user
  //! pointer is the writer's ErrorState.
  static void plyError(p_ply thePly, const char* theMessage);

  //! What the error callback keeps of one write.
  struct ErrorState
  {
    TCollection_AsciiString Path;
    std::mutex Mutex;
    int Error = 0;           //!< system error at the first failure reported
    bool IsDropping = false; //!< a failed or aborted file is being dropped: its closing errors say nothing new
  };

private:
  ErrorState myErrorState;
  NCollection_IndexedMap<TCollection_AsciiString> myNodalNames;
  NCollection_IndexedMap<TCollection_AsciiString> myElementalNames;
  TCollection_AsciiString myPath;
  TCollection_AsciiString myFailureText;
  p_ply myPly;
  int myNbNodes;
  int myNbElements;
  bool myHasNormals;
  bool myHasColors;
  bool myIsBinary;
  bool myToDiscardNormals;
};

#endif
