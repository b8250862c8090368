#ifndef GmshWriter_HeaderFile
#define GmshWriter_HeaderFile

#include <ZelExportMesh.h>

//! Writes the exported meshes into one text Gmsh file of the 2.0 layout:
//! every face with its own nodes, its triangles and quadrangles, then the
//! volume elements of volume meshes.
class GmshWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(GmshWriter, ZelExportMesh)
public:
  //! Declares "write.gmsh.unit" (family "XMSH").
  static void StaticInit();

  GmshWriter(const quorvane::handle<ZelDocument>& theDocument,
             const quorvane::handle<AIS_InteractiveContext>& theContext,
             const FileFormat theFormat,
             const ZelExport::PartsFilter theFilter);

  class GmshWriterContext;

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! Counts the nodes and the element lines to write.
  void collectInfo();

  bool writeVertices(GmshWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool writeIndices(GmshWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  int myNbNodes;
  int myNbElements;
};

#endif
