#ifndef OffWriter_HeaderFile
#define OffWriter_HeaderFile

#include <common/MeshOutputFile.h>
#include <ZelExportMesh.h>

//! The open OFF file of one write.
class OffWriterContext : public MeshOutputFile
{
public:
  explicit OffWriterContext(const TCollection_AsciiString& thePath) : MeshOutputFile(thePath) {}
};

//! Writes the exported meshes as one OFF text file: every node, then every
//! triangle and quadrangle with global 0-based indices.
class OffWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(OffWriter, ZelExportMesh)
public:
  //! Declares "write.off.unit" (family "XOFF").
  static void StaticInit();

  OffWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
            const FileFormat theFormat, const ZelExport::PartsFilter theFilter);

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! Counts the nodes and elements of the exported faces.
  void collectInfo();

  //! Writes the node lines; false only when a line could not be written.
  bool writeVertices(OffWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Writes the element lines; false only when a line could not be written.
  bool writeIndices(OffWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  int64_t myNbNodes;
  int64_t myNbElements;
};

#endif
